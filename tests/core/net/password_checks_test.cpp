#include "core/net/connection.hpp"
#include "core/net/password_checks.hpp"
#include "platform/clock.hpp"
#include "platform/password.hpp"
#include "server/game_loop.hpp"
#include "support/game_test.hpp"

#include <chrono>
#include <crypt.h>
#include <ctime>
#include <map>
#include <set>
#include <thread>

namespace {

// A method that costs a fraction of the default one.
std::string cheap_hash(const char* password)
{
    return crypt(password, "$5$rounds=1000$cheap");
}

std::int64_t cpu_nanoseconds(clockid_t clock)
{
    timespec now{};
    clock_gettime(clock, &now);
    return now.tv_sec * 1'000'000'000LL + now.tv_nsec;
}

} // namespace

TEST(ThreadsPasswordPool, EachAnswerBelongsToItsTask)
{
    const std::string slow = *platform::hash_password("secret");
    const std::string quick = cheap_hash("secret");
    const struct {
        platform::password_task task;
        bool matched;
        const char* hash_of; // none when no hash comes back
    } rows[] = {
        {{"secret", slow}, true, nullptr},
        {{"Secret", slow}, false, nullptr},
        {{"secret", quick}, true, nullptr},
        {{"secret", "secret"}, true, "secret"}, // clear text is hashed once it has matched
        {{"secre", "secret"}, false, nullptr},
        {{"fresh", std::nullopt}, true, "fresh"},
        {{"secret", quick, "newer"}, true, "newer"},
        {{"wrong", quick, "newer"}, false, nullptr},
    };

    platform::password_pool threads;
    constexpr int ROUNDS = 6;
    for (int round = 0; round < ROUNDS; ++round)
        for (std::size_t row = 0; row < std::size(rows); ++row)
            threads.hand_over(round * std::size(rows) + row, rows[row].task);
    threads.wait_until_idle();

    std::map<platform::password_ticket, platform::password_answer> answers;
    for (auto& [ticket, answer] : threads.take_answers())
        EXPECT_TRUE(answers.emplace(ticket, std::move(answer)).second) << "answered twice: " << ticket;
    ASSERT_EQ(answers.size(), ROUNDS * std::size(rows));
    for (const auto& [ticket, answer] : answers) {
        const auto& row = rows[ticket % std::size(rows)];
        EXPECT_EQ(answer.matched, row.matched) << "row " << ticket % std::size(rows);
        ASSERT_EQ(answer.hash.has_value(), row.hash_of != nullptr) << "row " << ticket % std::size(rows);
        if (row.hash_of) {
            EXPECT_TRUE(platform::password_matches(row.hash_of, *answer.hash)) << "row " << ticket % std::size(rows);
        }
    }
    EXPECT_TRUE(threads.take_answers().empty());
}

TEST(ThreadsPasswordPool, AWithdrawnTaskIsNeverAnsweredAndEveryOtherIs)
{
    // By the default method, so that the last of them still wait while they are withdrawn.
    const platform::password_task slow{"secret", *platform::hash_password("secret")};
    constexpr platform::password_ticket TASKS = 64;
    platform::password_pool threads;
    for (platform::password_ticket ticket = 0; ticket < TASKS; ++ticket)
        threads.hand_over(ticket, slow);

    // From the back, while the threads take from the front.
    std::set<platform::password_ticket> withdrawn;
    for (platform::password_ticket ticket = TASKS; ticket-- > 0;)
        if (threads.withdraw(ticket))
            withdrawn.insert(ticket);
    threads.wait_until_idle();

    std::set<platform::password_ticket> answered;
    for (const auto& [ticket, answer] : threads.take_answers()) {
        EXPECT_TRUE(answer.matched);
        EXPECT_TRUE(answered.insert(ticket).second) << "answered twice: " << ticket;
        EXPECT_FALSE(withdrawn.contains(ticket)) << "withdrawn and answered: " << ticket;
    }
    EXPECT_EQ(answered.size() + withdrawn.size(), TASKS);
    EXPECT_GE(withdrawn.size(), TASKS / 2);
    EXPECT_FALSE(threads.withdraw(*answered.begin()));
}

class ThreadsPasswords : public game_test {
protected:
    descriptor& at_password_prompt(std::string_view name, const std::string& hash)
    {
        write_game_file("player/" + std::string{name},
                        format_text("#PLAYER\nName %s~\nVers 6\nLevl 5\nPass %s~\nEnd\n#END\n", name, hash));
        descriptor& d = connect();
        type(d, "n");
        EXPECT_THAT(type(d, name), HasSubstr("Password: "));
        return d;
    }

    // As the pass hands it over, without waiting for the answer.
    void hand_in(descriptor& d, std::string_view password)
    {
        d.command_line = password;
        dispatch_line(d);
    }
};

TEST_F(ThreadsPasswords, AQuickAnswerWaitsForTheSlowOnesAskedBeforeIt)
{
    hold_password_answers(false);
    descriptor& ann = at_password_prompt("Ann", *platform::hash_password("secret"));
    descriptor& bob = at_password_prompt("Bob", cheap_hash("secret"));
    hand_in(ann, "secret");
    hand_in(bob, "secret");

    const auto is_in = [](const descriptor& d) { return d.connected == CONN_READ_MOTD; };
    for (const int64_t deadline = platform::monotonic_milliseconds() + 10'000; !is_in(ann) || !is_in(bob);) {
        ASSERT_LT(platform::monotonic_milliseconds(), deadline);
        take_password_answers();
        ASSERT_TRUE(is_in(ann) || !is_in(bob)) << "Bob was let in before Ann";
    }
    EXPECT_THAT(heard(bob), HasSubstr("The message of the day."));
}

TEST_F(ThreadsPasswords, AnAnswerForAClosedConnectionIsDropped)
{
    const std::string hash = cheap_hash("secret");
    descriptor& ann = at_password_prompt("Ann", hash);
    descriptor& bob = at_password_prompt("Bob", hash);
    hand_in(ann, "secret");
    hand_in(bob, "wrong");
    close_socket(ann);

    // Its record may be taken up again by the next connection, which the answer must not reach.
    run_game_pass();
    descriptor& cid = connect();
    wait_for_password_answers();
    EXPECT_THAT(heard(bob), HasSubstr("Wrong password."));
    EXPECT_FALSE(bob.valid);
    EXPECT_THAT(heard(cid), Not(HasSubstr("message of the day")));
    EXPECT_EQ(cid.connected, CONN_ASK_ANSI);
    EXPECT_THAT(log_text(), Not(HasSubstr("Ann@")));
}

TEST_F(ThreadsPasswords, AHashFinishedAfterItsClosedConnectionLeftTheQueueIsThrownAway)
{
    hold_password_answers(false);
    descriptor& ann = at_password_prompt("Ann", *platform::hash_password("secret"));
    descriptor& bob = at_password_prompt("Bob", cheap_hash("secret"));
    hand_in(ann, "secret");
    std::this_thread::sleep_for(std::chrono::milliseconds(5)); // for a thread to take up Ann's slow hash
    close_socket(ann);
    hand_in(bob, "secret");

    // Bob's quick answer lets Ann's question leave the queue while her hash is still being worked out.
    for (const int64_t deadline = platform::monotonic_milliseconds() + 10'000; bob.connected != CONN_READ_MOTD;) {
        ASSERT_LT(platform::monotonic_milliseconds(), deadline);
        take_password_answers();
    }
    // Her answer comes in with the next one asked, and reaches nobody.
    descriptor& cid = at_password_prompt("Cid", cheap_hash("secret"));
    hand_in(cid, "wrong");
    wait_for_password_answers();
    EXPECT_THAT(heard(cid), HasSubstr("Wrong password."));
    EXPECT_THAT(log_text(), Not(HasSubstr("Ann@")));
}

TEST_F(ThreadsPasswords, AConnectionTakesNoLineWhileItsPasswordIsOut)
{
    descriptor& ann = at_password_prompt("Ann", cheap_hash("secret"));
    ann.inbuf = "secret\n \n";
    pulses(3);
    EXPECT_EQ(ann.connected, CONN_ASK_PASSWORD);
    EXPECT_EQ(ann.inbuf, " \n");

    pulses(1);
    EXPECT_EQ(ann.connected, CONN_PLAYING);
}

// Whether the passwords were taken as lines or were still waiting behind the names, sent along with them.
TEST_F(ThreadsPasswords, ACrowdThatHangsUpAfterItsPasswordsCostsNoHashesAndHoldsUpNobody)
{
    const std::string hash = *platform::hash_password("secret");
    const std::int64_t one_hash_started = cpu_nanoseconds(CLOCK_THREAD_CPUTIME_ID);
    ASSERT_TRUE(platform::password_matches("secret", hash));
    const std::int64_t one_hash = cpu_nanoseconds(CLOCK_THREAD_CPUTIME_ID) - one_hash_started;
    write_game_file("player/Ann", format_text("#PLAYER\nName Ann~\nVers 6\nLevl 5\nPass %s~\nEnd\n#END\n", hash));

    for (const bool sent_ahead : {false, true}) {
        // Far more than there can be threads to take them up before their connections close.
        const int crowd_size = 8 * static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
        std::vector<descriptor*> crowd;
        for (int count = 0; count < crowd_size; ++count) {
            descriptor& d = connect();
            type(d, "n");
            crowd.push_back(&d);
        }
        descriptor& bob = at_password_prompt("Bob", hash);

        const std::int64_t started = cpu_nanoseconds(CLOCK_PROCESS_CPUTIME_ID);
        for (std::size_t index = 0; index < crowd.size(); ++index) {
            descriptor& d = *crowd[index];
            const std::string password = index % 2 ? "secret" : "wrong";
            if (sent_ahead) {
                d.inbuf = password + '\n';
                hand_in(d, "Ann");
            } else {
                hand_in(d, "Ann");
                hand_in(d, password);
            }
            close_socket(d);
        }
        hand_in(bob, "secret");
        wait_for_password_answers();
        const std::int64_t spent = cpu_nanoseconds(CLOCK_PROCESS_CPUTIME_ID) - started;

        EXPECT_EQ(bob.connected, CONN_READ_MOTD) << "sent ahead: " << sent_ahead;
        EXPECT_LT(spent, crowd_size / 2 * one_hash)
            << "sent ahead: " << sent_ahead << "; one hash costs " << one_hash << " ns";
        EXPECT_THAT(log_text(), Not(HasSubstr("Ann@")));
        close_socket(bob);
    }
}

// Sent along with the name, the password is hashed while its line waits for the next pass.
TEST_F(ThreadsPasswords, APasswordSentAheadIsHashedBeforeItsLineIsTaken)
{
    hold_password_answers(false);
    write_game_file("player/Ann", format_text("#PLAYER\nName Ann~\nVers 6\nLevl 5\nPass %s~\nEnd\n#END\n",
                                              *platform::hash_password("secret")));
    descriptor& ann = connect();
    type(ann, "n");
    ann.inbuf = "Ann\nsecret\n";
    run_game_pass();
    ASSERT_EQ(ann.connected, CONN_ASK_PASSWORD);

    wait_for_password_answers();
    run_game_pass();
    run_game_pass();
    EXPECT_EQ(ann.connected, CONN_READ_MOTD);
}

// Sent along with the colour answer, the name and the password have the hash under way from that pass on; the name's
// pass keeps it, and the password's pass takes its answer.
TEST_F(ThreadsPasswords, APasswordSentWithTheColourAnswerIsHashedFromThatPass)
{
    hold_password_answers(false);
    write_game_file("player/Ann", format_text("#PLAYER\nName Ann~\nVers 6\nLevl 5\nPass %s~\nEnd\n#END\n",
                                              *platform::hash_password("secret")));
    descriptor& ann = connect();
    ann.inbuf = "n\nAnn\nsecret\n";
    run_game_pass();
    ASSERT_EQ(ann.connected, CONN_ASK_NAME);

    wait_for_password_answers();
    for (const connection_state reached : {CONN_ASK_PASSWORD, CONN_ASK_PASSWORD, CONN_READ_MOTD}) {
        run_game_pass();
        EXPECT_EQ(ann.connected, reached);
    }
}
