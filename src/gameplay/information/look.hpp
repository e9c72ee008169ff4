#pragma once

#include "core/world/records.hpp"
#include "gameplay/information/appearance.hpp"

// False, with the character told so, when it is blind.
bool check_sight(character& ch);

void do_examine(character& ch, std::string_view argument);
void do_exits(character& ch, std::string_view argument);
// With "auto" it is the view of a room on arrival, which a brief reader gets without the description.
void do_look(character& ch, std::string_view argument);
void do_read(character& ch, std::string_view argument);
void do_scan(character& ch, std::string_view argument);
