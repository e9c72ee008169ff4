#pragma once

#include "staff_tools/building/editors.hpp"

// Trust does not count.
constexpr int GUILD_EDITOR_LEVEL = 108;

extern const olc_command_table guild_olc_commands;

// Opens the editor on the new guild.
olc_handler gedit_create;
