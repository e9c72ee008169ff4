/*
 * Declares the tick handler and the command that share one countdown.
 */
#pragma once

#include "core/world/records.hpp"

void timed_reboot_tick();

void do_treboot(character& ch, std::string_view argument);
