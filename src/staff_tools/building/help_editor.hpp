#pragma once

#include "staff_tools/building/editors.hpp"

constexpr std::string_view HELP_EDITOR_REFUSAL = "HEdit: Insufficient security to modify code\n\r";

extern const olc_command_table help_olc_commands;

// Opens the editor on the new entry.
olc_handler hedit_make;

void do_reload(character& ch, std::string_view argument);
