#pragma once

#include "core/world/records.hpp"

// True when the affect resists.
bool roll_dispel_save(int dispel_level, int affect_level, int duration);
bool try_dispel(int dispel_level, character& victim, int sn);

// The amount, or half of it when the victim makes its saving throw.
int halved_by_save(int amount, int level, character& victim, int damage_class);
