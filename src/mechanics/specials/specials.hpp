#pragma once

#include "core/world/records.hpp"

#include <vector>

// A mobile's special behaviour runs once in each mobile update, and answers true when the mobile has acted. Files and
// staff find one by name through special_by_name.

// Empty for a function that is in no row.
std::string_view special_name(spec_fun special);

// In the table's order.
std::vector<std::string_view> special_names();

// These two mark a mobile for quests and for the exchange. Both fight like a mage.
bool spec_questmaster(character& mob);
bool spec_exp_changer(character& mob);
