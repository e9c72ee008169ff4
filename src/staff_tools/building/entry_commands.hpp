#pragma once

#include "core/world/records.hpp"

// The commands that open an editor; those of the program editors are in program_editors.hpp.

void do_aedit(character& ch, std::string_view argument);
void do_edit(character& ch, std::string_view argument);
void do_gedit(character& ch, std::string_view argument);
void do_hedit(character& ch, std::string_view argument);
void do_medit(character& ch, std::string_view argument);
void do_oedit(character& ch, std::string_view argument);
void do_redit(character& ch, std::string_view argument);
