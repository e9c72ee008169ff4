/*
 * Declares the `do_stat` staff command for callers in other files.
 */
#pragma once

#include "core/world/records.hpp"

void do_stat(character& ch, std::string_view argument);
