#pragma once

#include "core/world/records.hpp"

// The room editor's sub-command for one direction.
bool edit_exit(character& ch, std::string_view argument, int door);

// Each of these marks the room's area, and ties it to the areas that the exit led and leads to.

// Makes the exit when there is none. A null target leaves one that can only be looked at.
room_exit& point_exit(room_index& room, int door, room_index* target);
// Nothing happens without an exit. The way back is not touched.
void delete_exit(room_index& room, int door);
