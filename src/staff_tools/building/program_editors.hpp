#pragma once

#include "core/world/records.hpp"

void do_mpedit(character& ch, std::string_view argument);
