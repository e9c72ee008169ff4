#pragma once

#include "core/world/records.hpp"

// For a character just loaded. True when it has given up its old life and not chosen the next one: it is then as the
// remort command left it, and belongs in the creation dialogue.
bool resume_remort(character& ch);

void do_remor(character& ch, std::string_view argument);
void do_remort(character& ch, std::string_view argument);
