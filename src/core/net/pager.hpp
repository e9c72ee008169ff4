#pragma once

#include "core/world/records.hpp"

inline bool is_paging(const descriptor& d)
{
    return !d.pager_text.empty();
}

// A line that holds a word ends the paging instead.
void show_next_page(descriptor& d, std::string_view line);
