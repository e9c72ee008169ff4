/*
 * Declares the commands for a character's own settings, and the two setters that put a title or
 * long description in place without answering the character.
 */
#pragma once

#include "core/world/records.hpp"

void set_title(character& ch, std::string_view title);
void set_long_descr(character& ch, std::string_view text);

void do_description(character& ch, std::string_view argument);
void do_password(character& ch, std::string_view argument);
void do_pk(character& ch, std::string_view argument);
void do_report(character& ch, std::string_view argument);
void do_title(character& ch, std::string_view argument);
void do_wimpy(character& ch, std::string_view argument);
