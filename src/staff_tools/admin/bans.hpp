/*
 * Declares the loader of the ban file and the staff's ban commands.
 */
#pragma once

#include "core/world/records.hpp"

void load_bans();

void do_allow(character& ch, std::string_view argument);
void do_ban(character& ch, std::string_view argument);
void do_permban(character& ch, std::string_view argument);
