/*
 * Declares the commands that bring offline players in and release them.
 */
#pragma once

#include "core/world/records.hpp"

void do_pload(character& ch, std::string_view argument);
void do_punload(character& ch, std::string_view argument);
