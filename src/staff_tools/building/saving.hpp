#pragma once

#include "core/world/records.hpp"

// The area list, the guild files and every area. False when a file could not be written.
bool save_world();

void do_asave(character& ch, std::string_view argument);
