#include "core/net/listener.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/host_names.hpp"
#include "support/game_test.hpp"

#include <cerrno>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

namespace {

constexpr std::string_view TURNED_AWAY = "New_descriptor: accept: Too many open files";

int lowest_free_handle()
{
    const int probe = dup(STDIN_FILENO);
    close(probe);
    return probe;
}

// Whether the server's end went away in time: the stream ends, or is reset.
bool closed_by_server(int client, int patience_milliseconds = 1000)
{
    pollfd ready{.fd = client, .events = POLLIN, .revents = 0};
    if (poll(&ready, 1, patience_milliseconds) != 1)
        return false;
    char byte;
    return recv(client, &byte, 1, MSG_DONTWAIT) == 0 || errno == ECONNRESET;
}

std::size_t times_logged(const std::string& log, std::string_view line)
{
    std::size_t count = 0;
    for (std::size_t at = log.find(line); at != log.npos; at = log.find(line, at + 1))
        ++count;
    return count;
}

class OpenFileLimit : public game_test {
protected:
    OpenFileLimit()
    {
        sockaddr_in address{};
        socklen_t size = sizeof address;
        getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    // Before the fixture's own checks, which need handles of their own.
    void TearDown() override
    {
        for (const int handle : filler)
            close(handle);
        setrlimit(RLIMIT_NOFILE, &original_limit);
        game_test::TearDown();
    }

    // Lowers the limit of open files to leave so many free; none: puts it back.
    void leave_free(std::optional<int> handles)
    {
        rlimit limit = original_limit;
        if (handles)
            limit.rlim_cur = lowest_free_handle() + *handles;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    }

    // Waits in the listener's queue, since nothing accepts in between.
    int newcomer()
    {
        const int client = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_port = htons(static_cast<std::uint16_t>(port));
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        EXPECT_EQ(::connect(client, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
        return client;
    }

    // Until nobody waits, as a pass does.
    void accept_everybody()
    {
        for (int accepted = 0; accepted < 1000 && new_descriptor(listener); ++accepted) {
        }
    }

    void fill_every_handle()
    {
        for (int handle; (handle = open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
            filler.push_back(handle);
        ASSERT_EQ(errno, EMFILE);
    }

    const rlimit original_limit = [] {
        rlimit limit{};
        getrlimit(RLIMIT_NOFILE, &limit);
        return limit;
    }();
    const int listener = init_socket(0);
    int port = 0;
    std::vector<int> filler;
};

} // namespace

TEST_F(OpenFileLimit, WithNoHandleLeftNewcomersAreClosedAtOnceAndLoggedOnceAStretch)
{
    ASSERT_TRUE(platform::open_reserve_file());
    const int early = newcomer();
    const int late = newcomer();
    leave_free(4);
    fill_every_handle();

    accept_everybody();
    EXPECT_TRUE(closed_by_server(early));
    close(filler.back()); // for the next one's own end
    filler.pop_back();
    const int later = newcomer();
    accept_everybody();
    EXPECT_TRUE(closed_by_server(late));
    EXPECT_TRUE(closed_by_server(later));
    EXPECT_EQ(times_logged(log_text(), TURNED_AWAY), 1u);

    // The reserve handle is back in its place, for the game's own files.
    ASSERT_EQ(open("/dev/null", O_RDONLY | O_CLOEXEC), -1);
    EXPECT_TRUE(platform::read_file(install_root + "/area/area.lst"));

    // Once somebody is let in again, the next stretch is logged again.
    for (const int handle : std::exchange(filler, {}))
        close(handle);
    leave_free(std::nullopt);
    const int welcome = newcomer();
    accept_everybody();
    EXPECT_FALSE(closed_by_server(welcome));
    const int unlucky = newcomer();
    leave_free(4);
    fill_every_handle();
    accept_everybody();
    EXPECT_TRUE(closed_by_server(unlucky));
    EXPECT_EQ(times_logged(log_text(), TURNED_AWAY), 2u);
}

// Out of handles, an accept fails even when nobody waits; a pass must not take that for a newcomer turned away.
TEST_F(OpenFileLimit, AtTheLimitThePassesWithNobodyAtTheDoorTurnNobodyAway)
{
    ASSERT_TRUE(platform::open_reserve_file());
    leave_free(4);
    fill_every_handle();
    accept_everybody();
    accept_everybody();
    EXPECT_EQ(times_logged(log_text(), TURNED_AWAY), 0u);

    close(filler.back()); // for the newcomer's own end
    filler.pop_back();
    const int first = newcomer();
    accept_everybody();
    EXPECT_TRUE(closed_by_server(first));
    EXPECT_EQ(times_logged(log_text(), TURNED_AWAY), 1u);
}

TEST_F(OpenFileLimit, ACrowdLeavesTheHandlesThatASaveBesideTheGameNeeds)
{
    constexpr int CROWD = 40;
    std::vector<int> crowd;
    for (int count = 0; count < CROWD; ++count)
        crowd.push_back(newcomer());
    // Room for a few of them, and the handles that they must leave.
    leave_free(24);

    // Pass after pass, and with the host lookups of those let in over and done with.
    for (int pass = 0; pass < 3; ++pass) {
        accept_everybody();
        for (const int64_t deadline = platform::monotonic_milliseconds() + 10'000;
             platform::running_host_lookups() > 0;)
            ASSERT_LT(platform::monotonic_milliseconds(), deadline);
    }
    // Those turned away were closed while they were accepted.
    int turned_away = 0;
    for (const int client : crowd)
        turned_away += closed_by_server(client, 100);
    EXPECT_GE(turned_away, CROWD - 24);
    EXPECT_LT(turned_away, CROWD);
    EXPECT_GE(times_logged(log_text(), TURNED_AWAY), 1u);
    EXPECT_LE(times_logged(log_text(), TURNED_AWAY), static_cast<std::size_t>(CROWD - turned_away));

    file_batch autosave;
    autosave.add(install_root + "/player/Ann", "saved beside the game");
    autosave.add(install_root + "/player/Bob", "and so was he");
    ASSERT_TRUE(autosave.commit_in_background());
    finish_background_saves();
    EXPECT_EQ(platform::read_file(install_root + "/player/Ann"), "saved beside the game");
    EXPECT_EQ(platform::read_file(install_root + "/player/Bob"), "and so was he");
}
