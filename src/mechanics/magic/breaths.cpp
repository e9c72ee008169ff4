/*
 * Breath attacks whose strength depends on how healthy the breather still is. A constant record
 * for each kind holds its number, damage class, side effect and texts; breathe shows the texts and
 * rolls one amount, which is then shared by everyone hit. Fire and frost spread through the
 * victim's room, gas through the caster's, and acid and lightning hit one victim. The side effect
 * comes before the damage, under an engagement or life watch begun before the breath is shown.
 */
#include "mechanics/magic/breaths.hpp"

#include "core/core.hpp"
#include "mechanics/combat/damage_effects.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"

#include <cmath>

namespace {

struct breath {
    int sn;
    int damage_class;
    // Called with a room as well as with a character, so a function put here must handle both.
    void (*side_effect)(spell_target target, int level, int amount);
    act_template to_others;
    act_template to_victim;
    act_template to_caster;
};

constexpr breath ACID{sn_acid_breath,
                      DAM_ACID,
                      acid_damage_effect,
                      "$n spits acid at $N.",
                      "$n spits a stream of corrosive acid at you.",
                      "You spit acid at $N."};
constexpr breath FIRE{sn_fire_breath,
                      DAM_FIRE,
                      fire_damage_effect,
                      "$n breathes forth a cone of fire.",
                      "$n breathes a cone of hot fire over you!",
                      "You breath forth a cone of fire."};
constexpr breath FROST{sn_frost_breath,
                       DAM_COLD,
                       cold_damage_effect,
                       "$n breathes out a freezing cone of frost!",
                       "$n breathes a freezing cone of frost over you!",
                       "You breath out a cone of frost."};
// The text for a victim is empty because gas is breathed at nobody in particular, and breathe then
// skips that message.
constexpr breath GAS{sn_gas_breath,
                     DAM_POISON,
                     poison_damage_effect,
                     "$n breathes out a cloud of poisonous gas!",
                     {},
                     "You breath out a cloud of poisonous gas."};
constexpr breath LIGHTNING{sn_lightning_breath,
                           DAM_LIGHTNING,
                           shock_damage_effect,
                           "$n breathes a bolt of lightning at $N.",
                           "$n breathes a bolt of lightning at you!",
                           "You breathe a bolt of lightning at $N."};

// Shows the breath and answers its strength, which comes from the caster's present health.
int breathe(const breath& kind, int level, character& ch, character* victim)
{
    act(kind.to_others, ch, {}, victim, victim ? TO_ROOM_NOT_VICT : TO_ROOM);
    if (victim)
        act(kind.to_victim, ch, {}, victim, TO_VICT);
    act(kind.to_caster, ch, {}, victim, TO_ACTOR);

    // Health can be below zero, and a root of a negative number would give no usable result to
    // turn into an integer.
    const double health = std::max(ch.hp, 0);
    // Roughly the cube root of health times 10 to 15, so a mobile with 1000 health deals 99 to
    // 149. Level plays no part.
    if (is_npc(ch))
        return static_cast<int>(std::pow(health, 0.333) * random_range(10, 15));
    // A player at level 40 with 900 health rolls 40d5 and adds 180, which gives 220 to 380.
    return static_cast<int>(roll_dice(level, 5) + 6.0 * std::sqrt(health));
}

// Standing aside and saving each halve the damage; either weakens the side effect by more than that.
void engulf(const breath& kind, int level, int amount, character& ch, character& victim, bool is_bystander)
{
    const bool saved = roll_spell_save(is_bystander ? level - 2 : level, victim, kind.damage_class);
    // With 120 damage at level 40, a divisor of 2 leaves 60 damage and a side effect of 30 at
    // level 20; a divisor of 4 leaves 30 damage and 15 at level 10.
    const int divisor = (is_bystander ? 2 : 1) * (saved ? 2 : 1);

    const engagement fight{ch, victim};
    kind.side_effect(victim, level / divisor, divisor == 1 ? amount : amount / (2 * divisor));
    fight.hurt(amount / divisor, kind.sn, kind.damage_class);
}

// The side effect reaches the room itself once, at half the amount, before anyone in it is hit.
// Everyone but the chosen victim counts as a bystander.
void breathe_cone(const breath& kind, int level, character& ch, character& victim)
{
    room_index& room = *victim.in_room;
    const life_watch caster_life{ch};
    const int amount = breathe(kind, level, ch, &victim);
    kind.side_effect(room, level, amount / 2);

    for (character& occupant : room.characters) {
        if (caster_life.ended())
            return;
        // Both must be fighting each other for one mobile's cone to hit another; a one-sided fight
        // is not enough.
        const bool fight_each_other = ch.fighting == &occupant && occupant.fighting == &ch;
        if (is_safe_from_spell(ch, occupant, true) || (is_npc(ch) && is_npc(occupant) && !fight_each_other))
            continue;
        engulf(kind, level, amount, ch, occupant, &occupant != &victim);
    }
}

} // namespace

void spell_acid_breath(int, int level, character& ch, spell_target target)
{
    const engagement fight{ch, *target.victim};
    const int amount = breathe(ACID, level, ch, target.victim);
    // Showing the breath may already have ended the encounter, so this is asked before the victim
    // is touched.
    if (fight.holds())
        engulf(ACID, level, amount, ch, *target.victim, false);
}

void spell_fire_breath(int, int level, character& ch, spell_target target)
{
    breathe_cone(FIRE, level, ch, *target.victim);
}

void spell_frost_breath(int, int level, character& ch, spell_target target)
{
    breathe_cone(FROST, level, ch, *target.victim);
}

// Nobody is singled out, so nobody gets a bystander's reduction, and the room's side effect uses
// the full amount rather than half.
void spell_gas_breath(int, int level, character& ch, spell_target)
{
    room_index& room = *ch.in_room;
    const life_watch caster_life{ch};
    const int amount = breathe(GAS, level, ch, nullptr);
    GAS.side_effect(room, level, amount);

    for (character& occupant : room.characters) {
        if (caster_life.ended())
            return;
        const bool is_opponent = ch.fighting == &occupant || occupant.fighting == &ch;
        if (!is_safe_from_spell(ch, occupant, true) && !(is_npc(ch) && is_npc(occupant) && is_opponent))
            engulf(GAS, level, amount, ch, occupant, false);
    }
}

// A save softens only the shock, not the damage.
void spell_lightning_breath(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    const int amount = breathe(LIGHTNING, level, ch, &victim);
    // Returns before the shock, so neither it nor the damage falls on a victim the caster no
    // longer faces.
    if (!fight.holds())
        return;

    LIGHTNING.side_effect(victim, level, halved_by_save(amount, level, victim, LIGHTNING.damage_class));
    fight.hurt(amount, sn, LIGHTNING.damage_class);
}
