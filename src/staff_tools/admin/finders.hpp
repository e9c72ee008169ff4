/*
 * Declares the staff's search commands.
 */
#pragma once

#include "core/world/records.hpp"

void do_mwhere(character& ch, std::string_view argument);
void do_owhere(character& ch, std::string_view argument);
void do_vnum(character& ch, std::string_view argument);
