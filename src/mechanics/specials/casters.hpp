/*
 * Each function here takes the mobile by reference and returns bool, the one signature that
 * spec_table needs to hold them by name; spec_cast_mage is also called directly by other specials.
 */
#pragma once

#include "core/world/records.hpp"

// The special behaviours that work by spells and breaths.

bool spec_breath_acid(character& mob);
bool spec_breath_any(character& mob);
bool spec_breath_fire(character& mob);
bool spec_breath_frost(character& mob);
bool spec_breath_gas(character& mob);
bool spec_breath_lightning(character& mob);
bool spec_cast_adept(character& mob);
bool spec_cast_cleric(character& mob);
bool spec_cast_judge(character& mob);
bool spec_cast_mage(character& mob);
bool spec_cast_super(character& mob);
bool spec_cast_undead(character& mob);
bool spec_poison(character& mob);
bool spec_snake_charm(character& mob);
