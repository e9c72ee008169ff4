#pragma once

#include "core/world/records.hpp"

// Runs a pass every pulse until `shutdown_requested` is set.
void game_loop();

// One pulse: input, commands, updates and output. It never waits, and leaves `time_now` to its caller.
void run_game_pass();

// Hands `command_line` to the pager, the line editor, the login dialogue, an editor or the interpreter, and clears it.
void dispatch_line(descriptor& d);
