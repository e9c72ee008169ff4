/*
 * Declares the commands that list and compare a character's belongings.
 */
#pragma once

#include "core/world/records.hpp"

void do_compare(character& ch, std::string_view argument);
void do_equipment(character& ch, std::string_view argument);
void do_inventory(character& ch, std::string_view argument);
