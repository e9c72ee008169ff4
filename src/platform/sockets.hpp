#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

struct pollfd;

// IPv4 stream sockets. None survives a replacement of the process unless it is handed over. A failed operation leaves
// its reason in errno.
namespace platform {

constexpr int NO_SOCKET = -1;

// The steps of opening a listening socket; all but the first answer whether they worked.
int create_socket();
bool allow_address_reuse(int socket);
bool disable_lingering(int socket);
bool bind_to_port(int socket, int port);
bool start_listening(int socket);
// How many connections the system holds for the listener before it refuses more.
int listen_backlog();

int accept_connection(int listener);
bool make_non_blocking(int socket);
// The most significant byte is the first of the dotted form.
std::optional<std::uint32_t> peer_address(int socket);
void close_socket(int socket);

// The number of bytes moved, or -1. Receiving 0 is the end of the stream.
std::ptrdiff_t receive_bytes(int socket, std::span<char> buffer);
std::ptrdiff_t send_bytes(int socket, std::string_view bytes);

// Whether the last failure only meant that the operation would have had to wait.
bool would_have_blocked();
// Whether the last failure was for want of a free handle, in this process or in the whole system.
bool ran_out_of_handles();

struct readiness {
    bool readable = false;
    bool writable = false;
    bool broken = false;
};

// Any number of sockets, asked at once what they are ready for.
class readiness_set {
public:
    readiness_set();
    ~readiness_set();

    void clear();
    void add(int socket);
    // Never waits.
    bool update();
    // In the order added.
    readiness operator[](std::size_t index) const { return answers_[index]; }

private:
    std::vector<pollfd> sockets_;
    std::vector<readiness> answers_; // of the last update, read out once
};

} // namespace platform
