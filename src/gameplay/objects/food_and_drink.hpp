/*
 * Declares five object commands, each of which takes the acting character and its argument text.
 */
#pragma once

#include "core/world/records.hpp"

void do_drink(character& ch, std::string_view argument);
void do_eat(character& ch, std::string_view argument);
void do_envenom(character& ch, std::string_view argument);
void do_fill(character& ch, std::string_view argument);
void do_pour(character& ch, std::string_view argument);
