#pragma once

#include <cstddef>

// The least that any server must do: once a pulse it polls its sockets, reads those that have input, and writes a reply
// of the given size to each of them.
[[noreturn]] void serve_floor(int listener, std::size_t reply_size);
