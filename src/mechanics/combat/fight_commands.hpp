/*
 * Declares the commands for attacking, fleeing, surrendering and slaying, each of which receives
 * the words typed after the command name.
 */
#pragma once

#include "core/world/records.hpp"

void do_flee(character& ch, std::string_view argument);
void do_kill(character& ch, std::string_view argument);
void do_murde(character& ch, std::string_view argument);
void do_murder(character& ch, std::string_view argument);
void do_sla(character& ch, std::string_view argument);
void do_slay(character& ch, std::string_view argument);
void do_surrender(character& ch, std::string_view argument);
