#pragma once

#include "core/world/records.hpp"

// Takes one line from a connection that is not playing yet. It may close the connection.
void nanny(descriptor& d, std::string_view line);
