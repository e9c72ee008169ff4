/*
 * Gives a player's use of a known skill two random rolls to raise its percentage, then pays
 * experience, which may in turn raise the level.
 */
#include "mechanics/progression/improvement.hpp"

#include "core/core.hpp"
#include "core/world/group_table.hpp"
#include "mechanics/progression/levels.hpp"

// The multiplier must not be zero, as the first roll divides by it.
void improve_skill(character& ch, int sn, bool success, int multiplier)
{
    if (!ch.valid || is_npc(ch) || !is_named_skill(sn))
        return;

    const skill_entry& skill = skill_table[sn];
    const int64_t rating = skill_rating(ch, sn);
    int& learned = ch.pcdata->learned[sn];
    if (ch.level < row_of(skill.skill_level, ch.char_class) || rating == 0 || !is_between(learned, 1, 99))
        return;

    // With int_bonus 40, multiplier 8, rating 2 and level 30: 400 / 64 + 30, or 36.
    const int64_t per_mille = 10 * int_bonus[effective_stat(ch, STAT_INT)] / (multiplier * rating * 4) + ch.level;
    if (random_range(1, 1000) > per_mille)
        return;

    // At 80 learned: 20 after a success, 30 (cut from 40) after a failure.
    const int chance = success ? std::clamp(100 - learned, 5, 95) : std::clamp(learned / 2, 5, 30);
    if (random_percent() >= chance)
        return;

    if (success) {
        ++learned;
        format_to_char(ch, "You have become better at %s! {D[{W%d{D]{x\n\r", skill.name, learned);
    } else {
        learned = std::min(learned + random_range(1, 3), 100);
        format_to_char(ch, "You learn from your mistakes, and your %s skill improves.\n\r", skill.name);
    }
    add_experience(ch, saturate(2 * rating));
}
