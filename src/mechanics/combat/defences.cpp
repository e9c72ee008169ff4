/*
 * Decides whether a blow that would land is stopped or answered. blow_is_deflected tries the
 * defences in a fixed order and stops at the first that holds, while check_counter is a separate
 * entry that turns part of the damage back. Most defences work out a chance from skill, level and
 * stats, shift it by talents, and roll on a die sized by those talents. A won roll can still be
 * undone by the attacker's precision. Messages may start scripts that end the fight, so a
 * fight_watch guards what follows them.
 */
#include "mechanics/combat/defences.hpp"

#include "core/core.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/hits.hpp"
#include "mechanics/progression/improvement.hpp"
#include "mechanics/progression/talents.hpp"

namespace {

struct defence {
    int sn;
    std::string_view name; // as precision tells it; empty for a defence that cannot be pierced
    // Lets a mobile attacker's hitroll enlarge the die as well as lower the chance; a player
    // attacker's talents always do both.
    bool hitroll_widens_roll;
    act_template to_defender;
    act_template to_attacker;
};

constexpr defence SHIELD_WALL{sn_shield_wall, "", true, "You shelter from $n's attack behind your shield",
                              "$N blocks your attack by sheltering behind their shield"};
constexpr defence PARRY{sn_parry, "parry", false, "You parry $n's attack.", "$N parries your attack."};
constexpr defence DODGE{sn_dodge, "dodge", true, "You dodge $n's attack.", "$N dodges your attack."};
constexpr defence SHIELD_BLOCK{sn_shield_block, "shield block", false, "You block $n's attack with your shield.",
                               "$N blocks your attack with a shield."};
constexpr defence PHASE{sn_phase, "phase", false, "Your body phases to avoid $n's attack.",
                        "$N's body phases to avoid your attack."};
constexpr defence COUNTER{sn_counter, "counter", false, "You counter $n's attack!", "$N counters your attack!"};

// Talents move a defence's chance and also set the size of its die. A mobile defends without them: its die has one
// side, so that any chance of 2 or more is certain.
struct talent_terms {
    int64_t attack = 0;
    int64_t defence = 0;
    int64_t edge = 0; // added to the chance

    // The die must come out strictly below the chance: with 40 and 60 it has 100 sides, and a
    // chance of 30 wins on 1 to 29.
    bool roll_below(int64_t chance) const { return random_range(1, saturate(attack + defence)) < chance; }
};

talent_terms talents_at(const defence& kind, const character& attacker, const character& defender)
{
    if (is_npc(defender))
        return {};

    // A player with a bonus of 50 against a mobile of hitroll 300 has a threat of 30 and an edge
    // of 20. Dodge then rolls on 80 sides, but parry on only 50, since hitroll does not widen its
    // die.
    const int64_t bonus = talent_bonus_for_skill(defender, kind.sn);
    const int64_t threat =
        is_npc(attacker) ? attacker.hitroll / 10 : talent_bonus_for_skill(attacker, weapon_sn(attacker));
    return {.attack = is_player(attacker) || kind.hitroll_widens_roll ? threat : 0,
            .defence = bonus,
            .edge = bonus - threat};
}

// The defender's lead over the attacker.

int64_t level_lead(const character& attacker, const character& defender)
{
    // Positive when the defender is ahead. Widened so that the difference cannot overflow.
    return int64_t{defender.level} - attacker.level;
}

int stat_lead(const character& attacker, const character& defender, int stat)
{
    return effective_stat(defender, stat) - effective_stat(attacker, stat);
}

int weapon_skill_lead(const character& attacker, const character& defender)
{
    return weapon_skill_percent(defender, weapon_sn(defender)) - weapon_skill_percent(attacker, weapon_sn(attacker));
}

// Precision is measured against the attacker's own knowledge of the defence.
bool check_precision(character& attacker, character& defender, const defence& kind)
{
    if (kind.name.empty())
        return false;

    // A mobile needs a hitroll of 500 to have any precision: 499 gives 0, while 500 gives 100.
    const int64_t mobile_precision = attacker.hitroll >= 500 ? attacker.hitroll / 5 : 0;
    const int64_t precision = is_npc(attacker) ? mobile_precision : get_skill(attacker, sn_precision);
    // With precision 40 and a skill of 75 in the defence, a roll of 1 gives 40 and fails, while 2
    // gives 80 and pierces. An attacker who knows the defence well is therefore less likely to
    // pierce it.
    if (random_range(1, 4) * precision <= get_skill(attacker, kind.sn))
        return false;

    act(act_format("{WYou land a blow through $N's %s{x", kind.name), attacker, {}, defender, TO_ACTOR);
    act(act_format("{W$n lands a blow through your %s{x", kind.name), attacker, {}, defender, TO_VICT);
    improve_skill(attacker, sn_precision, true, 9);
    return true;
}

void tell_of_defence(character& attacker, character& defender, const defence& kind)
{
    if (!shows_fight_details(attacker, defender))
        return;
    // The attacker is the actor in both lines, so $n is the attacker and $N the defender.
    act(kind.to_defender, attacker, {}, defender, TO_VICT);
    act(kind.to_attacker, attacker, {}, defender, TO_ACTOR);
}

// The defender has won its roll.
bool defence_holds(character& attacker, character& defender, const defence& kind)
{
    // A pierced defence counts as failed and teaches the defender nothing.
    if (check_precision(attacker, defender, kind))
        return false;
    tell_of_defence(attacker, defender, kind);
    improve_skill(defender, kind.sn, true, 6);
    return true;
}

bool try_defence(character& attacker, character& defender, const defence& kind, int64_t chance)
{
    const talent_terms talents = talents_at(kind, attacker, defender);
    return talents.roll_below(chance + talents.edge) && defence_holds(attacker, defender, kind);
}

bool check_holy_armor(character& attacker, character& defender)
{
    // Drawn before the affect is looked for, so a random number is used up even by a defender
    // without it.
    const int roll = random_range(0, 100);
    if (!has_affect_sn(defender, sn_holy_armor))
        return false;
    const int chance = get_skill(defender, sn_holy_armor) * 2 / 15 + effective_stat(attacker, STAT_WIS) / 8;
    if (roll >= chance + level_lead(attacker, defender))
        return false;

    act("Your {Dh{wo{Wl{Yy ar{Wm{wo{Dr{x absorbs $n's attack.", attacker, {}, defender, TO_VICT);
    act("$N's {Dh{wo{Wl{Yy ar{Wm{wo{Dr{x absorbs your attack.", attacker, {}, defender, TO_ACTOR);
    add_saturating(attacker.mana, -skill_table[sn_holy_armor].min_mana);
    return true;
}

bool check_shield_wall(character& attacker, character& defender)
{
    return has_affect_sn(defender, sn_shield_wall) &&
           try_defence(attacker, defender, SHIELD_WALL, get_skill(defender, sn_shield_wall) / 2);
}

int64_t parry_chance(const character& attacker, const character& defender)
{
    // Skill 90 starts at 30; a level lead of 10 adds 5, hitroll 100 takes 5, a dexterity lead of 2
    // adds 4 and a weapon lead of 10 adds 10, making 44. Dividing by 4 leaves 11.
    int64_t chance = get_skill(defender, sn_parry) / 3;
    debug_to_char(defender, "check_parry: %s: chance: %d", defender.short_descr, chance);

    const int64_t terms[] = {level_lead(attacker, defender) / 2, -(attacker.hitroll / 20),
                             2 * stat_lead(attacker, defender, STAT_DEX), weapon_skill_lead(attacker, defender),
                             stat_lead(attacker, defender, STAT_STR)};
    for (const int64_t term : terms) {
        chance += term;
        debug_to_char(defender, " %d", chance);
    }
    chance /= 4;
    debug_to_char(defender, " %d\n\r", chance);
    return chance;
}

bool check_parry(character& attacker, character& defender)
{
    int64_t chance = parry_chance(attacker, defender);
    // Without a wielded weapon a player cannot parry at all, while a mobile parries at half its
    // chance.
    if (!get_obj_at_wear_loc(defender, WEAR_LOC_WIELDED)) {
        if (is_player(defender))
            return false;
        chance /= 2;
    }

    talent_terms talents = talents_at(PARRY, attacker, defender);
    // Added before the halving below, so the edge is halved too; in a dodge the edge is added
    // afterwards and stays whole.
    chance += talents.edge;
    if (!sees_char(attacker, defender))
        chance /= 2;
    // Gives the die at least one side from the defence; the edge has already been taken from the
    // unraised bonus.
    talents.defence = std::max<int64_t>(talents.defence, 1);
    return talents.roll_below(chance) && defence_holds(attacker, defender, PARRY);
}

bool check_dodge(character& attacker, character& defender)
{
    // Skill 90, a level lead of 10, a dexterity lead of 2 and hitroll 100 give (30 + 5 + 4 - 5) /
    // 4 = 8, or 4 against an unseen attacker.
    const int64_t chance = (get_skill(defender, sn_dodge) / 3 + level_lead(attacker, defender) / 2 +
                            2 * stat_lead(attacker, defender, STAT_DEX) - attacker.hitroll / 20) /
                           4;
    return try_defence(attacker, defender, DODGE, sees_char(defender, attacker) ? chance : chance / 2);
}

bool check_shield_block(character& attacker, character& defender)
{
    return get_obj_at_wear_loc(defender, WEAR_LOC_SHIELD) &&
           try_defence(attacker, defender, SHIELD_BLOCK, get_skill(defender, sn_shield_block) / 5);
}

bool check_phase(character& attacker, character& defender)
{
    // Uses talents only for the edge and rolls a plain percentage. Skill 100 and an edge of 6 give
    // 16, halved to 8 for an unseen attacker; a level lead of 5 then makes it 13, as that part is
    // not halved.
    int64_t chance = get_skill(defender, sn_phase) / 10 + talents_at(PHASE, attacker, defender).edge;
    if (!sees_char(defender, attacker))
        chance /= 2;
    return random_percent() < chance + level_lead(attacker, defender) && defence_holds(attacker, defender, PHASE);
}

} // namespace

bool blow_is_deflected(character& attacker, character& defender)
{
    // Comes before the waking test, so this armour protects a sleeper too.
    if (check_holy_armor(attacker, defender))
        return true;
    if (!is_awake(defender))
        return false;

    // Even a defence that fails is told of when precision pierced it, and whatever is told can start a script.
    const fight_watch fight{attacker, defender};
    // A fight that ended during a check also counts as deflected, which tells the caller not to
    // land the blow.
    for (const auto check : {check_shield_wall, check_parry, check_dodge, check_shield_block, check_phase})
        if (check(attacker, defender) || fight.ended())
            return true;
    return false;
}

bool check_counter(character& attacker, character& defender, int amount)
{
    const object* weapon = get_obj_at_wear_loc(defender, WEAR_LOC_WIELDED);
    const int skill = get_skill(defender, sn_counter);
    // Unlike a parry, a counter needs a weapon even for a mobile, and the attacker must be seen.
    if (!weapon || !is_awake(defender) || !sees_char(defender, attacker) || skill < 1)
        return false;

    // Skill 80, a level lead of 10, a dexterity lead of 2 and a weapon lead of 6 give (20 + 5 + 4
    // + 6) / 5 = 7 before the talent edge.
    const int64_t chance =
        (skill / 4 + level_lead(attacker, defender) / 2 + 2 * stat_lead(attacker, defender, STAT_DEX) +
         weapon_skill_lead(attacker, defender) + stat_lead(attacker, defender, STAT_STR)) /
        5;
    const talent_terms talents = talents_at(COUNTER, attacker, defender);
    if (!talents.roll_below(chance + talents.edge) || check_precision(attacker, defender, COUNTER))
        return false;

    const fight_watch fight{attacker, defender};
    tell_of_defence(attacker, defender, COUNTER);
    // The roles are swapped: the defender deals half the blow's amount, rounded down, so 45
    // returns 22. If the messages ended the fight nothing is dealt, yet the counter still counts
    // as made.
    if (!fight.ended())
        damage(defender, attacker, amount / 2, sn_counter, attack_damage_class(weapon->value[3]), true);
    improve_skill(defender, sn_counter, true, 6);
    return true;
}
