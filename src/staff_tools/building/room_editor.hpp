#pragma once

#include "staff_tools/building/editors.hpp"

extern const olc_command_table room_olc_commands;

// Makes the new room the edited record and marks its area; the mode and the builder stay as and where they are.
olc_handler redit_create;
