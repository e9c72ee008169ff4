/*
 * Lays helpful affects on characters, and in two cases on objects. The plain spells are rows of
 * one constant table, and their handlers only pick a row and pass it to grant_blessing, which
 * refuses, builds the affect, lays it and tells those concerned. Spells that need more, such as a
 * choice between object and character, a cure for slowness, an alignment test or several affects,
 * are written out below the table. They follow the same pattern of refusing first and changing the
 * target afterwards.
 */
#include "mechanics/magic/blessings.hpp"

#include "core/core.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/magic/enchantments.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

// Rows are picked by their skill number. A row refuses by skill when its affect sets no flag of
// its own, and by flag when the flag itself is the benefit, which also catches a flag that came
// from another source. Fireshield and minsc_power test both. The effect functions leave out skill
// number and level, because grant_blessing fills them in.
constexpr blessing BLESSINGS[] = {
    {
        .sn = sn_armor,
        .refused_by_skill = true,
        .already_self = "You are already armored.\n\r",
        .already_other = "$N is already armored.",
        .effect = [](int) { return affect{.duration = 24, .location = APPLY_AC, .modifier = -20}; },
        .to_target = "You feel someone protecting you.\n\r",
        .to_caster = "$N is protected by your magic.",
    },
    {
        .sn = sn_detect_evil,
        .refused_by = AFF_DETECT_EVIL,
        .already_self = "You can already sense evil.\n\r",
        .already_other = "$N can already detect evil.",
        .effect = [](int level) { return affect{.duration = level, .bitvector = AFF_DETECT_EVIL}; },
        .to_target = "Your eyes tingle.\n\r",
        .says_ok = true,
    },
    {
        .sn = sn_detect_good,
        .refused_by = AFF_DETECT_GOOD,
        .already_self = "You can already sense good.\n\r",
        .already_other = "$N can already detect good.",
        .effect = [](int level) { return affect{.duration = level, .bitvector = AFF_DETECT_GOOD}; },
        .to_target = "Your eyes tingle.\n\r",
        .says_ok = true,
    },
    {
        .sn = sn_detect_hidden,
        .refused_by = AFF_DETECT_HIDDEN,
        .already_self = "You are already as alert as you can be. \n\r",
        .already_other = "$N can already sense hidden lifeforms.",
        .effect = [](int level) { return affect{.duration = level, .bitvector = AFF_DETECT_HIDDEN}; },
        .to_target = "Your awareness improves.\n\r",
        .says_ok = true,
    },
    {
        .sn = sn_detect_invis,
        .refused_by = AFF_DETECT_INVIS,
        .already_self = "You can already see invisible.\n\r",
        .already_other = "$N can already see invisible things.",
        .effect = [](int level) { return affect{.duration = level, .bitvector = AFF_DETECT_INVIS}; },
        .to_target = "Your eyes tingle.\n\r",
        .says_ok = true,
    },
    {
        .sn = sn_detect_magic,
        .refused_by = AFF_DETECT_MAGIC,
        .already_self = "You can already sense magical auras.\n\r",
        .already_other = "$N can already detect magic.",
        .effect = [](int level) { return affect{.duration = level, .bitvector = AFF_DETECT_MAGIC}; },
        .to_target = "Your eyes tingle.\n\r",
        .says_ok = true,
    },
    {
        .sn = sn_fireshield,
        .refused_by_skill = true,
        .refused_by2 = AFF2_FIRESHIELD,
        .already_self = "You are already surrounded by a firey shield.\r\n",
        .already_other = "$N is already surrounded by a fiery shield.",
        .effect =
            [](int level) {
                // The where value must name the second flag set, since the bit belongs to AFF2 and
                // the refusal above looks for it in affected_by2. Level 30 gives a duration of 5.
                return affect{.where = WHERE_AFFECTS2,
                              .duration = level / 6,
                              .location = APPLY_AC,
                              .modifier = -40,
                              .bitvector = AFF2_FIRESHIELD};
            },
        .to_target = "You are surrounded by a fiery shield.\n\r",
        .to_room = "$n is surrounded by a fiery shield.",
    },
    {
        .sn = sn_fly,
        .refused_by = AFF_FLYING,
        .already_self = "You are already airborne.\n\r",
        .already_other = "$N doesn't need your help to fly.",
        .effect = [](int level) { return affect{.duration = level + 3, .bitvector = AFF_FLYING}; },
        .to_target = "Your feet rise off the ground.\n\r",
        .to_room = "$n's feet rise off the ground.",
    },
    {
        .sn = sn_giant_strength,
        .refused_by_skill = true,
        .already_self = "You are already as strong as you can get!\n\r",
        .already_other = "$N can't get any stronger.",
        .effect =
            [](int level) {
                // Uses the same tiered_bonus scale as the dexterity gain from haste.
                return affect{.duration = level, .location = APPLY_STRENGTH, .modifier = tiered_bonus(level)};
            },
        .to_target = "Your muscles surge with heightened power!\n\r",
        .to_room = "$n's muscles surge with heightened power.",
    },
    {
        .sn = sn_minsc_power,
        .refused_by_skill = true,
        .refused_by = AFF_BERSERK,
        .already_self = "Boo has already blessed you with power\n\r",
        .already_other = "$N has already been blessed by Boo",
        .effect =
            [](int level) { return affect{.duration = level / 2, .location = APPLY_HITROLL, .modifier = 3 * level}; },
        .twin_location = APPLY_DAMROLL,
        .to_target = "Boo the miniature giant space hamster transfers power to you\n\r",
        .to_room = "The shape of Boo the miniature space hamster forms over $n",
    },
    {
        .sn = sn_pass_door,
        .refused_by = AFF_PASS_DOOR,
        .already_self = "You are already out of phase.\n\r",
        .already_other = "$N is already shifted out of phase.",
        .effect = [](int level) { return affect{.duration = fuzz_number(level / 4), .bitvector = AFF_PASS_DOOR}; },
        .to_target = "You turn translucent.\n\r",
        .to_room = "$n turns translucent.",
    },
    {
        .sn = sn_protection_evil,
        .refused_by = AFF_PROTECT_EVIL | AFF_PROTECT_GOOD,
        .already_self = "You are already protected.\n\r",
        .already_other = "$N is already protected.",
        .effect =
            [](int) {
                // One affect carries both the saving throw change and the flag, so the two come
                // and go together. The refusal names the same pair of flags as the row for
                // protection from good.
                return affect{
                    .duration = 24, .location = APPLY_SAVINGSPELL, .modifier = -1, .bitvector = AFF_PROTECT_EVIL};
            },
        .to_target = "You feel holy and pure.\n\r",
        .to_caster = "$N is protected from evil.",
    },
    {
        .sn = sn_protection_good,
        .refused_by = AFF_PROTECT_EVIL | AFF_PROTECT_GOOD,
        .already_self = "You are already protected.\n\r",
        .already_other = "$N is already protected.",
        .effect =
            [](int) {
                // Mirrors the row above except for the flag and the texts; a change to duration or
                // modifier in one row leaves the other as it was.
                return affect{
                    .duration = 24, .location = APPLY_SAVINGSPELL, .modifier = -1, .bitvector = AFF_PROTECT_GOOD};
            },
        .to_target = "You feel aligned with darkness.\n\r",
        .to_caster = "$N is protected from good.",
    },
    {
        .sn = sn_sanctuary,
        .refused_by = AFF_SANCTUARY,
        .already_self = "You are already in sanctuary.\n\r",
        .already_other = "$N is already in sanctuary.",
        .effect = [](int level) { return affect{.duration = level / 6, .bitvector = AFF_SANCTUARY}; },
        .to_target = "You are surrounded by a white {Waura{x.\n\r",
        .to_room = "$n is surrounded by a white {Waura{x.",
    },
    {
        .sn = sn_shield,
        .refused_by_skill = true,
        .already_self = "You are already shielded from harm.\n\r",
        .already_other = "$N is already protected by a shield.",
        .effect = [](int level) { return affect{.duration = level + 8, .location = APPLY_AC, .modifier = -20}; },
        .to_target = "You are surrounded by a force shield.\n\r",
        .to_room = "$n is surrounded by a force shield.",
    },
    {
        .sn = sn_stone_skin,
        .refused_by_skill = true,
        .already_self = "Your skin is already as hard as a rock.\n\r",
        .already_other = "$N is already as hard as can be.",
        .effect = [](int level) { return affect{.duration = level, .location = APPLY_AC, .modifier = -40}; },
        .to_target = "Your skin turns to stone.\n\r",
        .to_room = "$n's skin turns to stone.",
    },
};

// Refuses on the object's own flag, so an object that is invisible for some other reason is turned
// away too.
void hide_object(int sn, int level, character& ch, object& obj)
{
    if (obj.extra_flags.has(EXTRA_INVIS))
        return act("$p is already invisible.", ch, obj, {}, TO_ACTOR);

    // The bit is an object flag, which is why the affect says WHERE_OBJECT. Level 20 gives a
    // duration of 32.
    affect_add_object(
        obj, {.where = WHERE_OBJECT, .sn = sn, .level = level, .duration = level + 12, .bitvector = EXTRA_INVIS});
    act("$p fades out of sight.", ch, obj, {}, TO_ALL);
}

// The room is told first, while it can still see who fades.
void fade_out(character& victim, const affect& aff, std::string_view to_victim, act_template to_room)
{
    announce(victim, to_victim, to_room);
    // The announcement comes between the caller's tests and the affect, so the victim is checked
    // again before anything is laid on it.
    if (victim.valid)
        affect_add(victim, aff);
}

// Haste cast on a slowed character only tries to lift the slowness. Even when that works no haste
// is granted, and it takes a further cast to get it.
void shake_off_slowness(int level, character& ch, character& victim)
{
    if (try_dispel(level, victim, sn_slow))
        return act("$n is moving less slowly.", victim, {}, {}, TO_ROOM);

    // Reached only when the dispel failed. The slowness stays, and the victim feels no more than a
    // moment's change.
    confirm_to_caster(ch, victim, "Spell failed.\n\r");
    text_to_char("You feel momentarily faster.\n\r", victim);
}

} // namespace

// The one path for all table spells. The refusal comes before any change, so a refused cast
// neither renews nor lengthens what the target already has.
void grant_blessing(const blessing& spell, int level, character& ch, character& victim)
{
    // Any one of the three tests is enough to refuse. Rows leave the flag sets they don't need
    // empty, and so depend on has() answering no for an empty set.
    if ((spell.refused_by_skill && has_affect_sn(victim, spell.sn)) || victim.affected_by.has(spell.refused_by) ||
        victim.affected_by2.has(spell.refused_by2))
        return tell_caster(ch, victim, spell.already_self, spell.already_other);

    affect aff = spell.effect(level);
    // The number comes from the row and not from the handler's argument, so the affect carries the
    // same number that the refusal test looks for next time.
    aff.sn = spell.sn;
    aff.level = level;
    // With a twin, the same modifier goes to two places. Minsc_power at level 20 adds 60 to the
    // hit roll and 60 to the damage roll, both for a duration of 10.
    if (spell.twin_location == APPLY_NONE)
        affect_add(victim, aff);
    else
        affect_add_twins(victim, aff, spell.twin_location, aff.modifier);

    // Told after the affect is laid, unlike the fading spells, which must speak while the victim
    // can still be seen.
    announce(victim, spell.to_target, spell.to_room);
    // Casters who bless themselves have already read to_target, so the second message would only
    // repeat the news.
    if (&victim != &ch)
        act(spell.to_caster, ch, {}, victim, TO_ACTOR);
    if (spell.says_ok)
        confirm_to_caster(ch, victim);
}

// The skill number goes unnamed in this and the other table handlers, because the row supplies it.
// They read target.victim without a test and so need a character as target. Armor changes the
// armor class by -20 for a fixed duration of 24, whatever the level.
void spell_armor(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_armor), level, ch, *target.victim);
}

// The duration equals the casting level, so level 30 lasts 30. The other detection spells in the
// table work the same way.
void spell_detect_evil(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_detect_evil), level, ch, *target.victim);
}

// Differs from detecting evil only in flag and texts. The flags are separate, so a character can
// have both at once.
void spell_detect_good(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_detect_good), level, ch, *target.victim);
}

// The flag alone decides the refusal, so a target who can sense the hidden by other means than
// this spell is refused too.
void spell_detect_hidden(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_detect_hidden), level, ch, *target.victim);
}

// Sets only a flag and changes no number on the target; the level matters for the duration and the
// affect's own level.
void spell_detect_invis(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_detect_invis), level, ch, *target.victim);
}

// One of the rows with says_ok, so a caster who aims it at somebody else gets a plain confirmation
// in place of a text about the target.
void spell_detect_magic(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_detect_magic), level, ch, *target.victim);
}

// Changes the armor class by -40, twice what armor gives, but for only a sixth of the level: level
// 60 lasts 10.
void spell_fireshield(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_fireshield), level, ch, *target.victim);
}

// The added 3 keeps the duration above zero for low casters; level 1 lasts 4.
void spell_fly(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_fly), level, ch, *target.victim);
}

// Refused by skill alone, since the affect is a strength modifier without any flag that could be
// tested.
void spell_giant_strength(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_giant_strength), level, ch, *target.victim);
}

// A berserk target is refused as well as one who has the spell. The bonus is three times the
// level, for half the level as duration.
void spell_minsc_power(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_minsc_power), level, ch, *target.victim);
}

// A quarter of the level goes through fuzz_number, so level 40 starts from 10 and the final
// duration is settled there, at the time of casting.
void spell_pass_door(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_pass_door), level, ch, *target.victim);
}

// The level has no part in strength or duration: the modifier is -1 and the duration 24 for any
// caster.
void spell_protection_evil(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_protection_evil), level, ch, *target.victim);
}

// Shares its refusal texts and flags with protection from evil, so the target hears the same
// answer from both spells.
void spell_protection_good(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_protection_good), level, ch, *target.victim);
}

// Lasts a sixth of the level, rounded down: level 50 gives 8. The benefit is the flag alone.
void spell_sanctuary(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_sanctuary), level, ch, *target.victim);
}

// Has the same -20 as armor, but lasts level + 8. Each tests only for its own skill number, so a
// target can have both.
void spell_shield(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_shield), level, ch, *target.victim);
}

// Gives -40 for the full level as duration. It doesn't look for armor or shield, so it is granted
// on top of them.
void spell_stone_skin(int, int level, character& ch, spell_target target)
{
    grant_blessing(row_for_spell(BLESSINGS, sn_stone_skin), level, ch, *target.victim);
}

void spell_infravision(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    // The flag decides, so sight in the dark from any source refuses the spell.
    if (victim.affected_by.has(AFF_INFRARED))
        return tell_caster(ch, victim, "You can already see in the dark.\n\r", "$N already has infravision.\n\r");

    act("$n's eyes glow red.\n\r", ch, {}, {}, TO_ROOM);
    // The message to the room comes first, and the victim is checked again before the affect is
    // laid.
    if (!victim.valid)
        return;
    // Lasts twice the casting level, so level 25 gives 50.
    affect_add(victim, {.sn = sn, .level = level, .duration = 2 * level, .bitvector = AFF_INFRARED});
    text_to_char("Your eyes glow red.\n\r", victim);
}

// An object in the target takes precedence and is passed on to bless_object. Without one the
// victim is read untested, so one of the two must be set.
void spell_bless(int sn, int level, character& ch, spell_target target)
{
    if (target.obj)
        return bless_object(level, ch, *target.obj);

    character& victim = *target.victim;
    // A character in the middle of a fight is refused with the same words as one already blessed.
    if (victim.position == POSITION_FIGHTING || has_affect_sn(victim, sn))
        return tell_caster(ch, victim, "You are already blessed.\n\r", "$N already has divine favor.");

    // Rounded down, so below level 8 the affects are laid with a bonus of 0. Level 40 adds 5 to
    // the hit roll and changes the saving throw by -5.
    const int bonus = level / 8;
    affect_add_twins(victim,
                     {.sn = sn, .level = level, .duration = level + 6, .location = APPLY_HITROLL, .modifier = bonus},
                     APPLY_SAVINGSPELL, -bonus);
    text_to_char("You feel righteous.\n\r", victim);
    if (&victim != &ch)
        act("You grant $N the favor of your god.", ch, {}, victim, TO_ACTOR);
}

// Works on an object when the target has one, and on the victim otherwise.
void spell_invisibility(int sn, int level, character& ch, spell_target target)
{
    if (target.obj)
        return hide_object(sn, level, ch, *target.obj);

    // An invisible victim is passed over without a word to anyone. For others the duration is
    // level + 12, as it is for objects.
    if (!target.victim->affected_by.has(AFF_INVISIBLE))
        fade_out(*target.victim, {.sn = sn, .level = level, .duration = level + 12, .bitvector = AFF_INVISIBLE},
                 "You fade out of existence.\n\r", "$n fades out of existence.");
}

void spell_mass_invis(int sn, int level, character& ch, spell_target)
{
    // Members who are already invisible keep the affect they have. The others get half the casting
    // level and a fixed duration of 24, where the single spell uses the full level and lasts level
    // + 12.
    for (character& member : ch.in_room->characters)
        if (in_same_group(&member, &ch) && !member.affected_by.has(AFF_INVISIBLE))
            fade_out(member, {.sn = sn, .level = level / 2, .duration = 24, .bitvector = AFF_INVISIBLE},
                     "You slowly fade out of existence.\n\r", "$n slowly fades out of existence.");
    // Said even when nobody in the room was changed.
    text_to_char("Ok.\n\r", ch);
}

void spell_haste(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    // Besides the spell and the flag this looks at off_flags, so a mobile that is fast by nature
    // is refused as well.
    if (has_affect_sn(victim, sn) || victim.affected_by.has(AFF_HASTE) || victim.off_flags.has(OFF_FAST))
        return tell_caster(ch, victim, "You can't move any faster!\n\r", "$N is already moving as fast as $E can.");
    // Must come before the affect is laid, so that nobody is given haste by this spell while still
    // slowed.
    if (victim.affected_by.has(AFF_SLOW))
        return shake_off_slowness(level, ch, victim);

    // Lasts longest on the caster: at level 40 it is 20 for oneself and 10 for anyone else. The
    // flag and the dexterity bonus sit in the same affect.
    affect_add(victim, {.sn = sn,
                        .level = level,
                        .duration = &victim == &ch ? level / 2 : level / 4,
                        .location = APPLY_DEXTERITY,
                        .modifier = tiered_bonus(level),
                        .bitvector = AFF_HASTE});
    announce(victim, "You feel yourself moving more quickly.\n\r", "$n is moving more quickly.");
    confirm_to_caster(ch, victim);
}

// The refusals go from having it already, through being calmed, to the wrong alignment, and the
// first that fits gives the message. Holy word comes through here too for those it favors.
void spell_frenzy(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    if (has_affect_sn(victim, sn) || victim.affected_by.has(AFF_BERSERK))
        return tell_caster(ch, victim, "You are already in a frenzy.\n\r", "$N is already in a frenzy.");
    if (has_affect_sn(victim, sn_calm))
        return tell_caster(ch, victim, "Why don't you just relax for a while?\n\r",
                           "$N doesn't look like $e wants to fight anymore.");
    if (!same_alignment_class(ch, victim))
        return act("Your god doesn't seem to like $N", ch, {}, victim, TO_ACTOR);

    // At level 50 this makes a duration of 16 and a bonus of 8 to both hit and damage rolls.
    const int duration = level / 3;
    const int bonus = level / 6;
    affect_add_twins(victim,
                     {.sn = sn, .level = level, .duration = duration, .location = APPLY_HITROLL, .modifier = bonus},
                     APPLY_DAMROLL, bonus);
    // A third affect under the same skill number. Its modifier is positive where armor's is
    // negative, so frenzy works against armor spells. The division comes first and gives steps of
    // 10: level 50 yields 40, and levels below 12 yield 0.
    affect_add(victim,
               {.sn = sn, .level = level, .duration = duration, .location = APPLY_AC, .modifier = 10 * (level / 12)});
    announce(victim, "You are filled with holy wrath!\n\r", "$n gets a wild look in $s eyes!");
}
