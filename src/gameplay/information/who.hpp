/*
 * Declares six command handlers of one shape: the acting character, and argument text that the
 * handler views without owning.
 */
#pragma once

#include "core/world/records.hpp"

void do_consider(character& ch, std::string_view argument);
void do_count(character& ch, std::string_view argument);
void do_where(character& ch, std::string_view argument);
void do_who(character& ch, std::string_view argument);
void do_whois(character& ch, std::string_view argument);
void do_whowas(character& ch, std::string_view argument);
