/*
 * Declares the command that changes a character's flags by name.
 */
#pragma once

#include "core/world/records.hpp"

void do_flag(character& ch, std::string_view argument);
