#pragma once

#include "staff_tools/building/editors.hpp"

extern const olc_command_table area_olc_commands;

// Opens the editor on the new area, which is marked added but not changed.
olc_handler aedit_create;

// False when the word begins the name of no area flag.
bool aedit_toggle_flag(character& ch, std::string_view word);
