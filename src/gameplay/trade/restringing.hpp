/*
 * Declares do_restring, which takes the acting character and its argument text.
 */
#pragma once

#include "core/world/records.hpp"

void do_restring(character& ch, std::string_view argument);
