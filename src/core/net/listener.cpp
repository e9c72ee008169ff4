#include "core/net/listener.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/host_names.hpp"
#include "platform/process.hpp"
#include "platform/sockets.hpp"

#include <cerrno>
#include <vector>

namespace {

// With a pulse of waiting to be accepted, and another before the next look, this makes two seconds at most.
constexpr int64_t LOOKUP_PATIENCE_MILLISECONDS = 1500;

// A connection that waits for its host's name, which the ban test needs.
struct arrival {
    int socket;
    std::string dotted_address;
    platform::host_lookup lookup;
    int64_t deadline;
};

std::vector<arrival> arrivals;

// Handles that no connection may take, so that a crowd at the limit of open files leaves what saving needs. The game's
// own files borrow the reserve handle and are opened one at a time; the writer beside the game opens its files one at a
// time without it; a hot restart's successor needs a few at once while it starts. Sixteen leaves room to spare. Each
// host lookup that is still running may hold a socket, so it counts on top.
constexpr long HANDLES_KEPT_FROM_CONNECTIONS = 16;

// Logged once for each stretch of newcomers turned away, not once for each of them.
bool turning_away = false;

void note_turned_away()
{
    if (!turning_away)
        log_system_error("New_descriptor: accept");
    turning_away = true;
}

// A new socket takes the lowest free number, so one that lands among the kept handles means that all below are taken.
bool leaves_too_few_handles(int socket)
{
    const std::optional<long> limit = platform::open_file_limit();
    return limit && socket >= *limit - HANDLES_KEPT_FROM_CONNECTIONS - platform::running_host_lookups();
}

// At the limit a newcomer cannot even be accepted, and would wait in the system's queue. The reserve handle makes room
// to take it off the queue and close it.
bool turn_away_without_a_handle(int listener)
{
    note_turned_away();
    platform::close_reserve_file();
    const int socket = platform::accept_connection(listener);
    if (socket != platform::NO_SOCKET)
        platform::close_socket(socket);
    platform::open_reserve_file();
    return socket != platform::NO_SOCKET;
}

void require(bool succeeded, std::string_view step)
{
    if (succeeded)
        return;
    log_system_error(step);
    std::exit(1);
}

void start_host_lookup(int socket, std::uint32_t address)
{
    const std::string dotted =
        format_text("%d.%d.%d.%d", address >> 24, address >> 16 & 0xFF, address >> 8 & 0xFF, address & 0xFF);
    log_format("Sock.sinaddr:  %s", dotted);
    arrivals.push_back({socket, dotted, platform::host_lookup{address},
                        platform::monotonic_milliseconds() + LOOKUP_PATIENCE_MILLISECONDS});
}

bool try_to_admit(const arrival& newcomer)
{
    if (!newcomer.lookup.finished() && platform::monotonic_milliseconds() < newcomer.deadline)
        return false;

    const std::string name = newcomer.lookup.name();
    greet_connection(adopt_connection(newcomer.socket, name.empty() ? newcomer.dotted_address : name));
    return true;
}

} // namespace

int init_socket(int port)
{
    const int socket = platform::create_socket();
    require(socket != platform::NO_SOCKET, "Init_socket: socket");
    require(platform::allow_address_reuse(socket), "Init_socket: SO_REUSEADDR");
    require(platform::disable_lingering(socket), "Init_socket: SO_DONTLINGER");
    require(platform::bind_to_port(socket, port), "Init socket: bind");
    require(platform::start_listening(socket), "Init socket: listen");
    return socket;
}

bool new_descriptor(int listener)
{
    // A turn-away that another thread's handle kept from taking the reserve back tries again here.
    platform::open_reserve_file();
    const int socket = platform::accept_connection(listener);
    if (socket == platform::NO_SOCKET) {
        if (platform::ran_out_of_handles())
            return turn_away_without_a_handle(listener);
        if (!platform::would_have_blocked())
            log_system_error("New_descriptor: accept");
        return false;
    }
    if (leaves_too_few_handles(socket)) {
        platform::close_socket(socket);
        errno = EMFILE;
        note_turned_away();
        return true;
    }
    turning_away = false;

    if (!platform::make_non_blocking(socket)) {
        log_system_error("New_descriptor: fcntl: FNDELAY");
        platform::close_socket(socket);
    } else if (const auto address = platform::peer_address(socket)) {
        start_host_lookup(socket, *address);
    } else {
        log_system_error("New_descriptor: getpeername");
        greet_connection(adopt_connection(socket, "(unknown)"));
    }
    return true;
}

void admit_arrivals()
{
    std::erase_if(arrivals, try_to_admit);
}
