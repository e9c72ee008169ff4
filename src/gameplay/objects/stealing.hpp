/*
 * Declares the command handler for stealing from another character.
 */
#pragma once

#include "core/world/records.hpp"

void do_steal(character& ch, std::string_view argument);
