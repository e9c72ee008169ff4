#include "platform/successor.hpp"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace platform {

void become_successor(const std::string& executable, std::vector<std::string> arguments,
                      const std::vector<int>& sockets)
{
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    // Every handle is opened to close here, unless told otherwise.
    for (const int socket : sockets)
        ::fcntl(socket, F_SETFD, 0);
    ::execv(executable.c_str(), argv.data());

    const int reason = errno;
    for (const int socket : sockets)
        ::fcntl(socket, F_SETFD, FD_CLOEXEC);
    errno = reason;
}

} // namespace platform
