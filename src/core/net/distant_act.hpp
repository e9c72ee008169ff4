#pragma once

#include "core/net/act.hpp"

// What `act` to the room would do if the actor stood in that one. It stays where it is.
void act_in_room(act_template format, character& actor, room_index& room);
