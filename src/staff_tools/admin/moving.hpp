#pragma once

#include "core/world/records.hpp"

// A room by its vnum, or that of a character or object found by name.
room_index* resolve_location(character* searcher, std::string_view text);
// The same for a command: the actor is told when there is none.
room_index* find_location(character& ch, std::string_view text);

void do_at(character& ch, std::string_view argument);
void do_goto(character& ch, std::string_view argument);
void do_poofin(character& ch, std::string_view argument);
void do_poofout(character& ch, std::string_view argument);
void do_transfer(character& ch, std::string_view argument);
void do_violate(character& ch, std::string_view argument);
