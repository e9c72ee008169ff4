#pragma once

#include "core/world/records.hpp"

#include <string>

constexpr std::string_view CLOSING_WORDS = "The {Mg{ma{Mm{me {Mc{mu{Mb{me{x comes slamming down, as Morvek strides "
                                           "forth ready to battle the forces of the {RC{Do{Rd{De{x";

// Every player and the guilds, with the auction's stakes back in their owners' hands; not the areas. Answers the names
// of what could not be saved, listed, or nothing.
std::string save_before_closing();
// Sends the farewell to whoever has a character and closes every connection, unsaved. The game loop ends with this
// pass.
void close_game(std::string_view farewell);

// Before a body that staff left by switching, or are switched into, leaves the world.
void end_switch_involving(character& ch);

void do_newlock(character& ch, std::string_view argument);
void do_protect(character& ch, std::string_view argument);
void do_reboo(character& ch, std::string_view argument);
void do_reboot(character& ch, std::string_view argument);
void do_return(character& ch, std::string_view argument);
void do_shutdow(character& ch, std::string_view argument);
void do_shutdown(character& ch, std::string_view argument);
void do_snoop(character& ch, std::string_view argument);
void do_switch(character& ch, std::string_view argument);
void do_wizlock(character& ch, std::string_view argument);
