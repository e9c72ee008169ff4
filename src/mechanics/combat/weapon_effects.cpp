/*
 * Applies what a weapon does beyond its blow: poison first, then the elements in table order, then
 * the dagashi poison. apply_weapon_effects is the way in, and asks before each effect whether the
 * fight is still on and the weapon still valid, because the effect before it may have changed
 * either. The helpers keep watches of their own, since messages and damage within a single effect
 * can also end things.
 */
#include "mechanics/combat/weapon_effects.hpp"

#include "core/core.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/damage_effects.hpp"
#include "mechanics/combat/fight_state.hpp"

namespace {

// Deals 1 to the weapon's level / level_divisor + bonus, without a damage message.
struct elemental_weapon {
    weapon_flag flag;
    int level_divisor;
    int bonus;
    int damage_class;
    // Null when the element has none, as for the vampiric row.
    void (*side_effect)(spell_target target, int level, int amount);
    // In both messages $n is the victim, because release_element passes the victim as the actor.
    act_template to_room;
    act_template to_victim;
};

// For a weapon of level 50 the top rolls are 11, 13, 10 and 12, in the order of the rows. A weapon
// with several flags releases each in turn.
constexpr elemental_weapon ELEMENTAL_WEAPONS[] = {
    {WTYPE_VAMPIRIC, 5, 1, DAM_NEGATIVE, nullptr, "$p {Md{mr{ya{yw{Ws{x life from $n.",
     "You feel $p {Md{mr{Ca{cw{Yi{yn{Wg{x your life away."},
    {WTYPE_FLAMING, 4, 1, DAM_FIRE, fire_damage_effect, "$n is {Rb{Yu{Wrn{Ye{Rd{x by $p.",
     "$p {Rs{re{Ya{rr{Rs{x your flesh."},
    {WTYPE_FROST, 6, 2, DAM_COLD, cold_damage_effect, "$p {Bfr{ce{Ce{cz{Bes{x $n.",
     "The {Bc{Co{cl{Bd {Ct{co{Bu{Cc{ch{x of $p surrounds you with {Bi{bc{ce{x."},
    {WTYPE_SHOCKING, 5, 2, DAM_LIGHTNING, shock_damage_effect, "$n is struck by {Yl{yig{Wht{yni{Yng{x from $p.",
     "You are shocked by $p."},
};

// A coating has a level of its own; a weapon that was made poisonous goes by the weapon's.
int coating_level(const object& weapon, int sn)
{
    const affect* coating = affect_find_sn(weapon.affects, sn);
    return coating ? coating->level : weapon.level;
}

void wear_down_venom(character& ch, object& weapon)
{
    affect* venom = affect_find_sn(weapon.affects, sn_poison);
    // A weapon that is poisonous by its flag alone has no affect to wear down, so its venom never
    // weakens here.
    if (!venom)
        return;
    // Raising the value first keeps the result from going below 0: level 3 becomes 1, and level 1
    // becomes 0.
    venom->level = std::max(venom->level, 2) - 2;
    venom->duration = std::max(venom->duration, 1) - 1;
    if (venom->level == 0 || venom->duration == 0)
        act("The poison on $p has worn off.", ch, weapon, {}, TO_ACTOR);
}

void inject_venom(character& ch, character& victim, object& weapon)
{
    const int level = coating_level(weapon, sn_poison);
    // Venom of level 40 is saved against at 20; if the save fails, the affect has level 30 and
    // duration 20.
    if (!roll_spell_save(level / 2, victim, DAM_POISON)) {
        const fight_watch fight{ch, victim};
        text_to_char("You feel poison coursing through your veins.\n\r", victim);
        act("$n is poisoned by the venom on $p.", victim, weapon, {}, TO_ROOM);
        if (fight.ended())
            return;
        affect_merge(victim, {.sn = sn_poison,
                              .level = saturate(int64_t{level} * 3 / 4),
                              .duration = level / 2,
                              .location = APPLY_STRENGTH,
                              .modifier = -1,
                              .bitvector = AFF_POISON});
    }
    // Reached after a successful save too, so the coating is used up by hits that poison nobody.
    // If the fight ends during the messages, it is not.
    wear_down_venom(ch, weapon);
}

void release_element(character& ch, character& victim, object& weapon, const elemental_weapon& element)
{
    const fight_watch fight{ch, victim};
    const int level = weapon.level;
    const int amount = random_range(1, level / element.level_divisor + element.bonus);
    if (shows_fight_details(ch, victim)) {
        act(element.to_room, victim, weapon, {}, TO_ROOM);
        act(element.to_victim, victim, weapon, {}, TO_ACTOR);
    }
    // Runs before the damage and at half the weapon's level, and the fight is checked again after
    // it.
    if (element.side_effect && !fight.ended())
        element.side_effect(victim, level / 2, amount);
    if (fight.ended())
        return;

    // A program set off by the blow may kill the wielder, who then draws nothing from it.
    const life_watch wielder{ch};
    damage(ch, victim, amount, sn_reserved, element.damage_class, false);
    // Half of the amount rolled, whatever damage made of it: 9 gives 4 hp. The sum saturates and
    // does not overflow.
    if (element.flag == WTYPE_VAMPIRIC && !wielder.ended())
        add_saturating(ch.hp, amount / 2);
}

void inject_dagashi_poison(character& victim, object& weapon)
{
    // A victim who already has this poison is left alone, so further hits neither deepen nor
    // lengthen it.
    if (victim.affected_by.has(AFF_DAGASHI_POISON))
        return;

    const life_watch life{victim};
    // The level comes from the sn_coat affect, or from the weapon if it has none. Duration and
    // strength loss are fixed, and the coating does not wear down here.
    const int level = coating_level(weapon, sn_coat);
    text_to_char("You body spasms wildly as the {BD{ra{Bg{ra{Bs{rh{Bi{x poison burns you{x\n\r", victim);
    act("$n is wracked with convulsions from the {BD{ra{Bg{ra{Bs{rh{Bi{x poison on $p.{x", victim, weapon, {}, TO_ROOM);
    if (life.ended())
        return;
    affect_merge(victim, {.sn = sn_dagashi_poison,
                          .level = level,
                          .duration = 10,
                          .location = APPLY_STRENGTH,
                          .modifier = -5,
                          .bitvector = AFF_DAGASHI_POISON});
}

} // namespace

void apply_weapon_effects(character& ch, character& victim, object& weapon)
{
    const fight_watch fight{ch, victim};
    // Captures by reference, so each call sees the fight and the weapon as they are at that
    // moment.
    const auto acts = [&](weapon_flag flag) {
        return fight.engaged() && weapon.valid && has_weapon_flag(weapon, flag);
    };

    if (acts(WTYPE_POISON))
        inject_venom(ch, victim, weapon);
    for (const elemental_weapon& element : ELEMENTAL_WEAPONS)
        if (acts(element.flag))
            release_element(ch, victim, weapon, element);
    if (acts(WTYPE_DAGASHI))
        inject_dagashi_poison(victim, weapon);
}
