#pragma once

#include "core/world/records.hpp"

void show_next_page(descriptor& d, std::string_view line);
