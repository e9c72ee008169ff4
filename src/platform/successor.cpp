#include "platform/successor.hpp"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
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

void close_beside(std::vector<int> handles)
{
    // The last to close a file pays for it, so the process beside waits until this one has let go of them all: it
    // reads the end of a pipe whose other end goes last here.
    int let_go[2];
    if (handles.empty() || ::pipe2(let_go, O_CLOEXEC) != 0) {
        for (const int handle : handles)
            ::close(handle);
        return;
    }
    // Sorted here: after the fork of a process with threads, the child may make only the simplest calls.
    handles.push_back(let_go[0]);
    std::ranges::sort(handles);
    sigset_t all;
    sigset_t before;
    sigfillset(&all);
    pthread_sigmask(SIG_SETMASK, &all, &before);
    const pid_t middle = ::fork();
    if (middle == 0) {
        // The middle process ends at once, so that nobody has to wait for the one that does the closing.
        if (::fork() == 0) {
            unsigned int next = 0;
            for (const int handle : handles) {
                if (static_cast<unsigned int>(handle) > next)
                    ::close_range(next, handle - 1, 0);
                next = handle + 1;
            }
            ::close_range(next, ~0u, 0);
            char ignored;
            while (::read(let_go[0], &ignored, 1) < 0 && errno == EINTR) {
            }
            for (const int handle : handles)
                ::close(handle);
        }
        ::_exit(0);
    }
    pthread_sigmask(SIG_SETMASK, &before, nullptr);
    while (middle > 0 && ::waitpid(middle, nullptr, 0) < 0 && errno == EINTR) {
    }
    for (const int handle : handles)
        ::close(handle);
    ::close(let_go[1]);
}

} // namespace platform
