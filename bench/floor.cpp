/*
 * Acts as a bare server for comparison: a loop on a fixed beat that accepts, reads and replies
 * without looking at what was sent.
 */
#include "floor.hpp"

#include "basics.hpp"
#include "platform/clock.hpp"
#include "platform/sockets.hpp"

#include <array>

void serve_floor(int listener, std::size_t reply_size)
{
    const std::string reply(reply_size, 'x');
    std::array<char, 1024> input;
    std::vector<int> sockets;
    platform::readiness_set readiness;

    // The next pulse is set from the last planned one and not from the clock, so a pass of 30 ms
    // is followed by one at 250 ms, not at 280.
    for (std::int64_t pulse_start = platform::monotonic_milliseconds();; platform::sleep_until(pulse_start += PULSE)) {
        for (int socket; (socket = platform::accept_connection(listener)) != platform::NO_SOCKET;) {
            sockets.push_back(socket);
            // Added in step with `sockets`, so that one index serves both.
            readiness.add(socket);
        }

        readiness.update();
        for (std::size_t index = 0; index < sockets.size(); ++index)
            if (readiness[index].readable)
                platform::receive_bytes(sockets[index], input);
        for (std::size_t index = 0; index < sockets.size(); ++index)
            if (readiness[index].readable)
                platform::send_bytes(sockets[index], reply);
    }
}
