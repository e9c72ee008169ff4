#pragma once

#include <string>
#include <string_view>

// A player's end of a connection over loopback. Whatever waits gives up, and fails the test, after PATIENCE_SECONDS.
class tcp_client {
public:
    static constexpr int PATIENCE_SECONDS = 60;

    explicit tcp_client(int port);
    ~tcp_client();
    tcp_client(const tcp_client&) = delete;
    tcp_client& operator=(const tcp_client&) = delete;

    // False when the server has closed the connection.
    bool send(std::string_view bytes);

    // Takes what has arrived up to and including the mark; the rest is left for the next call.
    std::string read_until(std::string_view mark);
    // Sends the line with its line end, then read_until.
    std::string ask(std::string_view line, std::string_view mark);
    std::string read_until_closed();

    // Hangs up with a reset instead of an orderly end.
    void reset();

private:
    // False at the end of the stream.
    bool receive();

    int socket_;
    std::string unread_;
};
