/*
 * Declares three free functions; do_copyover has the command signature, a character and its
 * argument text.
 */
#pragma once

#include "core/world/records.hpp"

void copyover_recover();
void emergency_save();

void do_copyover(character& ch, std::string_view argument);
