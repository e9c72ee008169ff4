/*
 * Declares do_heal, which takes the acting character and its argument text.
 */
#pragma once

#include "core/world/records.hpp"

void do_heal(character& ch, std::string_view argument);
