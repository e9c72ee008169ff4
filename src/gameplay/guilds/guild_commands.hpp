/*
 * Declares the guild command handlers, which share one signature: the character giving the command
 * and the text typed after the command word.
 */
#pragma once

#include "core/world/records.hpp"

void do_cache(character& ch, std::string_view argument);
void do_delmem(character& ch, std::string_view argument);
void do_extract(character& ch, std::string_view argument);
void do_guild(character& ch, std::string_view argument);
void do_members(character& ch, std::string_view argument);
void do_promote(character& ch, std::string_view argument);
void do_research(character& ch, std::string_view argument);
