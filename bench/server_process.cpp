/*
 * Binds a loopback socket to a port the kernel picks, then turns the current process into the
 * server, handing it that listening socket by number.
 */
#include "server_process.hpp"

#include "basics.hpp"
#include "platform/sockets.hpp"
#include "platform/successor.hpp"

#include <fcntl.h>
#include <netinet/in.h>
#include <unistd.h>

listener listen_on_free_port()
{
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    const int socket = platform::create_socket();
    // The initializer leaves the port at 0, which asks for a free one; getsockname then writes the
    // chosen port back into address.
    require(bind(socket, reinterpret_cast<sockaddr*>(&address), size) == 0 && platform::start_listening(socket) &&
                getsockname(socket, reinterpret_cast<sockaddr*>(&address), &size) == 0,
            "cannot listen on loopback");
    return {socket, ntohs(address.sin_port)};
}

void become_server(const std::string& executable, const std::string& game_folder, listener door)
{
    const int log = open((game_folder + "/server.log").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
    // The copies made by dup2 don't inherit O_CLOEXEC, so they outlive an exec while log itself
    // closes.
    dup2(log, STDOUT_FILENO);
    dup2(log, STDERR_FILENO);
    setenv("VESKARD_ROOT", game_folder.c_str(), 1);
    platform::become_successor(
        executable, {"veskard", std::to_string(door.port), "copyover", std::to_string(door.socket)}, {door.socket});
}
