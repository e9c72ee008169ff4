/*
 * Supplies a random attack and level-based armor values, and tells which item types are usable.
 */
#include "core/world/rough_figures.hpp"

#include "core/core.hpp"

int random_bare_attack()
{
    constexpr std::string_view attacks[] = {"slash", "pound", "pierce"};
    return attack_by_name(random_row(attacks));
}

std::array<int, ARMOR_TYPE_COUNT> armor_for_level(int level)
{
    // The first three armor types share this figure; the fourth gets 0 where they get -100.
    const int against_weapons = interpolate_by_level(level, 100, -100);
    return {against_weapons, against_weapons, against_weapons, interpolate_by_level(level, 100, 0)};
}

bool is_usable_item_type(int item_type)
{
    return item_type != ITEM_PROTECT && item_type_name(item_type) != "none";
}
