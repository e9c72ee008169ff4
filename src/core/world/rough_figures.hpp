#pragma once

#include "core/world/records.hpp"

// For prototypes that leave a figure open. Making an instance and converting an old prototype both need them.

// A row of attack_table: slash, pound or pierce.
int random_bare_attack();
std::array<int, ARMOR_TYPE_COUNT> armor_for_level(int level);

// False for a number that is no item type, and for a type that no rule knows.
bool is_usable_item_type(int item_type);
