/*
 * Plays the client's side of a TCP connection with blocking calls that time out. receive is the
 * one place that reads the socket; it appends to unread_, from which read_until cuts text up to a
 * mark and read_until_closed takes everything. ask sends a line and then reads up to a mark.
 */
#include "support/tcp_client.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>
#include <utility>

tcp_client::tcp_client(int port) : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
{
    const timeval patience{.tv_sec = PATIENCE_SECONDS};
    setsockopt(socket_, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
    setsockopt(socket_, SOL_SOCKET, SO_SNDTIMEO, &patience, sizeof patience);

    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(static_cast<std::uint16_t>(port));
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
        ADD_FAILURE() << "cannot connect to port " << port;
}

tcp_client::~tcp_client()
{
    close(socket_);
}

bool tcp_client::send(std::string_view bytes)
{
    // MSG_NOSIGNAL turns a write to a closed connection into an error instead of a fatal SIGPIPE.
    // A partial send also answers false.
    return ::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL) == std::ssize(bytes);
}

bool tcp_client::receive()
{
    char block[16384];
    const ssize_t count = recv(socket_, block, sizeof block, 0);
    // EAGAIN on this blocking socket means that the receive timeout ran out.
    if (count < 0 && errno == EAGAIN) {
        ADD_FAILURE() << "the server has gone silent";
        // So that the test's later reads do not wait as long again.
        shutdown(socket_, SHUT_RDWR);
    }
    if (count > 0)
        unread_.append(block, count);
    return count > 0;
}

std::string tcp_client::read_until(std::string_view mark)
{
    std::size_t at;
    // The whole buffer is searched each time, so a mark split between two blocks is found. With
    // "ab> cd" unread and the mark "> ", "ab> " is returned and "cd" stays.
    while ((at = unread_.find(mark)) == unread_.npos) {
        if (!receive()) {
            ADD_FAILURE() << '"' << mark << "\" never came, only:\n" << unread_;
            return std::exchange(unread_, "");
        }
    }
    const std::string text = unread_.substr(0, at + mark.size());
    unread_.erase(0, text.size());
    return text;
}

std::string tcp_client::ask(std::string_view line, std::string_view mark)
{
    send(std::string{line} + "\r\n");
    return read_until(mark);
}

std::string tcp_client::read_until_closed()
{
    // The result starts with whatever earlier reads left in unread_.
    while (receive()) {
    }
    return std::exchange(unread_, "");
}

void tcp_client::reset()
{
    // Lingering for zero seconds makes close send a reset and discard unsent data.
    const linger at_once{.l_onoff = 1, .l_linger = 0};
    setsockopt(socket_, SOL_SOCKET, SO_LINGER, &at_once, sizeof at_once);
    // The -1 keeps the destructor from closing a descriptor number that may have been reused.
    close(std::exchange(socket_, -1));
}
