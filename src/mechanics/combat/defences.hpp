#pragma once

#include "core/world/records.hpp"

// Tries holy armour, shield wall, parry, dodge, shield block and phase, in that order, until one stops the blow.
bool blow_is_deflected(character& attacker, character& defender);

// True when the defender answered with half the blow's damage instead of taking it.
bool check_counter(character& attacker, character& defender, int amount);
