#pragma once

#include "core/world/records.hpp"

// One pulse: input, commands, updates and output. Pacing is the caller's business.
void run_game_pass();
