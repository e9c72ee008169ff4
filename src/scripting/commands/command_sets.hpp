#pragma once

#include "core/world/records.hpp"

// What may follow "mob", "obj" and "room" in a program. Any of it can kill, or extract the owner itself.
void mob_interpret(character& mob, std::string_view line);
void obj_interpret(object& obj, std::string_view line);
void room_interpret(room_index& room, std::string_view line);

void do_mob(character& ch, std::string_view argument);
