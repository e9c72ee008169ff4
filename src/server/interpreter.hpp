#pragma once

#include "core/world/records.hpp"

// Who is running which command where, for the crash note.
inline std::string last_command;

// Tells a character why it cannot do something in its position.
void refuse_for_position(const character& ch);

void do_commands(character& ch, std::string_view argument);
void do_wizhelp(character& ch, std::string_view argument);
