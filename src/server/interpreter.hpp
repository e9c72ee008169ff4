#pragma once

#include "core/world/records.hpp"

// Who is running which command where, for the crash note.
inline std::string last_command;

// Runs a line that `giver` forced on `ch` or ordered it to run.
void interpret_for(const character& giver, character& ch, std::string_view line);
// The building security that a player may hand out just now: its own, but no more than that of whoever makes it act.
int grantable_security(const character& player);

// Tells a character why it cannot do something in its position.
void refuse_for_position(const character& ch);

void do_commands(character& ch, std::string_view argument);
void do_wizhelp(character& ch, std::string_view argument);
