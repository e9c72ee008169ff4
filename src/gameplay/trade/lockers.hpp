/*
 * Declares do_locker, which takes the acting character and its argument text.
 */
#pragma once

#include "core/world/records.hpp"

void do_locker(character& ch, std::string_view argument);
