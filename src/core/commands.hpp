#pragma once

#include "core/world/records.hpp"

// What the rest of the game may ask of the interpreter's vocabulary, which the server holds.

enum command_log : int {
    COMMAND_LOG_DEFAULT, // only for a logged player, or while everything is logged
    COMMAND_LOG_ALWAYS,
    COMMAND_LOG_NEVER, // the text of the line is not shown to a snooper either
};

struct command_entry {
    std::string_view keyword;
    command_handler handler;
    position_type position; // the lowest that allows it
    int level;              // the lowest trust that knows it
    command_log log = COMMAND_LOG_DEFAULT;
    bool show = true; // in the command lists
};

// The row that interpret_command would pick for this character's line; null for a social or an unknown word.
const command_entry* command_for_line(const character& ch, std::string_view line);
// The same for a line typed on a connection, which runs only after its player's prefix and alias.
const command_entry* command_for_typed_line(const descriptor& d, std::string_view line);

// Above 0 while a script is running. Builders write scripts, and a script can force anyone, so meanwhile nobody can run
// a staff command, delete its character or make an alias, however many commands lie between the script and that line.
inline int script_depth = 0;
