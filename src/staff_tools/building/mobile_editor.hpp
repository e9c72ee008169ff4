#pragma once

#include "staff_tools/building/editors.hpp"

extern const olc_command_table mobile_olc_commands;

// Makes the new prototype the edited record and marks its area; the mode is left as it is.
olc_handler medit_create;
olc_handler medit_show;
