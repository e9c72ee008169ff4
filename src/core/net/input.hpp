#pragma once

#include "core/world/records.hpp"

#include <optional>
#include <string>

// False when the connection has to be closed.
bool read_from_descriptor(descriptor& d);

// Fills an empty `command_line` with the next speedwalk step or, without one, the next whole line that was typed.
void assemble_input_line(descriptor& d);

// What `assemble_input_line` will take next from the input, after any line already in `command_line`: a whole line
// that is waiting, unless it is too long or a speedwalk comes first.
std::optional<std::string> waiting_line(const descriptor& d);

// The next line is a password.
bool awaits_password(const descriptor& d);
