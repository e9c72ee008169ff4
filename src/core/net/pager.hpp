#pragma once

#include "core/world/records.hpp"

inline bool is_paging(const descriptor& d)
{
    return !d.pager_text.empty();
}

// The first of every two line-end characters counts as a line, so a page ends between its last "\n" and "\r".
std::string_view first_page(std::string_view text, int page_length);

// A line that holds a word ends the paging instead.
void show_next_page(descriptor& d, std::string_view line);
