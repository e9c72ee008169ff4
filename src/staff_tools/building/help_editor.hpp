#pragma once

#include "core/world/records.hpp"

void do_reload(character& ch, std::string_view argument);
