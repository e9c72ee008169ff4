/*
 * Declares the command that replaces names, descriptions and similar texts.
 */
#pragma once

#include "core/world/records.hpp"

void do_string(character& ch, std::string_view argument);
