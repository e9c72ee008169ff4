#pragma once

#include "core/world/records.hpp"

bool write_to_descriptor(int socket, std::string_view text);

// A playing character stays in the world without a link; any other is discarded.
void close_socket(descriptor& d);
void clear_speedwalk(descriptor& d);
