#pragma once

#include "core/world/records.hpp"

// Applies the player's prefix and aliases to a typed line, and has the interpreter run the result.
void substitute_alias(descriptor& d, std::string_view line);

void do_alia(character& ch, std::string_view argument);
void do_alias(character& ch, std::string_view argument);
void do_unalias(character& ch, std::string_view argument);
