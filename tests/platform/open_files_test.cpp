#include "platform/process.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <semaphore>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>

namespace {

bool is_open(int handle)
{
    return ::fcntl(handle, F_GETFD) != -1;
}

// True when the other end of the pair was closed for good: its peer reads the end at once.
bool peer_sees_end(int peer)
{
    pollfd ready{.fd = peer, .events = POLLIN, .revents = 0};
    char byte;
    return ::poll(&ready, 1, 1000) == 1 && ::read(peer, &byte, 1) == 0;
}

} // namespace

// A thread beside the game that keeps its own open files holds none of the game's sockets, not even one that stands
// for a standard stream: a connection that the game closes ends for its peer at once, while the thread still lives.
// What the game opens after is not the thread's either, and the standard error stream stays open for its reports.
TEST(OpenFiles, AThreadBesideTheGameHoldsNoneOfTheGamesSockets)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "threads share the table of open files under the thread sanitizer";
#endif
    int connection[2];
    int input[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, connection), 0);
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, input), 0);
    const int saved_input = ::dup(0);
    ASSERT_GE(saved_input, 0);
    ASSERT_EQ(::dup2(input[0], 0), 0);
    ::close(input[0]);

    std::binary_semaphore parted{0};
    std::binary_semaphore opened{0};
    bool saw_connection = true;
    bool saw_input = true;
    bool saw_error_stream = false;
    bool saw_later_file = true;
    int later_file = -1;
    std::thread beside{[&] {
        platform::keep_own_open_files();
        saw_connection = is_open(connection[0]);
        saw_input = is_open(0);
        saw_error_stream = is_open(2);
        parted.release();
        opened.acquire();
        saw_later_file = is_open(later_file);
    }};

    parted.acquire();
    ::close(connection[0]);
    ::close(0);
    EXPECT_TRUE(peer_sees_end(connection[1]));
    EXPECT_TRUE(peer_sees_end(input[1]));
    // No assertion may leave before the join, or the thread would be destroyed while it waits.
    EXPECT_EQ(::dup2(saved_input, 0), 0);
    ::close(saved_input);
    later_file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(later_file, 0);
    opened.release();
    beside.join();

    EXPECT_FALSE(saw_connection);
    EXPECT_FALSE(saw_input);
    EXPECT_TRUE(saw_error_stream);
    EXPECT_FALSE(saw_later_file);
    for (const int handle : {connection[1], input[1], later_file})
        ::close(handle);
}
