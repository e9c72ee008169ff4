/*
 * Declares the help command and those that show one fixed help entry, such as the rules or the
 * story.
 */
#pragma once

#include "core/world/records.hpp"

void do_credits(character& ch, std::string_view argument);
void do_help(character& ch, std::string_view argument);
void do_imotd(character& ch, std::string_view argument);
void do_motd(character& ch, std::string_view argument);
void do_rules(character& ch, std::string_view argument);
void do_story(character& ch, std::string_view argument);
void do_wizlist(character& ch, std::string_view argument);
