#pragma once

#include <string>

struct listener {
    int socket;
    int port;
};

listener listen_on_free_port();

// The server's own socket would listen on every interface, with an immortal whose password is no secret. So it is
// handed one on loopback, as if by a hot restart that carried nobody over.
void become_server(const std::string& executable, const std::string& game_folder, listener door);
