#pragma once

#include "core/world/records.hpp"

// False when the connection has to be closed.
bool read_from_descriptor(descriptor& d);

// Fills an empty `command_line` with the next speedwalk step or, without one, the next whole line that was typed.
void assemble_input_line(descriptor& d);

// The next line is a password.
bool awaits_password(const descriptor& d);
