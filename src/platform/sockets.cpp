#include "platform/sockets.hpp"

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace platform {
namespace {

bool set_option(int socket, int level, int name, const auto& value)
{
    return ::setsockopt(socket, level, name, &value, sizeof value) == 0;
}

auto repeat_if_interrupted(auto operation)
{
    auto result = operation();
    while (result < 0 && errno == EINTR)
        result = operation();
    return result;
}

// Asking costs far less than an accept that finds nobody: the system builds the new socket and its file before it looks
// at the queue, and tears them down again, which in the game's pass took some 50 microseconds each time.
bool nobody_waits(int listener)
{
    pollfd asked{.fd = listener, .events = POLLIN, .revents = 0};
    return repeat_if_interrupted([&] { return ::poll(&asked, 1, 0); }) == 0;
}

} // namespace

int create_socket()
{
    return ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
}

bool allow_address_reuse(int socket)
{
    return set_option(socket, SOL_SOCKET, SO_REUSEADDR, 1);
}

bool disable_lingering(int socket)
{
    return set_option(socket, SOL_SOCKET, SO_LINGER, linger{.l_onoff = 0, .l_linger = 0});
}

bool bind_to_port(int socket, int port)
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_ANY);
    return ::bind(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
}

bool start_listening(int socket)
{
    return make_non_blocking(socket) && ::listen(socket, listen_backlog()) == 0;
}

int listen_backlog()
{
    return SOMAXCONN;
}

int accept_connection(int listener)
{
    if (nobody_waits(listener)) {
        errno = EAGAIN;
        return NO_SOCKET;
    }
    const int socket = repeat_if_interrupted([&] { return ::accept4(listener, nullptr, nullptr, SOCK_CLOEXEC); });
    // The game gathers its output itself, so the last block of a long answer need not wait for more.
    if (socket != NO_SOCKET)
        set_option(socket, IPPROTO_TCP, TCP_NODELAY, 1);
    return socket;
}

bool make_non_blocking(int socket)
{
    const int status = ::fcntl(socket, F_GETFL);
    return status >= 0 && ::fcntl(socket, F_SETFL, status | O_NONBLOCK) == 0;
}

std::optional<std::uint32_t> peer_address(int socket)
{
    sockaddr_in address{};
    socklen_t size = sizeof address;
    if (::getpeername(socket, reinterpret_cast<sockaddr*>(&address), &size) != 0)
        return std::nullopt;
    return ntohl(address.sin_addr.s_addr);
}

void close_socket(int socket)
{
    ::close(socket);
}

// Straight to the system rather than through the C library's recv and send: in a process with threads those are
// points where a thread may be cancelled, and pay for it with two atomic operations on every call. No thread of the
// game is ever cancelled, and these calls come a thousand times and more a pass. A system without these two call
// numbers goes through the library.
#if defined(SYS_recvfrom) && defined(SYS_sendto)
std::ptrdiff_t receive_bytes(int socket, std::span<char> buffer)
{
    return repeat_if_interrupted(
        [&] { return ::syscall(SYS_recvfrom, socket, buffer.data(), buffer.size(), 0, nullptr, nullptr); });
}

std::ptrdiff_t send_bytes(int socket, std::string_view bytes)
{
    return repeat_if_interrupted(
        [&] { return ::syscall(SYS_sendto, socket, bytes.data(), bytes.size(), MSG_NOSIGNAL, nullptr, 0); });
}
#else
std::ptrdiff_t receive_bytes(int socket, std::span<char> buffer)
{
    return repeat_if_interrupted([&] { return ::recv(socket, buffer.data(), buffer.size(), 0); });
}

std::ptrdiff_t send_bytes(int socket, std::string_view bytes)
{
    return repeat_if_interrupted([&] { return ::send(socket, bytes.data(), bytes.size(), MSG_NOSIGNAL); });
}
#endif

bool would_have_blocked()
{
    return errno == EAGAIN;
}

bool ran_out_of_handles()
{
    return errno == EMFILE || errno == ENFILE;
}

readiness_set::readiness_set() = default;
readiness_set::~readiness_set() = default;

void readiness_set::clear()
{
    sockets_.clear();
    answers_.clear();
}

void readiness_set::add(int socket)
{
    sockets_.push_back({.fd = socket, .events = POLLIN | POLLOUT | POLLPRI, .revents = 0});
    answers_.emplace_back();
}

bool readiness_set::update()
{
    const bool answered = repeat_if_interrupted([&] { return ::poll(sockets_.data(), sockets_.size(), 0); }) >= 0;
    for (std::size_t index = 0; index < sockets_.size(); ++index) {
        const int events = sockets_[index].revents;
        answers_[index] = {.readable = (events & (POLLIN | POLLHUP)) != 0,
                           .writable = (events & POLLOUT) != 0,
                           .broken = (events & (POLLERR | POLLNVAL | POLLPRI)) != 0};
    }
    return answered;
}

} // namespace platform
