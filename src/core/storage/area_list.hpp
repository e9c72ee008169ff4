#pragma once

#include "core/world/records.hpp"

// Reads every file of the area list and links what they name.
void load_area_files();

// The text of the help "greeting"; empty without one.
std::string_view greeting_text();
