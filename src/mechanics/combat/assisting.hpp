#pragma once

#include "core/world/records.hpp"

// Lets the idle occupants of the fighter's room join in. Stops when the fighter or the victim dies.
void assist_check(character& fighter, character& victim);
