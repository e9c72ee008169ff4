/*
 * Declares the handlers of five staff commands, each taking the acting character and its argument
 * text.
 */
#pragma once

#include "core/world/records.hpp"

void do_areas(character& ch, std::string_view argument);
void do_check(character& ch, std::string_view argument);
void do_dump(character& ch, std::string_view argument);
void do_memory(character& ch, std::string_view argument);
void do_sockets(character& ch, std::string_view argument);
