#pragma once

#include "core/world/records.hpp"

#include <vector>

struct listed_file {
    std::string name; // as the area list gives it
    // The area whose header it holds, if any. An old "#AREA" header may give that area a different file name.
    struct area* area = nullptr;
};

// In the order read.
inline std::vector<listed_file> files_read_at_boot;

// Reads every file of the area list and links what they name.
void load_area_files();

// The text of the help "greeting"; empty without one.
std::string_view greeting_text();
