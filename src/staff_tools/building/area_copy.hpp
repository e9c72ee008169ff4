/*
 * Declares the staff command handler do_copy_area, which takes the typed argument.
 */
#pragma once

#include "core/world/records.hpp"

void do_copy_area(character& ch, std::string_view argument);
