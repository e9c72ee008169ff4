#pragma once

#include "core/world/records.hpp"

// What a weapon's flags add to a blow that landed, for as long as the wielder fights the victim and the weapon exists.
void apply_weapon_effects(character& ch, character& victim, object& weapon);
