/*
 * Declares the fighting commands, which take the rest of the typed line as their argument.
 */
#pragma once

#include "core/world/records.hpp"

// Assumes the disarm roll has succeeded; lag and lesson are left to the caller.
void disarm_victim(character& ch, character& victim);

void do_backstab(character& ch, std::string_view argument);
void do_bash(character& ch, std::string_view argument);
void do_berserk(character& ch, std::string_view argument);
void do_dirt(character& ch, std::string_view argument);
void do_disarm(character& ch, std::string_view argument);
void do_kick(character& ch, std::string_view argument);
void do_rescue(character& ch, std::string_view argument);
void do_trip(character& ch, std::string_view argument);
void do_whirlwind(character& ch, std::string_view argument);
