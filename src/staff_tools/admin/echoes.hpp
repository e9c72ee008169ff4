/*
 * Declares the staff commands that echo text to characters.
 */
#pragma once

#include "core/world/records.hpp"

void do_echo(character& ch, std::string_view argument);
void do_gecho(character& ch, std::string_view argument);
void do_pecho(character& ch, std::string_view argument);
void do_smote(character& ch, std::string_view argument);
void do_zecho(character& ch, std::string_view argument);
