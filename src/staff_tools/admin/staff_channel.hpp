#pragma once

#include "core/world/records.hpp"

void do_wiznet(character& ch, std::string_view argument);
