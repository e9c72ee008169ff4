#pragma once

#include "staff_tools/building/editors.hpp"

// Their edited record is a prog_code. Rights are those of the area whose range holds its vnum.
extern const olc_command_table mpcode_olc_commands;
extern const olc_command_table opcode_olc_commands;
extern const olc_command_table rpcode_olc_commands;

void do_mpedit(character& ch, std::string_view argument);
void do_opedit(character& ch, std::string_view argument);
void do_rpedit(character& ch, std::string_view argument);
