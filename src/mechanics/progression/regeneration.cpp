/*
 * Restores hit points, mana and movement for one tick. regenerate walks the VITAL_POINTS table,
 * and gain_this_tick calls the gain function of each row, then scales the result by room,
 * furniture and afflictions. For players, hit points and mana can get a skill bonus, which may
 * also improve the skill, before position, hunger and thirst cut them.
 */
#include "mechanics/progression/regeneration.hpp"

#include "core/core.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// The base amount is what a mobile gains resting: 20 becomes 30 asleep, 6 in a fight and 10
// otherwise.
int64_t mobile_gain_at_rest(int64_t gain, int position)
{
    switch (position) {
    case POSITION_SLEEPING:
        return gain * 3 / 2;
    case POSITION_RESTING:
        return gain;
    case POSITION_FIGHTING:
        return gain / 3;
    default:
        return gain / 2;
    }
}

// For players the base amount is the sleeping gain: 20 becomes 10 at rest, 3 in a fight and 5
// otherwise.
int64_t player_gain_at_rest(int64_t gain, int position)
{
    switch (position) {
    case POSITION_SLEEPING:
        return gain;
    case POSITION_RESTING:
        return gain / 2;
    case POSITION_FIGHTING:
        return gain / 6;
    default:
        return gain / 4;
    }
}

// Each empty condition halves the gain, so 40 drops to 10 for a player both hungry and thirsty.
int64_t after_hunger_and_thirst(int64_t gain, const character& ch)
{
    for (const int condition : {CONDITION_HUNGER, CONDITION_THIRST})
        if (ch.pcdata->condition[condition] == 0)
            gain /= 2;
    return gain;
}

// A roll below the skill is also the percentage that it adds.
int64_t with_skill_bonus(int64_t gain, character& ch, int sn)
{
    // With gain 50 and skill 60, a roll of 40 gives 50 + 20 = 70, while a roll of 60 adds nothing.
    const int roll = random_percent();
    if (roll >= get_skill(ch, sn))
        return gain;
    improve_skill(ch, sn, true, 8);
    return gain + gain * roll / 100;
}

int64_t regeneration_bonus(const character& mob)
{
    if (!mob.affected_by.has(AFF_REGENERATION))
        return 0;
    return race_of(mob).regen_factor * (int64_t{mob.level} + get_skill(mob, sn_fast_healing));
}

int64_t hit_point_gain(character& ch)
{
    const int64_t level = ch.level;
    if (is_npc(ch))
        return mobile_gain_at_rest(level + 5 + regeneration_bonus(ch), ch.position);

    // At constitution 18, level 20 and hp_max 15: 18 + 10 - 3 = 25, plus 5, is 30 before the skill
    // bonus.
    const int64_t gain = std::max<int64_t>(3, effective_stat(ch, STAT_CON) + level / 2 - 3) + class_of(ch).hp_max - 10;
    return after_hunger_and_thirst(player_gain_at_rest(with_skill_bonus(gain, ch, sn_fast_healing), ch.position), ch);
}

int64_t mana_point_gain(character& ch)
{
    const int64_t level = ch.level;
    if (is_npc(ch))
        return mobile_gain_at_rest(level + 5, ch.position);

    int64_t gain = (level + effective_stat(ch, STAT_WIS) + effective_stat(ch, STAT_INT)) / 2;
    gain = with_skill_bonus(gain, ch, sn_meditation);
    if (!class_of(ch).fmana)
        gain /= 2;
    return after_hunger_and_thirst(player_gain_at_rest(gain, ch.position), ch);
}

// Uses no skill, and a fight costs nothing here: sleep adds all of dexterity, rest half.
int64_t move_point_gain(character& ch)
{
    if (is_npc(ch))
        return ch.level;

    int64_t gain = std::max(ch.level, 15);
    if (ch.position == POSITION_SLEEPING)
        gain += effective_stat(ch, STAT_DEX);
    else if (ch.position == POSITION_RESTING)
        gain += effective_stat(ch, STAT_DEX) / 2;
    return after_hunger_and_thirst(gain, ch);
}

struct vital_points {
    int character::*current;
    int character::*maximum;
    int64_t (*gain)(character& ch);
    int room_index::*room_rate; // percent
    int furniture_rate;         // the value of the furniture that holds its percentage
};

// Movement has no rate of its own and shares the room and furniture rates of hit points.
constexpr vital_points VITAL_POINTS[] = {
    {&character::hp, &character::max_hp, hit_point_gain, &room_index::heal_rate, 3},
    {&character::mana, &character::max_mana, mana_point_gain, &room_index::mana_rate, 4},
    {&character::move, &character::max_move, move_point_gain, &room_index::heal_rate, 3},
};

int percent_of(int64_t gain, int64_t percent)
{
    return saturate(saturate(gain) * percent / 100);
}

// A gain of 50 in a room of 150 percent on furniture of 120 percent is 75, then 90; plague leaves
// 11.
int gain_this_tick(character& ch, const vital_points& points)
{
    if (!ch.in_room)
        return 0;

    int gain = percent_of(points.gain(ch), ch.in_room->*points.room_rate);
    if (ch.furniture && ch.furniture->item_type == ITEM_FURNITURE)
        gain = percent_of(gain, ch.furniture->value[points.furniture_rate]);
    // Tested after the gain function has run, so a poisoned player can still improve the skill
    // behind it.
    if (ch.affected_by.has(AFF_POISON))
        return 0;
    if (ch.affected_by.has(AFF_PLAGUE))
        gain /= 8;
    return ch.affected_by.has(AFF_HASTE | AFF_SLOW) ? gain / 2 : gain;
}

} // namespace

void regenerate(character& ch)
{
    for (const vital_points& points : VITAL_POINTS) {
        int& current = ch.*points.current;
        // Full points skip the gain, and with it the chance to improve a skill.
        if (current < ch.*points.maximum)
            add_saturating(current, gain_this_tick(ch, points));
        current = std::min(current, ch.*points.maximum);
    }
}
