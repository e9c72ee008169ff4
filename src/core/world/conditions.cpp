/*
 * Moves one of a player's condition counters by a signed amount within 0 to 48, and tells the
 * player when drunkenness ends.
 */
#include "core/world/conditions.hpp"

#include "core/core.hpp"

namespace {

constexpr int CONDITION_MAX = 48;
constexpr int CONDITION_OFF = -1;

} // namespace

void adjust_condition(character& ch, int condition, int change)
{
    if (change == 0 || !ch.pcdata || is_immortal(ch))
        return;
    int& value = ch.pcdata->condition[condition];
    // A counter at -1 is never moved.
    if (value == CONDITION_OFF)
        return;

    const int before = std::exchange(value, std::clamp(saturate(int64_t{value} + change), 0, CONDITION_MAX));
    if (condition == CONDITION_DRUNK && value == 0 && before != 0)
        text_to_char("You are sober.\n\r", ch);
}
