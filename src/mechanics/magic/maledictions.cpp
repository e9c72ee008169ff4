/*
 * Lays harmful or hampering affects on characters, and in the case of curse and poison on objects
 * too. A typical spell checks for an existing affect and a saving throw, adds or merges its
 * affect, and announces it. Many pair caster and victim in an engagement and let the victim
 * retaliate, often after a failure as well. Messages and retaliation are treated as steps that may
 * end a life, so code that needs the victim afterwards asks a life_watch or the engagement first.
 * Calm and faerie fog take no target and work through the caster's room.
 */
#include "mechanics/magic/maledictions.hpp"

#include "core/core.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/enchantments.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

bool is_undead(const character& ch)
{
    return is_npc(ch) && ch.act.has(ACT_UNDEAD);
}

// Food and drink get a plain mark in value[3], which spell_detect_poison reads and which has no
// duration. A weapon gets an affect that runs out: cast at level 40, it has level 20 and duration
// 5.
void poison_object(int sn, int level, character& ch, object& obj)
{
    if (obj.item_type == ITEM_FOOD || obj.item_type == ITEM_DRINK) {
        // These flags protect food and drink only; the weapon branch does not ask for them.
        if (obj.extra_flags.has(EXTRA_BLESS | EXTRA_BURNPROOF))
            return act("Your spell fails to corrupt $p.", ch, obj, {}, TO_ACTOR);
        obj.value[3] = 1;
        return act("$p is infused with poisonous vapors.", ch, obj, {}, TO_ALL);
    }

    if (obj.item_type != ITEM_WEAPON)
        return act("You can't poison $p.", ch, obj, {}, TO_ACTOR);
    if (has_weapon_flag(obj, WTYPE_POISON))
        return act("$p is already envenomed.", ch, obj, {}, TO_ACTOR);

    affect_add_object(
        obj, {.where = WHERE_WEAPON, .sn = sn, .level = level / 2, .duration = level / 8, .bitvector = WTYPE_POISON});
    act("$p is coated with deadly venom.", ch, obj, {}, TO_ALL);
}

void shrug_off_slowing(character& ch, character& victim, std::string_view to_caster, std::string_view to_victim)
{
    // Begun before the first message and the retaliation, since the victim may not outlive them
    // and must not be written to afterwards.
    const life_watch victim_life{victim};
    confirm_to_caster(ch, victim, to_caster);
    engagement{ch, victim}.retaliate();
    if (!victim_life.ended())
        text_to_char(to_victim, victim);
}

// The more and the mightier the fighters, the harder they are to calm.
bool calm_prevails(int level, const character& ch)
{
    // Take a spell of level 30 against a creature of level 20 and a player of level 30. Fury is 20
    // + 15 = 35, as players count half, and the chance is 120 - 30 + 4 = 94, so a draw from 0 to
    // 94 must reach 35. An immortal caster has to reach only 0.
    int fighters = 0;
    int highest_level = 0;
    int64_t fury = 0;
    for (const character& occupant : ch.in_room->characters) {
        if (occupant.position != POSITION_FIGHTING)
            continue;
        ++fighters;
        fury += is_npc(occupant) ? occupant.level : occupant.level / 2;
        highest_level = std::max(highest_level, occupant.level);
    }

    const int chance = saturate(int64_t{4} * level - highest_level + 2 * fighters);
    return random_range(0, chance) >= (is_immortal(ch) ? 0 : fury);
}

// Magic immunity protects creatures only; a player with the same flag can still be calmed.
bool can_be_calmed(const character& ch)
{
    return !is_undead(ch) && !(is_npc(ch) && ch.imm_flags.has(IMM_MAGIC)) &&
           !ch.affected_by.has(AFF_CALM | AFF_BERSERK) && !has_affect_sn(ch, sn_frenzy);
}

} // namespace

void spell_blindness(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    if (victim.affected_by.has(AFF_BLIND) || roll_spell_save(level, victim, DAM_MISC))
        return engagement{ch, victim}.retaliate();

    // A failed saving throw is not enough: only a draw of 95 or more lets the blindness land. The
    // other draws end without retaliation.
    if (random_range(0, 100) < 95) {
        text_to_char("You failed.\n\r", ch);
        return check_killer(victim, ch);
    }

    // The duration is short: 2 at level 50, and 0 below level 25.
    affect_add(victim, {.sn = sn,
                        .level = level,
                        .duration = level / 25,
                        .location = APPLY_HITROLL,
                        .modifier = -4,
                        .bitvector = AFF_BLIND});
    announce(victim, "You are blinded!\n\r", "$n appears to be blinded.");
}

void spell_charm_person(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement both{ch, victim};
    if (is_safe(ch, victim))
        return;
    if (&victim == &ch)
        return text_to_char("You like yourself even better!\n\r", ch);
    // The victim's level may equal the spell's but not exceed it. This comes before the law test,
    // so a victim who resists in a lawful room still fights back.
    if (victim.affected_by.has(AFF_CHARM) || ch.affected_by.has(AFF_CHARM) || level < victim.level ||
        victim.imm_flags.has(IMM_CHARM) || roll_spell_save(level, victim, DAM_CHARM))
        return both.retaliate();
    if (victim.in_room->room_flags.has(ROOM_LAW))
        return text_to_char("The mayor does not allow charming in the city limits.\n\r", ch);

    // Leaving one master and joining another are both announced, and programs may act on either.
    if (victim.master)
        stop_follower(victim);
    // Asked again because leaving the old master may already have ended or parted the pair.
    if (both.holds())
        add_follower(victim, ch);
    // Joining can fail or be undone by what the announcement sets off, so the charm is laid only
    // on a living victim who really follows the caster.
    if (!both.both_live() || victim.master != &ch)
        return;

    victim.leader = &ch;
    affect_add(victim, {.sn = sn, .level = level, .duration = fuzz_number(level / 4), .bitvector = AFF_CHARM});
    act("Isn't $n just so nice?", ch, {}, victim, TO_VICT);
    act("$N looks at you with adoring eyes.", ch, {}, victim, TO_ACTOR);
}

void spell_curse(int sn, int level, character& ch, spell_target target)
{
    // An object target takes the aura route, where a blessing is lifted before a curse can take
    // hold.
    if (target.obj)
        return curse_object(level, ch, *target.obj);

    character& victim = *target.victim;
    if (victim.affected_by.has(AFF_CURSE) || roll_spell_save(level, victim, DAM_NEGATIVE)) {
        text_to_char("They are either immune, or have already been cursed\n\r", ch);
        return engagement{ch, victim}.retaliate();
    }

    // At level 40 the victim gets -5 on hitroll and +5 on saves. Below level 8 the penalty is 0,
    // yet the curse flag is still laid.
    const int penalty = level / 8;
    affect_add_twins(victim,
                     {.sn = sn,
                      .level = level,
                      .duration = 2 * level,
                      .location = APPLY_HITROLL,
                      .modifier = -penalty,
                      .bitvector = AFF_CURSE},
                     APPLY_SAVINGSPELL, penalty);
    text_to_char("You feel unclean.\n\r", victim);
    if (&victim != &ch)
        act("$N looks very uncomfortable.", ch, {}, victim, TO_ACTOR);
}

// There is no saving throw. At level 30 the armor modifier is +60, the opposite direction to the
// one enchanted armor takes. Casting again adds nothing but still provokes the victim.
void spell_faerie_fire(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    if (!victim.affected_by.has(AFF_FAERIE_FIRE)) {
        affect_add(victim, {.sn = sn,
                            .level = level,
                            .duration = level,
                            .location = APPLY_AC,
                            .modifier = 2 * level,
                            .bitvector = AFF_FAERIE_FIRE});
        announce(victim, "You are surrounded by a pink outline.\n\r", "$n is surrounded by a pink outline.");
    }
    fight.retaliate();
}

void spell_faerie_fog(int, int level, character& ch, spell_target)
{
    const room_index& room = *ch.in_room;
    announce(ch, "You conjure a cloud of purple smoke.\n\r", "$n conjures a cloud of purple smoke.");

    for (character& occupant : room.characters) {
        // The caster, characters with an invis_level above 0 and those who save stay hidden.
        if (occupant.invis_level > 0 || &occupant == &ch || roll_spell_save(level, occupant, DAM_MISC))
            continue;
        // Spells go first and the bare flags after them, because hiding, for one, has no entry in
        // this list and would otherwise survive.
        for (const int concealment : {sn_invisibility, sn_mass_invis, sn_sneak, sn_shadowslip})
            affect_remove_sn(occupant, concealment);
        occupant.affected_by.clear(AFF_HIDE | AFF_INVISIBLE | AFF_SNEAK);
        occupant.affected_by2.clear(AFF2_SHADOW_SLIP);
        announce(occupant, "You are revealed!\n\r", "$n is revealed!");
    }
}

void spell_plague(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    // The undead are immune whatever the saving throw says, but they retaliate too.
    if (roll_spell_save(level, victim, DAM_DISEASE) || is_undead(victim)) {
        tell_caster(ch, victim, "You feel momentarily ill, but it passes.\n\r", "$N seems to be unaffected.");
        return fight.retaliate();
    }

    // An earlier plague is not checked for, so a repeated casting is left to affect_merge. The
    // affect is weaker than the spell: level 40 gives 30.
    affect_merge(victim, {.sn = sn,
                          .level = 3 * level / 4,
                          .duration = level,
                          .location = APPLY_STRENGTH,
                          .modifier = -5,
                          .bitvector = AFF_PLAGUE});
    announce(victim, "You scream in agony as plague sores erupt from your skin.\n\r",
             "$n screams in agony as plague sores erupt from $s skin.");
    fight.retaliate();
}

void spell_poison(int sn, int level, character& ch, spell_target target)
{
    if (target.obj)
        return poison_object(sn, level, ch, *target.obj);

    character& victim = *target.victim;
    const engagement fight{ch, victim};
    if (roll_spell_save(level, victim, DAM_POISON)) {
        announce(victim, "You feel momentarily ill, but it passes.\n\r", "$n turns slightly green, but it passes.");
        return fight.retaliate();
    }

    // Merged for the same reason as plague: a victim who is already poisoned is not turned away.
    affect_merge(victim, {.sn = sn,
                          .level = level,
                          .duration = level,
                          .location = APPLY_STRENGTH,
                          .modifier = -2,
                          .bitvector = AFF_POISON});
    announce(victim, "You feel very sick.\n\r", "$n looks very ill.");
}

void spell_sleep(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    // A spell of level 30 can reach victims up to level 32, but the saving throw is rolled against
    // level 26.
    if (victim.affected_by.has(AFF_SLEEP) || is_undead(victim) || level + 2 < victim.level ||
        roll_spell_save(level - 4, victim, DAM_CHARM))
        return engagement{ch, victim}.retaliate();

    affect_merge(victim, {.sn = sn, .level = level, .duration = level + 4, .bitvector = AFF_SLEEP});
    // Someone already asleep still receives the affect, but needs neither the message nor the
    // change of position.
    if (!is_awake(victim))
        return;

    // Must exist before the announcement, which the victim might not survive; the position is
    // written only if they did.
    const life_watch victim_life{victim};
    announce(victim, "You feel very sleepy ..... zzzzzz.\n\r", "$n goes to sleep.");
    if (!victim_life.ended())
        victim.position = POSITION_SLEEPING;
}

void spell_slow(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    if (has_affect_sn(victim, sn) || victim.affected_by.has(AFF_SLOW)) {
        tell_caster(ch, victim, "You can't move any slower!\n\r", "$N can't get any slower than that.");
        return fight.retaliate();
    }
    if (roll_spell_save(level, victim, DAM_MISC) || victim.imm_flags.has(IMM_MAGIC))
        return shrug_off_slowing(ch, victim, "Nothing seemed to happen.\n\r", "You feel momentarily lethargic.\n\r");
    // Haste and slowness cancel out: a success only removes the haste, and slowing the victim
    // takes another casting. A failure lets the victim retaliate.
    if (victim.affected_by.has(AFF_HASTE)) {
        if (try_dispel(level, victim, sn_haste))
            return act("$n is moving less quickly.", victim, {}, {}, TO_ROOM);
        return shrug_off_slowing(ch, victim, "Spell failed.\n\r", "You feel momentarily slower.\n\r");
    }

    affect_add(victim, {.sn = sn,
                        .level = level,
                        .duration = level / 2,
                        .location = APPLY_DEXTERITY,
                        .modifier = -tiered_bonus(level),
                        .bitvector = AFF_SLOW});
    announce(victim, "You feel yourself slowing d o w n...\n\r", "$n starts to move in slow motion.");
    fight.retaliate();
}

// The victim retaliates in every case, also when already weakened or saved by the throw. At level
// 30 the loss of strength is 6.
void spell_weaken(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    if (!has_affect_sn(victim, sn) && !roll_spell_save(level, victim, DAM_MISC)) {
        affect_add(victim, {.sn = sn,
                            .level = level,
                            .duration = level / 2,
                            .location = APPLY_STRENGTH,
                            .modifier = -(level / 5),
                            .bitvector = AFF_WEAKEN});
        announce(victim, "You feel your strength slip away.\n\r", "$n looks tired and weak.");
    }
    fight.retaliate();
}

void spell_calm(int sn, int level, character& ch, spell_target)
{
    // One draw decides for the whole room, before anyone is touched; on failure the spell ends
    // without a message.
    if (!calm_prevails(level, ch))
        return;

    for (character& occupant : ch.in_room->characters) {
        if (!can_be_calmed(occupant))
            continue;
        text_to_char("A wave of calm passes over you.\n\r", occupant);
        // Fighting is stopped before the affect goes on, for each occupant who can be calmed, the
        // caster included.
        clear_fighting(occupant, false);

        // Applied to hitroll and damroll alike, so a player loses 5 on both and a creature 2.
        const int penalty = is_npc(occupant) ? -2 : -5;
        affect_add_twins(occupant,
                         {.sn = sn,
                          .level = level,
                          .duration = level / 4,
                          .location = APPLY_HITROLL,
                          .modifier = penalty,
                          .bitvector = AFF_CALM},
                         APPLY_DAMROLL, penalty);
    }
}

void spell_change_sex(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    if (has_affect_sn(victim, sn))
        return tell_caster(ch, victim, "You've already been changed.\n\r", "$N has already had $s(?) sex changed.");
    if (roll_spell_save(level, victim, DAM_MISC))
        return;

    // Draws until the result differs from the present value, so the spell never ends in no change.
    int new_sex = victim.sex;
    while (new_sex == victim.sex)
        new_sex = random_range(SEX_NEUTRAL, SEX_FEMALE);
    // Stored as a difference, since modifiers are added to the present value: going from 2 to 0
    // gives -2.
    affect_add(victim, {.sn = sn,
                        .level = level,
                        .duration = 2 * level,
                        .location = APPLY_SEX,
                        .modifier = saturate(int64_t{new_sex} - victim.sex)});
    announce(victim, "You feel different.\n\r", "$n doesn't look like $mself anymore...");
}
