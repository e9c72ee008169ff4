#pragma once

#include "core/world/records.hpp"

// One option of the staff channel.
struct wiznet_entry {
    std::string_view name;
    wiznet_flag bit;
    int level; // the lowest trust that may switch it
};

extern const std::array<wiznet_entry, 20> wiznet_table;

// The first row that the word abbreviates; -1 for none.
int wiznet_flag_by_name(std::string_view word);

void do_wiznet(character& ch, std::string_view argument);
