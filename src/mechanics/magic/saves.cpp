/*
 * Decides by percentage rolls whether a victim resists a spell or an affect resists being
 * dispelled. Both kinds of save start from the gap between two levels and end in roll_save, which
 * limits the odds. try_dispel and halved_by_save act on the outcome.
 */
#include "mechanics/magic/saves.hpp"

#include "core/core.hpp"

namespace {

// Nothing is certain: every save keeps some chance of going either way.
bool roll_save(int64_t percent)
{
    // A computed 120 counts as 95 and a computed -30 as 5.
    return random_percent() < std::clamp<int64_t>(percent, 5, 95);
}

// Even at equal levels, and 5 points for each level between them: 30 defending against 35 gives
// 25. The wide type keeps extreme levels from overflowing.
int64_t save_by_levels(int64_t defending_level, int64_t attacking_level)
{
    return 50 + 5 * (defending_level - attacking_level);
}

} // namespace

bool roll_spell_save(int level, character& victim, int damage_class)
{
    // A negative saving_throw helps the victim. At level 40 against a level 42 spell, with a
    // saving_throw of -10, this is 40 + 20 = 60.
    int64_t save = save_by_levels(victim.level, level) - 2 * int64_t{victim.saving_throw};
    if (victim.affected_by.has(AFF_BERSERK))
        save += victim.level / 2;

    const immunity_level immunity = damage_immunity(victim, damage_class);
    // Returns before the roll, since the limit of 95 would otherwise let some spells through.
    if (immunity == IMMUNITY_FULL)
        return true;
    if (immunity == IMMUNITY_RESISTANT)
        save += 2;
    if (immunity == IMMUNITY_VULNERABLE)
        save -= 2;

    // Comes after the other adjustments and scales their sum, so 60 becomes 54.
    if (is_player(victim) && class_of(victim).fmana)
        save = save * 9 / 10;
    return roll_save(save);
}

bool roll_dispel_save(int dispel_level, int affect_level, int duration)
{
    // A duration of -1 counts as five more levels, which is 25 points: at equal levels the affect
    // resists at 75 instead of 50.
    const int permanence = duration == -1 ? 5 : 0;
    return roll_save(save_by_levels(int64_t{affect_level} + permanence, dispel_level));
}

// Each affect of this sn gets its own roll until one fails. One that resists loses a level, which
// makes the next attempt 5 points easier. False means that none was found or that all resisted.
bool try_dispel(int dispel_level, character& victim, int sn)
{
    for (affect& aff : victim.affected) {
        if (aff.sn != sn)
            continue;
        if (roll_dispel_save(dispel_level, aff.level, aff.duration)) {
            add_saturating(aff.level, -1);
            continue;
        }

        // Removal goes by sn and may change the list being walked, so the function returns without
        // taking another step through it.
        affect_remove_sn(victim, sn);
        if (const std::string_view text = skill_table[sn].wear_off_text; !text.empty())
            format_to_char(victim, "%s\n\r", text);
        return true;
    }
    return false;
}

int halved_by_save(int amount, int level, character& victim, int damage_class)
{
    // Integer division rounds an odd amount down: 15 becomes 7.
    return roll_spell_save(level, victim, damage_class) ? amount / 2 : amount;
}
