#pragma once

#include "core/world/records.hpp"

// In the successor, after boot: takes over the connections that do_copyover left.
void copyover_recover();

// Saves what it can and ends the process.
[[noreturn]] void emergency_save();

void do_copyover(character& ch, std::string_view argument);
