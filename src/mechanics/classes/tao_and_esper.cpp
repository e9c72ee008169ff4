/*
 * Implements protective and damaging spells that share a few helpers. Protections go through
 * grant_blessing or raise_ward, and damage goes through an engagement made from caster and victim.
 * Several spells speak a chant on the way, and speech can set off programs, so they take a
 * life_watch or an engagement before it. The mind spells skip the chant and differ mainly in what
 * a saving throw does to the damage.
 */
#include "mechanics/classes/tao_and_esper.hpp"

#include "core/core.hpp"
#include "gameplay/talk/speech.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/blessings.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/progression/talents.hpp"

#include <cmath>

namespace {

// Unlike the wards, this can be laid on someone else, hence the separate refusal text for another
// target. The duration is level / 6 in whole numbers, so level 50 gives 8.
constexpr blessing VISE_GRIP{
    .sn = sn_vise_grip,
    .refused_by2 = AFF2_VISE_GRIP,
    .already_self = "You already have a vise grip on your weapon\n\r",
    .already_other = "$N already has a vise grip on their weapon",
    .effect =
        [](int level) { return affect{.where = WHERE_AFFECTS2, .duration = level / 6, .bitvector = AFF2_VISE_GRIP}; },
    .to_target = "You you take a deathgrip on your weapon{x.\n\r",
    .to_room = "$n grips his weapon until his knuckles turn white{x.",
};

// A program that hears the chant, or the words before it, can be the end of the caster.
void chant(character& ch)
{
    if (ch.in_room)
        do_say(ch, "Pagu ba zan fa, pagu ba ZAN FA!");
}

// A shield of resistances, as strong as the caster's level and talent make it.
struct ward {
    int sn;
    affect2_flag bit;
    std::string_view talent;
};

constexpr ward ELEMENTAL_SHIELD{sn_elemental_shield, AFF2_ELEMENT, "arcane.protection.magical"};
constexpr ward REPULSAR{sn_repulsar, AFF2_REPULSAR, "arcane.protection.physical"};

// Adds one affect per listed resistance, all with the same skill, bit and duration, so the parts
// of a ward run out on the same count. Duration follows the spell's level, but strength follows
// the caster's own level and talent.
void raise_ward(const ward& spell, int level, const character& ch, character& victim,
                std::initializer_list<int> resistances)
{
    // The max keeps a negative talent away from the square root, whose result could not be turned
    // into an int. The cast drops the fraction: talent 50 gives 7, and a level 60 caster then gets
    // a modifier of 60 / 15 + 7 = 11.
    const int skill_add = static_cast<int>(std::sqrt(std::max(0, return_skill_str(ch, spell.talent))));
    format_to_char(ch, "skill_add = %d", skill_add);
    for (const int location : resistances)
        affect_add(victim, {.where = WHERE_AFFECTS2,
                            .sn = spell.sn,
                            .level = level,
                            .duration = level / 6,
                            .location = location,
                            .modifier = ch.level / 15 + skill_add,
                            .bitvector = spell.bit});
}

// Every blast costs the caster mana, or with enough talent gives some.
void burn_with_supernova(int sn, int level, character& ch, character& victim)
{
    const engagement fight{ch, victim};
    const life_watch caster_life{ch};
    act("$n's supernova burns into your body!", ch, {}, victim, TO_VICT);

    // The draw of 1 to 3 plus one gives two to four blasts, fewer if the engagement stops holding.
    for (int blasts = random_range(1, 3) + 1; blasts > 0 && fight.holds(); --blasts) {
        const int talent = talent_bonus_for_skill(ch, sn);
        const int base = random_range(4 * level, 5 * level);
        const int gain = talent / random_range(3, 10);
        debug_to_char(ch, "spell_supernova: dam_gain=%d\n\r", gain);
        fight.hurt(base + gain, sn, DAM_LIGHT);
        if (caster_life.ended())
            return;

        // With base 225, talent 200 and a divisor of 5, the gain is 40, the damage is 265 and the
        // mana loss is 265 / 10 - 200 / 100 = 24. The debug line shows the loss before it is
        // applied.
        const int mana_loss = (base + gain) / 10 - talent / 100;
        debug_to_char(ch, "spell_supernova: mana_loss=%d\n\r", mana_loss);
        add_saturating(ch.mana, -mana_loss);
    }
}

} // namespace

void spell_vise_grip(int, int level, character& ch, spell_target target)
{
    grant_blessing(VISE_GRIP, level, ch, *target.victim);
}

void spell_elemental_shield(int, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    // The bit alone is tested, so a shield from any source that sets it blocks a second one and
    // its resistances do not stack.
    if (victim.affected_by2.has(AFF2_ELEMENT))
        return tell_caster(ch, victim, "You are already protected by a shield of the elements\n\r",
                           "$N is already protected by an elemental shield");

    const life_watch victim_life{victim};
    // The ward is raised before the chant, while the caster's level and talent can still be read.
    // After the chant only the victim is used, and only if its watch says it lives.
    raise_ward(ELEMENTAL_SHIELD, level, ch, victim,
               {APPLY_VRES_COLD, APPLY_VRES_FIRE, APPLY_VRES_ACID, APPLY_VRES_LIGHTNING});
    chant(ch);
    if (!victim_life.ended())
        announce(victim, "You are surrounded by a transparent rainbow{x.\n\r",
                 "$n is covered in a transparent rainbow{x.");
}

void spell_repulsar(int sn, int level, character& ch, spell_target target)
{
    if (target.victim != &ch)
        return text_to_char("You may only give yourself a repulsion wave, no one else", ch);
    // Both the skill's affect and the bit are checked, so either one is enough to refuse.
    if (has_affect_sn(ch, sn) || ch.affected_by2.has(AFF2_REPULSAR))
        return text_to_char("You are already protected by a wave of repulsion\n\r", ch);

    const life_watch life{ch};
    announce(
        ch,
        "You chant the ancient rite to gather your {CT{Ba{Co {Gm{Ma{Gg{Mi{Gc{x, and begin to weave a repulsion wave{x.\n\r",
        "$n chants in a low voice, and you feel the energies of {CT{Ba{Co {Gm{Ma{Gg{Mi{Gc{x coalescing around $m{x.");
    chant(ch);
    // Here the chant comes before the ward, so a caster who died while speaking must stop at this
    // point: raise_ward would read and change that character.
    if (life.ended())
        return;
    raise_ward(REPULSAR, level, ch, ch, {APPLY_VRES_SLASH, APPLY_VRES_BASH, APPLY_VRES_PIERCE});
    announce(ch, "You covered by a rippling pulsar wave.\n\r", "$n is covered by a rippling pulsar wave");
}

void spell_hold_person(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    if (&victim == &ch)
        return text_to_char("You cant cast this spell on yourself", ch);

    // The engagement starts after the refusal for casting on oneself, so that mistake never
    // reaches retaliate.
    const engagement fight{ch, victim};
    if (victim.affected_by2.has(AFF2_HOLD_PERSON)) {
        format_to_char(ch, "%s is already held to the ground", victim.name);
    } else {
        affect_add(victim, {.where = WHERE_AFFECTS2, .sn = sn, .level = level, .bitvector = AFF2_HOLD_PERSON});
        announce(victim, "Your legs feel like 18 tons of lead, and you cant move!!{x.\n\r",
                 "$n is held to the ground as if stuck there{x.");
    }
    // This runs whether or not the hold was new, so casting at a victim who is already held still
    // draws the answer.
    fight.retaliate();
}

void spell_giga_blast(int sn, int, character& ch, spell_target target)
{
    // The engagement predates the chant, and the blast goes through it. The spell's level is
    // unused, as the damage roll is given the caster instead.
    const engagement fight{ch, *target.victim};
    announce(
        ch,
        "You chant the ancient rite to gather your {CT{Ba{Co {Gm{Ma{Gg{Mi{Gc{x, and prepare to release a giga blast{x.\n\r",
        "$n chants in a low voice, and you feel the energies of {CT{Ba{Co {Gm{Ma{Gg{Mi{Gc{x coalescing around you{x.");
    chant(ch);
    fight.hurt(roll_per_level(ch, 15, 30), sn, DAM_FIRE);
}

// Nobody is safe from itself, so the caster burns with the rest.
void spell_supernova(int sn, int level, character& ch, spell_target)
{
    // The room is fixed before the chant, so the loop covers the place where the casting began,
    // even if speaking moved the caster.
    const room_index& room = *ch.in_room;
    const life_watch caster_life{ch};
    act("$n begins channeling the energy of the cosmos with his {CT{Ba{Co {Gm{Ma{Gg{Mi{Gc{x", ch, {}, {}, TO_ROOM);
    act("You begin channeling the energy of the cosmos with your {CT{Ba{Co {Gm{Ma{Gg{Mi{Gc{x", ch, {}, {}, TO_ACTOR);
    chant(ch);
    // The caster's life is tested before is_safe, which is handed the caster. Once the caster has
    // died, the remaining occupants are passed over.
    for (character& occupant : room.characters)
        if (!caster_life.ended() && !is_safe(ch, occupant))
            burn_with_supernova(sn, level, ch, occupant);
}

void spell_mind_thrust(int sn, int level, character& ch, spell_target target)
{
    // With skill 80 the draw gives 80, 160 or 240, and a successful save halves it.
    const int amount = random_range(1, 3) * get_skill(ch, sn);
    engagement{ch, *target.victim}.hurt(halved_by_save(amount, level, *target.victim, DAM_HARM), sn, DAM_HARM);
}

// This and mind crush feed on resistance: it is a saving throw that makes them hurt.
void spell_mind_blast(int sn, int level, character& ch, spell_target target)
{
    const int amount = random_range(1, 3) * get_skill(ch, sn);
    const bool resisted = roll_spell_save(level, *target.victim, DAM_HARM);
    // Multiplying before dividing keeps the half: a resisted 75 becomes 375 / 2 = 187, while 75 *
    // (5 / 2) would give 150.
    engagement{ch, *target.victim}.hurt(resisted ? amount * 5 / 2 : amount, sn, DAM_HARM);
}

void spell_mind_crush(int sn, int level, character& ch, spell_target target)
{
    // Skill 80 with a draw of 2 at level 50 gives 160 + 150 = 310. The level part is widened to 64
    // bits, and saturate brings the sum back into int range.
    const int amount = saturate(random_range(1, 2) * get_skill(ch, sn) + int64_t{3} * ch.level);
    // A victim who fails the save takes nothing, and no engagement is even made.
    if (roll_spell_save(level, *target.victim, DAM_HARM))
        engagement{ch, *target.victim}.hurt(amount, sn, DAM_HARM);
}
