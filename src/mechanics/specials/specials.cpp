/*
 * Ties the names of the special behaviours to their functions through one table, which is read in
 * both directions: special_by_name goes from text to function, and special_name from function to
 * text. A new behaviour can be found by name once it has a row. Two behaviours that do nothing
 * outside a fight are defined here as well.
 */
#include "mechanics/specials/specials.hpp"

#include "core/core.hpp"
#include "mechanics/specials/casters.hpp"
#include "mechanics/specials/chores.hpp"
#include "mechanics/specials/streets.hpp"

namespace {

struct spec_entry {
    std::string_view name;
    spec_fun function;
};

// An abbreviation picks the earliest row that it fits.
constexpr spec_entry spec_table[] = {
    {"spec_questmaster", spec_questmaster},
    {"spec_breath_any", spec_breath_any},
    {"spec_breath_acid", spec_breath_acid},
    {"spec_breath_fire", spec_breath_fire},
    {"spec_breath_frost", spec_breath_frost},
    {"spec_breath_gas", spec_breath_gas},
    {"spec_breath_lightning", spec_breath_lightning},
    {"spec_cast_adept", spec_cast_adept},
    {"spec_cast_cleric", spec_cast_cleric},
    {"spec_cast_judge", spec_cast_judge},
    {"spec_cast_mage", spec_cast_mage},
    {"spec_cast_undead", spec_cast_undead},
    {"spec_executioner", spec_executioner},
    {"spec_fido", spec_fido},
    {"spec_guard", spec_guard},
    {"spec_janitor", spec_janitor},
    {"spec_mayor", spec_mayor},
    {"spec_poison", spec_poison},
    {"spec_thief", spec_thief},
    {"spec_nasty", spec_nasty},
    {"spec_troll_member", spec_troll_member},
    {"spec_ogre_member", spec_ogre_member},
    {"spec_patrolman", spec_patrolman},
    {"spec_cast_super", spec_cast_super},
    {"spec_exp_changer", spec_exp_changer},
    {"spec_snake_charm", spec_snake_charm},
};

} // namespace

// No fit gives nullptr. "spec_breath" fits six rows and yields spec_breath_any, the first of them,
// so moving rows changes what an abbreviation means.
spec_fun special_by_name(std::string_view name)
{
    const int row = row_by_name(spec_table, name);
    return row < 0 ? nullptr : spec_table[row].function;
}

std::string_view special_name(spec_fun special)
{
    const spec_entry* row = std::ranges::find(spec_table, special, &spec_entry::function);
    return row == std::end(spec_table) ? empty_string : row->name;
}

std::vector<std::string_view> special_names()
{
    std::vector<std::string_view> names;
    for (const spec_entry& row : spec_table)
        names.push_back(row.name);
    return names;
}

bool spec_questmaster(character& mob)
{
    return mob.fighting && spec_cast_mage(mob);
}

// The body matches spec_questmaster, but the two must stay separate functions: special_name
// searches by function, and a shared one would answer with the earlier row's name.
bool spec_exp_changer(character& mob)
{
    return mob.fighting && spec_cast_mage(mob);
}
