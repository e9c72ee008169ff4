#pragma once

#include "core/world/records.hpp"

#include <vector>

struct listed_file {
    std::string name; // as the area list gives it
    // The area whose header or records it holds, if any. That area may have another file name: an old "#AREA" header
    // gives its own, and a file without a header continues the area before it.
    struct area* area = nullptr;
    bool holds_helps = false;
};

// In the order read; a file that holds several areas is here once for each. Saving the world keeps it up to date.
inline std::vector<listed_file> files_read_at_boot;

// Reads every file of the area list and links what they name.
void load_area_files();

// The text of the help "greeting"; empty without one.
std::string_view greeting_text();
