/*
 * Declares work on a descriptor's input line and a group of commands that share one signature, so
 * one function-pointer type can hold them.
 */
#pragma once

#include "core/world/records.hpp"

void substitute_alias(descriptor& d, std::string_view line);
void read_disabled_list();

void do_alia(character& ch, std::string_view argument);
void do_alias(character& ch, std::string_view argument);
void do_commands(character& ch, std::string_view argument);
void do_disable(character& ch, std::string_view argument);
void do_unalias(character& ch, std::string_view argument);
void do_wizhelp(character& ch, std::string_view argument);
