#include "platform/process.hpp"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <semaphore>
#include <string_view>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/wait.h>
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

// The number of handles that the process's table holds now, as the system reports it; -1 when it cannot be read.
long handle_table_size()
{
    const int status = ::open("/proc/self/status", O_RDONLY | O_CLOEXEC);
    if (status < 0)
        return -1;
    std::array<char, 8192> text{};
    const ssize_t length = ::read(status, text.data(), text.size());
    ::close(status);
    const std::string_view content{text.data(), static_cast<std::size_t>(std::max<ssize_t>(length, 0))};
    constexpr std::string_view FIELD = "FDSize:";
    const std::size_t at = content.find(FIELD);
    return at == content.npos ? -1 : std::strtol(content.data() + at + FIELD.size(), nullptr, 10);
}

} // namespace

// A thread beside the game that keeps its own open files holds none of the game's sockets: a connection that the game
// closes ends for its peer at once, while the thread still lives. What the game opens after is not the thread's either,
// and the standard error stream stays open for its reports.
TEST(OpenFiles, AThreadBesideTheGameHoldsNoneOfTheGamesSockets)
{
#ifdef __SANITIZE_THREAD__
    GTEST_SKIP() << "threads share the table of open files under the thread sanitizer";
#endif
    int connection[2];
    ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM, 0, connection), 0);

    std::binary_semaphore parted{0};
    std::binary_semaphore opened{0};
    bool saw_connection = true;
    bool saw_error_stream = false;
    bool saw_later_file = true;
    int later_file = -1;
    std::thread beside{[&] {
        platform::keep_own_open_files();
        saw_connection = is_open(connection[0]);
        saw_error_stream = is_open(STDERR_FILENO);
        parted.release();
        opened.acquire();
        saw_later_file = is_open(later_file);
    }};

    // Checks that fail here must not leave before the thread is joined.
    parted.acquire();
    ::close(connection[0]);
    EXPECT_TRUE(peer_sees_end(connection[1]));
    later_file = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
    EXPECT_GE(later_file, 0);
    opened.release();
    beside.join();

    EXPECT_FALSE(saw_connection);
    EXPECT_TRUE(saw_error_stream);
    EXPECT_FALSE(saw_later_file);
    for (const int handle : {connection[1], later_file})
        ::close(handle);
}

// A game started with its standard streams closed gets the null device on them, so that no connection takes the
// number of the stream that the log is written to.
TEST(OpenFiles, ClosedStandardStreamsGetTheNullDeviceBeforeAnyConnection)
{
    struct stat null_device {};
    ASSERT_EQ(::stat("/dev/null", &null_device), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        ::close_range(STDIN_FILENO, STDERR_FILENO, 0);
        platform::open_missing_standard_streams();
        int connection[2];
        bool right = ::socketpair(AF_UNIX, SOCK_STREAM, 0, connection) == 0 && connection[0] > STDERR_FILENO;
        for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
            struct stat status {};
            right = right && ::fstat(stream, &status) == 0 && S_ISCHR(status.st_mode) &&
                    status.st_rdev == null_device.st_rdev;
        }
        ::_exit(right ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
}

// The table of handles is made its full size at once, and that leaves no handle open: the next one is still the lowest
// free. A child starts with a table only as large as its open handles need, whatever the tests before it opened.
TEST(OpenFiles, RaisingTheLimitGrowsTheTableAtOnceAndLeavesTheNextHandleTheLowestFreeNumber)
{
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int before = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(before);
        platform::raise_open_file_limit();
        const int after = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
        ::close(after);
        const long reserved = std::min(platform::open_file_limit().value_or(0), 65536L);
        ::_exit((before >= 0 && after == before ? 0 : 1) | (is_open(static_cast<int>(reserved - 1)) ? 2 : 0) |
                (handle_table_size() >= reserved ? 0 : 4));
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: not the lowest free number, 2: a handle left open, 4: the table is small";
}
