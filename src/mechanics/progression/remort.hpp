#pragma once

#include "core/world/records.hpp"

void do_remor(character& ch, std::string_view argument);
void do_remort(character& ch, std::string_view argument);
