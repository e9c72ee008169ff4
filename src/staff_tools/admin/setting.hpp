#pragma once

#include "core/world/records.hpp"

void do_set(character& ch, std::string_view argument);
