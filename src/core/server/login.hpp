/*
 * Declares nanny, which is handed one line for one descriptor per call.
 */
#pragma once

#include "core/world/records.hpp"

void nanny(descriptor& d, std::string_view line);
