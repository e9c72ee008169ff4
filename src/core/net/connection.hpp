#pragma once

#include "core/world/records.hpp"

// Links a record for a connected, non-blocking socket. Nothing is sent.
descriptor& adopt_connection(int socket, std::string_view host);

// Asks the first question, or turns a banned site away and closes the connection.
void greet_connection(descriptor& d);

// At once, past the output buffer. A send that would have to wait fails.
bool write_to_descriptor(int socket, std::string_view text);

// Sends what is pending first. A playing character stays in the world without a link, unless the game is shutting down;
// any other is discarded, unsaved. Closing twice is harmless.
void close_socket(descriptor& d);

void clear_speedwalk(descriptor& d);
