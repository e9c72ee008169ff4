#pragma once

#include "core/world/records.hpp"

void do_areas(character& ch, std::string_view argument);
void do_check(character& ch, std::string_view argument);
void do_dump(character& ch, std::string_view argument);
void do_memory(character& ch, std::string_view argument);
void do_mwhere(character& ch, std::string_view argument);
void do_owhere(character& ch, std::string_view argument);
void do_sockets(character& ch, std::string_view argument);
void do_vnum(character& ch, std::string_view argument);
