#pragma once

#include "core/world/records.hpp"

// Both mark the room's area and tie it to the areas of the prototypes that the reset names.

// Positions count from 1; any that the list does not have means the end.
void insert_reset(room_index& room, reset& command, int position);
// The caller recycles it.
void unlink_reset(room_index& room, reset& command);

void do_resets(character& ch, std::string_view argument);
