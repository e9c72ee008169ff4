#pragma once

#include "core/world/records.hpp"

// Guards, triggers and raids on the way can kill the mover.
void do_move(character& ch, int door, bool following);

void do_down(character& ch, std::string_view argument);
void do_east(character& ch, std::string_view argument);
void do_north(character& ch, std::string_view argument);
void do_south(character& ch, std::string_view argument);
void do_up(character& ch, std::string_view argument);
void do_west(character& ch, std::string_view argument);
