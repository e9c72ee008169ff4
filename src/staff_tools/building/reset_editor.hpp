#pragma once

#include "core/world/records.hpp"

void do_resets(character& ch, std::string_view argument);
