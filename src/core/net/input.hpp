#pragma once

#include "core/world/records.hpp"

#include <optional>
#include <string>
#include <vector>

// False when the connection has to be closed.
bool read_from_descriptor(descriptor& d);

// Fills an empty `command_line` with the next speedwalk step or, without one, the next whole line that was typed.
void assemble_input_line(descriptor& d);

// What `assemble_input_line` will take from the input in the passes to come, after any line already in
// `command_line`: the whole lines that are waiting, at most `most` of them, up to one that is too long. None when a
// speedwalk comes first.
std::vector<std::string> waiting_lines(const descriptor& d, std::size_t most);

// The next line is a password.
bool awaits_password(const descriptor& d);
