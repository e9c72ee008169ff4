#pragma once

#include "core/world/records.hpp"

#include <vector>

// Empty for a function that is in no row.
std::string_view special_name(spec_fun special);

// In the table's order.
std::vector<std::string_view> special_names();
bool spec_questmaster(character& mob);
bool spec_exp_changer(character& mob);
