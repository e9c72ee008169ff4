/*
 * Declares four staff commands, each taking the acting character and its raw argument text.
 */
#pragma once

#include "core/world/records.hpp"

void do_clone(character& ch, std::string_view argument);
void do_load(character& ch, std::string_view argument);
void do_outfit(character& ch, std::string_view argument);
void do_purge(character& ch, std::string_view argument);
