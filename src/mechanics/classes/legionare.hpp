/*
 * Declares command handlers that each take the acting character and the argument text; unbuilt.cpp
 * holds a weak body for every one of them.
 */
#pragma once

#include "core/world/records.hpp"

void do_emerge(character& ch, std::string_view argument);
void do_enterfort(character& ch, std::string_view argument);
void do_exitfort(character& ch, std::string_view argument);
void do_fortify(character& ch, std::string_view argument);
void do_phalanx(character& ch, std::string_view argument);
void do_shield_wall(character& ch, std::string_view argument);
void do_strike(character& ch, std::string_view argument);
