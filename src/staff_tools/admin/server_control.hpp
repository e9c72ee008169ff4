#pragma once

#include "core/world/records.hpp"

constexpr std::string_view CLOSING_WORDS = "The {Mg{ma{Mm{me {Mc{mu{Mb{me{x comes slamming down, as Morvek strides "
                                           "forth ready to battle the forces of the {RC{Do{Rd{De{x";

// Saves every player and the guilds, sends the farewell to whoever has a character, and closes every connection. The
// game loop ends with this pass. Areas are not saved.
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
