#pragma once

#include "core/world/records.hpp"

// Every hurt passes through here, and either party may be dead afterwards. False when nothing was done to the victim.
bool damage(character& ch, character& victim, int amount, int damage_type, int damage_class, bool shown);
void set_position_from_hp(character& ch);
