#pragma once

#include "core/world/records.hpp"

// One melee blow, with the wielded or the second weapon. Either party may be dead afterwards.
void one_hit(character& ch, character& victim, int damage_type, bool second_weapon);

// A row that has no class, or is no row of attack_table, bashes.
int attack_damage_class(int attack_row);
