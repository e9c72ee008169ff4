#pragma once

#include "core/world/records.hpp"

// False when the connection has no editor open.
bool dispatch_editor(descriptor& d);
bool may_build(const character& ch, const area& region);
area* area_of_vnum(int vnum);

void do_aedit(character& ch, std::string_view argument);
void do_alist(character& ch, std::string_view argument);
void do_edit(character& ch, std::string_view argument);
void do_gedit(character& ch, std::string_view argument);
void do_hedit(character& ch, std::string_view argument);
void do_medit(character& ch, std::string_view argument);
void do_oedit(character& ch, std::string_view argument);
void do_opedit(character& ch, std::string_view argument);
void do_redit(character& ch, std::string_view argument);
void do_rpedit(character& ch, std::string_view argument);
