#pragma once

#include <string>

// What start-up settles, and a hot restart hands on.

constexpr int DEFAULT_PORT = 6000;

inline int game_port = DEFAULT_PORT;
// The listening socket; -1 while there is none.
inline int control_socket = -1;

// Full paths: this executable's at start-up, and that of its other name, which a hot restart runs if it exists.
inline std::string running_executable;
inline std::string copyover_target;
