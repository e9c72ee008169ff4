/*
 * Resolves a single melee blow from the to-hit roll to the weapon's effects. one_hit gathers the
 * fixed facts in a blow, and the helpers read them to work out the roll needed, the victim's
 * armour class and the damage. Damage grows through skill, position and talents, shrinks or grows
 * with armour, and is handed to damage unless the victim counters. Sums run in 64 bits and are
 * saturated when they return to int, so extreme statistics clip instead of wrapping round.
 */
#include "mechanics/combat/hits.hpp"

#include "core/core.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/defences.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/weapon_effects.hpp"
#include "mechanics/progression/improvement.hpp"
#include "mechanics/progression/talents.hpp"

#include <cmath>

namespace {

// A skill that strikes through one_hit. Its damage is multiplied by level / divisor + 2.
struct skill_blow {
    int sn;
    int aim; // taken off thac0 for each percent that the skill lacks of 100
    int divisor;
    // A blow with favoured weapons needs a weapon, and any other doubles the divisor.
    std::array<int, 2> favoured_classes{NO_CLASS, NO_CLASS};

    static constexpr int NO_CLASS = -1;
};

// Each skill needs one row, since the lookup takes the first match. A single favoured class is
// written twice because a shorter list would set the second slot to 0, not to NO_CLASS.
constexpr skill_blow SKILL_BLOWS[] = {
    {sn_backstab, 8, 15, {WCLASS_DAGGER, WCLASS_DAGGER}},
    {sn_mantis_dance, 8, 11, {WCLASS_DAGGER, WCLASS_DAGGER}},
    {sn_deadly_fingertips, 8, 20},
    {sn_circle, 8, 15, {WCLASS_DAGGER, WCLASS_DAGGER}},
    {sn_strike, 6, 8, {WCLASS_SWORD, WCLASS_SPEAR}},
    {sn_smite, 10, 20},
    {sn_sever, 2, 1},
    {sn_haduken, 9, 20},
    {sn_fatality, 2, 1},
};

// What is known of a blow before any die is cast.
struct blow {
    character& ch;
    character& victim;
    object* weapon;
    // Either a skill number, or TYPE_ATTACK_BASE plus a row of the attack table.
    int type;
    int damage_class;
    // May be -1, in which case there is no weapon skill to improve.
    int weapon_sn;
    int64_t skill; // 20 to 120
    // Null for a blow whose type has no row in SKILL_BLOWS.
    const skill_blow* special;
};

blow prepare_blow(character& ch, character& victim, int type, bool second_weapon)
{
    object* weapon = get_obj_at_wear_loc(ch, second_weapon ? WEAR_LOC_SECONDARY : WEAR_LOC_WIELDED);
    // An unspecified type is filled in from the weapon, or from the attacker's own dam_type when
    // no real weapon is held.
    if (type == ATTACK_TYPE_NONE) {
        const bool armed = weapon && weapon->item_type == ITEM_WEAPON;
        type = saturate(int64_t{TYPE_ATTACK_BASE} + (armed ? weapon->value[3] : ch.dam_type));
    }
    // Types from TYPE_ATTACK_BASE upwards carry the row in themselves. A skill type doesn't, so
    // the row comes from the weapon or the bare-handed attacker.
    const int attack_row = type >= TYPE_ATTACK_BASE ? type - TYPE_ATTACK_BASE : weapon ? weapon->value[3] : ch.dam_type;
    const int sn = weapon_sn(ch);
    const skill_blow* special = std::ranges::find(SKILL_BLOWS, type, &skill_blow::sn);

    return {.ch = ch,
            .victim = victim,
            .weapon = weapon,
            .type = type,
            .damage_class = attack_damage_class(attack_row),
            .weapon_sn = sn,
            .skill = weapon_skill_percent(ch, sn) + 20,
            .special = special == std::end(SKILL_BLOWS) ? nullptr : special};
}

int weapon_talent(const character& ch, int sn)
{
    // Mobiles take the -1 path, which keeps pcdata from being read for them.
    const int slot = is_player(ch) ? skill_talent_slot(sn) : -1;
    if (slot == -1)
        return 0;
    debug_to_char(ch, "one_hit: sn=%d\tskill=%s\n\r", sn, skill_table[sn].name);
    return ch.pcdata->talent_level[slot];
}

int thac0_by_level(const character& ch)
{
    if (is_player(ch))
        return interpolate_by_level(ch.level, class_of(ch).thac0_00, class_of(ch).thac0_32);

    // The first matching flag wins, and a mobile with none fares like a thief. A level 16 warrior
    // lands halfway between 20 and -10, at 5.
    const int at_level_32 = ch.act.has(ACT_WARRIOR)  ? -10
                            : ch.act.has(ACT_THIEF)  ? -4
                            : ch.act.has(ACT_CLERIC) ? 2
                            : ch.act.has(ACT_MAGE)   ? 6
                                                     : -4;
    return interpolate_by_level(ch.level, 20, at_level_32);
}

// The roll that it takes to hit an armour class of 0.
int64_t thac0_of(const blow& hit)
{
    int64_t thac0 = thac0_by_level(hit.ch);
    // Halving slows the gain below zero: -10 becomes -5.
    if (thac0 < 0)
        thac0 /= 2;
    // Weapon skill scales the bonus, so a total of 20 at skill 120 takes off 24. The next step
    // adds 4 at skill 20 and takes off 1 at skill 120.
    thac0 -= (int64_t{hit.ch.hitroll} + str_bonus_of(hit.ch).tohit) * hit.skill / 100;
    thac0 += 5 * (100 - hit.skill) / 100;
    if (hit.special)
        thac0 -= hit.special->aim * (100 - get_skill(hit.ch, hit.type));
    return thac0;
}

armor_type armor_against(int damage_class)
{
    switch (damage_class) {
    case DAM_PIERCE:
        return ARMOR_PIERCE;
    case DAM_BASH:
        return ARMOR_BASH;
    case DAM_SLASH:
        return ARMOR_SLASH;
    default:
        return ARMOR_EXOTIC;
    }
}

// Lower is better for the victim.
int64_t armor_class_against(const blow& hit)
{
    const character& victim = hit.victim;
    const int64_t agility = is_awake(victim) ? dex_bonus[effective_stat(victim, STAT_DEX)] : 0;
    int64_t ac = (victim.armor[armor_against(hit.damage_class)] + agility) / 5;
    // Armour past -15 counts for a sixth: -40 becomes -25 / 6 - 15 = -19.
    if (ac < -15)
        ac = (ac + 15) / 6 - 15;
    if (!sees_char(hit.ch, victim))
        ac -= 4;
    if (victim.position < POSITION_FIGHTING)
        ac += 4;
    // Adds to the penalty above, so a victim below resting is 10 easier to hit in all.
    if (victim.position < POSITION_RESTING)
        ac += 6;
    return ac;
}

// Rerolling five random bits until they fall below 20 gives an even 0 to 19. A 0 misses and a 19
// hits whatever is needed. With 12 needed, the rolls 12 to 19 hit, or 8 in 20.
bool rolls_a_hit(int64_t needed)
{
    int roll;
    do
        roll = random_bits(5);
    while (roll >= 20);
    return roll != 0 && (roll == 19 || roll >= needed);
}

int64_t roll_between(int64_t low, int64_t high)
{
    return random_range(saturate(low), saturate(high));
}

int64_t bare_hand_damage(const blow& hit)
{
    // At level 30 and skill 100 this rolls from 9 to 40.
    return roll_between(4 * hit.skill / 50 + 1, int64_t{hit.ch.level} * 2 / 3 * hit.skill / 50);
}

int64_t weapon_damage(const blow& hit)
{
    const object& weapon = *hit.weapon;
    // Skill 50 leaves the weapon's roll as it is, and skill 120 turns a 20 into 48.
    int64_t amount = weapon.obj_index->new_format
                         ? roll_dice(weapon.value[1], weapon.value[2]) * hit.skill / 50
                         : roll_between(weapon.value[1] * hit.skill / 50, weapon.value[2] * hit.skill / 50);
    // A mobile striking with a skill adds its bare-handed damage to the weapon's.
    if (is_npc(hit.ch) && hit.type < TYPE_ATTACK_BASE)
        amount += bare_hand_damage(hit);
    if (!get_obj_at_wear_loc(hit.ch, WEAR_LOC_SHIELD))
        amount = amount * 11 / 10;
    if (has_weapon_flag(weapon, WTYPE_SHARP))
        if (const int roll = random_percent(); roll <= hit.skill / 8)
            amount = 2 * amount + 2 * amount * roll / 100;
    return amount;
}

int64_t base_damage(const blow& hit)
{
    character& ch = hit.ch;
    // Old-format mobiles roll by level alone: 10 to 30 at level 20, and half as much again with a
    // weapon, whose own dice are ignored.
    if (is_npc(ch) && !ch.mob_index->new_format) {
        const int64_t amount = roll_between(ch.level / 2, int64_t{ch.level} * 3 / 2);
        return hit.weapon ? amount + amount / 2 : amount;
    }
    if (is_npc(ch) && !hit.weapon)
        return roll_dice(ch.damage[DICE_NUMBER], ch.damage[DICE_TYPE]);

    if (hit.weapon_sn != -1)
        improve_skill(ch, hit.weapon_sn, true, 5);
    return hit.weapon ? weapon_damage(hit) : bare_hand_damage(hit);
}

int64_t enhanced_damage_bonus(character& ch, int64_t amount)
{
    const int skill = get_skill(ch, sn_enhanced_damage);
    if (skill <= 0)
        return 0;
    const int roll = random_percent();
    if (roll > skill)
        return 0;
    improve_skill(ch, sn_enhanced_damage, true, 6);
    // One roll is both the test and the size of the bonus, so higher skill also allows bigger
    // bonuses. On 50 damage a roll of 35 adds 50, and a roll of 70 adds 100.
    return 2 * (amount * roll / 70);
}

int64_t skill_blow_multiplier(const blow& hit)
{
    if (!hit.special)
        return 1;

    int divisor = hit.special->divisor;
    if (const auto& favoured = hit.special->favoured_classes; favoured[0] != skill_blow::NO_CLASS) {
        if (!hit.weapon)
            return 1;
        if (std::ranges::count(favoured, hit.weapon->value[0]) == 0)
            divisor *= 2;
    }
    // A level 45 backstab multiplies by 45 / 15 + 2 = 5 with a dagger, and by 45 / 30 + 2 = 3 with
    // another weapon.
    return int64_t{hit.ch.level} / divisor + 2;
}

int damage_before_armor(const blow& hit)
{
    int64_t amount = base_damage(hit);
    amount += enhanced_damage_bonus(hit.ch, amount);
    if (!is_awake(hit.victim))
        amount *= 2;
    else if (hit.victim.position < POSITION_FIGHTING)
        amount = amount * 3 / 2;

    // Clipping the amount to int before multiplying keeps the product within 64 bits.
    amount = saturate(saturate(amount) * skill_blow_multiplier(hit));
    // Added after the multiplier, so skill blows don't multiply damroll. Skill counts up to 100
    // here, where each point is worth 2 damage.
    amount += (int64_t{hit.ch.damroll} + str_bonus_of(hit.ch).todam) * std::min<int64_t>(hit.skill, 100) / 50;
    return saturate(is_player(hit.ch) ? amount * 3 / 4 : amount);
}

// `armor` is the size of the armour class, whatever its sign. At 100 the blow passes unchanged.
int64_t damage_through_armor(int amount, int64_t armor)
{
    // The divisor bottoms out near 0.89 at armour 0, so it can't reach zero. A blow of 100 becomes
    // 111 at armour 0 and 90 at armour 400.
    const double divisor = (std::sqrt(static_cast<double>(armor)) - 10) / 95 + 1;
    return std::max<int64_t>(1, static_cast<int64_t>(amount / divisor));
}

int64_t talent_edge(int64_t talent, const character& victim, int64_t armor)
{
    if (talent <= 1)
        return 0;
    // Against a mobile the talent must beat level plus armour, but only the armour is then
    // subtracted: talent 60 against level 50 and armour 250 adds 58.
    if (is_npc(victim))
        return talent > victim.level + armor / 100 ? talent - armor / 100 : 0;

    const int best_defence =
        std::max({talent_bonus_for_skill(victim, sn_parry), talent_bonus_for_skill(victim, sn_dodge),
                  talent_bonus_for_skill(victim, sn_shield_block)});
    return std::max<int64_t>(0, talent - best_defence);
}

} // namespace

int attack_damage_class(int attack_row)
{
    const int damage_class = has_row(attack_table, attack_row) ? attack_table[attack_row].damage_class : -1;
    return damage_class == -1 ? DAM_BASH : damage_class;
}

void one_hit(character& ch, character& victim, int damage_type, bool second_weapon)
{
    // Tested on each call, so a caller may go on through a series of blows after the victim has
    // died or left the room.
    if (&ch == &victim || victim.position == POSITION_DEAD || !ch.in_room || ch.in_room != victim.in_room)
        return;

    const blow hit = prepare_blow(ch, victim, damage_type, second_weapon);
    const int talent = weapon_talent(ch, hit.weapon_sn);
    const int64_t ac = armor_class_against(hit);
    // A negative armour class raises the roll needed: a thac0 of 5 against -19 needs 24, which
    // only a natural 19 can meet.
    if (!rolls_a_hit(thac0_of(hit) - ac)) {
        damage(ch, victim, 0, hit.type, hit.damage_class, true);
        return;
    }

    const int64_t armor = std::abs(ac);
    const int amount =
        saturate(damage_through_armor(damage_before_armor(hit), armor) + talent_edge(talent, victim, armor));

    // Started before the counter, which can itself kill the attacker.
    const fight_watch fight{ch, victim};
    if (check_counter(ch, victim, amount) || fight.ended())
        return;
    if (damage(ch, victim, amount, hit.type, hit.damage_class, true) && hit.weapon && !fight.ended())
        apply_weapon_effects(ch, victim, *hit.weapon);
}
