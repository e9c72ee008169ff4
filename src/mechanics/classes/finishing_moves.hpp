#pragma once

#include "core/world/records.hpp"

// The draconian's sever and the sensei's fatality: one huge blow at an opponent who is nearly beaten, and a trophy.

void do_fatality(character& ch, std::string_view argument);
void do_rip(character& ch, std::string_view argument);
