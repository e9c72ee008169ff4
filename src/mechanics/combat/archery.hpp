/*
 * Declares the command that fires a held arrow.
 */
#pragma once

#include "core/world/records.hpp"

void do_fire(character& ch, std::string_view argument);
