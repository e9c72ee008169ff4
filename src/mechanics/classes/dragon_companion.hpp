/*
 * Offers the dragon-summoning command, whose definition ignores its argument.
 */
#pragma once

#include "core/world/records.hpp"

void do_find_dragon(character& ch, std::string_view argument);
