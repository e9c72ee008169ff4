/*
 * Logs 32 returning players and 8 new ones in together and checks that the returning ones get in
 * only with their own password. Player files are written before the server starts, and every login
 * is sent before any reply is read, so the logins overlap. At the end the names in the server's
 * log are compared with the expected set.
 */
#include "core/storage/files.hpp"
#include "platform/password.hpp"
#include "support/running_server.hpp"
#include "support/tcp_client.hpp"

#include <gmock/gmock.h>

#include <deque>
#include <set>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr int RETURNING = 32;
constexpr int NEW = 8;

// Two letters count in base 26: 0 gives "Crowdaa", 27 gives "Crowdbb". Names stay within a to z up
// to 675.
std::string name_of(int number)
{
    return "Crowd" + std::string(1, static_cast<char>('a' + number / 26)) + static_cast<char>('a' + number % 26);
}

// Whoever the log says has connected, from whatever host: on a loaded machine the name of the host can come too late,
// and the address stands in for it.
std::set<std::string> connected_names(const std::string& log)
{
    std::set<std::string> names;
    for (std::size_t end = log.find(" has connected.\n"); end != log.npos;
         end = log.find(" has connected.\n", end + 1)) {
        const std::size_t at = log.rfind('@', end);
        // With no blank or line break before the name, find_last_of gives npos and the + 1 wraps
        // it to 0, the start of the log.
        const std::size_t name_start = log.find_last_of(" \n", at) + 1;
        names.insert(log.substr(name_start, at - name_start));
    }
    return names;
}

} // namespace

TEST(ThreadsLogin, ACrowdAtOnceGetsInExactlyByItsPasswords)
{
    running_server server{copy_fixture_world};
    const std::string hash = *platform::hash_password("sesame");
    for (int number = 0; number < RETURNING; ++number)
        ASSERT_TRUE(
            replace_file(server.folder() + "/player/" + name_of(number),
                         "#PLAYER\nName " + name_of(number) + "~\nVers 6\nLevl 5\nPass " + hash + "~\nEnd\n#END\n"));
    server.start();

    // Every other one has it wrong; all send their whole login at once.
    std::deque<tcp_client> crowd;
    std::set<std::string> expected;
    for (int number = 0; number < RETURNING + NEW; ++number) {
        const std::string name = name_of(number);
        const bool right = number % 2 == 0;
        // Numbers 32 to 39 have no player file, so they confirm the name and type the password
        // twice. They stop at the race question and are not expected in the log as connected.
        if (number >= RETURNING)
            crowd.emplace_back(server.port()).send("n\n" + name + "\ny\nsesame\nsesame\n");
        else
            crowd.emplace_back(server.port()).send("n\n" + name + '\n' + (right ? "sesame" : "Sesame") + "\n \n");
        if (number < RETURNING && right)
            expected.insert(name);
    }

    for (int number = 0; number < RETURNING + NEW; ++number) {
        tcp_client& client = crowd[number];
        if (number >= RETURNING)
            EXPECT_THAT(client.read_until("What is your race"), HasSubstr("Please retype password: "));
        else if (number % 2 == 0)
            client.read_until("falls from the sky");
        else
            EXPECT_THAT(client.read_until_closed(), AllOf(HasSubstr("Wrong password."), Not(HasSubstr("message"))));
    }
    // Each client has been read up to its outcome by now, so the log is not compared while logins
    // are still under way.
    EXPECT_EQ(connected_names(server.log()), expected);
    EXPECT_THAT(server.log(), AllOf(Not(HasSubstr("BUG")), Not(HasSubstr("ThreadSanitizer"))));
}
