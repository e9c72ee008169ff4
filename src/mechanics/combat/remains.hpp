#pragma once

#include "core/world/records.hpp"

// What a death leaves behind. The character has to be in a room.

// Heard next door as well, and it may leave a body part.
void death_cry(character& ch);

// Takes all that the character carries.
void build_corpse(character& ch);

// In the cemetery, for a player.
void place_tombstone(character& ch);
