/*
 * Drives the server over sockets and with signals: bad command lines, a port in use, pulse timing
 * under load, malformed input and signals that end it. Many checks rest on the ANSI question,
 * which is repeated for an unusable answer, so a client can see that the server still runs, and
 * time its pulses, without logging in.
 */
#include "platform/clock.hpp"
#include "support/running_server.hpp"
#include "support/tcp_client.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <deque>

using testing::AllOf;
using testing::HasSubstr;

namespace {

// Any answer but yes or no has it asked again, once a pulse.
constexpr std::string_view QUESTION = "Do you want ANSI? (Y/n) ";

// The first question lines the clock up with a pulse, so the eight that follow are whole ones. All
// eight lines are sent at once but answered one a pulse: at 250 ms each, that is about 2000 ms.
std::int64_t milliseconds_for_eight_pulses(tcp_client& client)
{
    client.ask("?", QUESTION);
    const std::int64_t start = platform::monotonic_milliseconds();
    client.send("?\n?\n?\n?\n?\n?\n?\n?\n");
    for (int pulse = 0; pulse < 8; ++pulse)
        client.read_until(QUESTION);
    return platform::monotonic_milliseconds() - start;
}

} // namespace

class Server : public testing::Test {
protected:
    running_server server{copy_fixture_world};
};

TEST_F(Server, ABadCommandLineGetsItsMessageAndExitCodeOne)
{
    // The cases sit on the edges: 1024 is itself too low, 65536 is one past the highest port, and
    // "copyover" without a third argument gets the usage text.
    for (const auto& [arguments, message] : std::vector<std::pair<std::vector<std::string>, std::string>>{
             {{"1024"}, "Port number must be above 1024.\n"},
             {{"port"}, " [port #]\n"},
             {{"65536"}, " [port #]\n"},
             {{"4000", "copyover"}, " [port #]\n"},
         }) {
        server.launch(arguments);
        EXPECT_EQ(server.wait_for_exit(), 1);
        EXPECT_THAT(server.log(), HasSubstr(message));
    }
}

TEST_F(Server, APortInUseEndsTheSecondServer)
{
    server.start();
    running_server second{copy_fixture_world};
    // The first server still listens on this port, so the bind must fail.
    second.launch({std::to_string(server.port())});
    EXPECT_EQ(second.wait_for_exit(), 1);
    EXPECT_THAT(second.log(), HasSubstr("Init socket: bind: "));
}

TEST_F(Server, TwoHundredConnectionsAreAllServedAtFourPulsesASecond)
{
    // Nothing makes the pulse faster, but a busy machine can delay it, or this test.
    const auto about_two_seconds = AllOf(testing::Gt(1700), testing::Lt(3000));

    server.start();
    tcp_client first{server.port()};
    EXPECT_EQ(first.read_until(QUESTION), "\n\r" + std::string{QUESTION});
    // Over eight pulses the bounds allow an average of 212.5 to 375 ms each, around the nominal
    // 250.
    EXPECT_THAT(milliseconds_for_eight_pulses(first), about_two_seconds);

    // A deque grows at its end without moving the clients already in it.
    std::deque<tcp_client> others;
    while (others.size() < 200)
        others.emplace_back(server.port());
    for (tcp_client& client : others) {
        client.read_until(QUESTION);
        client.send("?\r\n");
    }
    // Reading waits until all 200 have sent their line, so the server has the whole crowd to
    // answer together.
    for (tcp_client& client : others)
        client.read_until(QUESTION);
    EXPECT_THAT(milliseconds_for_eight_pulses(first), about_two_seconds);
}

TEST_F(Server, BadInputHarmsOnlyItsOwnConnection)
{
    server.start();
    std::array<tcp_client, 6> clients{tcp_client{server.port()}, tcp_client{server.port()}, tcp_client{server.port()},
                                      tcp_client{server.port()}, tcp_client{server.port()}, tcp_client{server.port()}};
    // The names are references into the array, so the loop over clients and the named calls use
    // the same connections.
    auto& [bystander, negotiator, rambler, flooder, junk_sender, deserter] = clients;
    for (tcp_client& client : clients)
        client.read_until(QUESTION);

    // Two telnet commands of three bytes each come before the answer and must not become part of
    // it. The last hex escape ends at the 'n' only because that is no hex digit.
    negotiator.ask("\xff\xfd\x03\xff\xfb\x18n", "Ansi disabled!");
    EXPECT_THAT(rambler.ask(std::string(300, '?'), QUESTION), HasSubstr("Line too long.\n\r"));

    flooder.send(std::string(20'000, '?'));
    EXPECT_THAT(flooder.ask("", QUESTION), HasSubstr("Line too long.\n\r"));

    std::string junk;
    // As 37 is odd, each run of 256 steps yields every byte value once, line ends and zero bytes
    // included.
    for (int count = 0; count < 5000; ++count)
        junk += static_cast<char>(count * 37);
    junk_sender.send(junk);

    deserter.send("?\n?\n?\n");
    deserter.reset();
    tcp_client{server.port()}.reset();

    // The time itself is not checked here: what counts is that the bystander still gets all its
    // answers.
    milliseconds_for_eight_pulses(bystander);
    EXPECT_THAT(server.log(), testing::Not(HasSubstr("BUG")));
}

TEST_F(Server, SignalsThatEndTheProcessAreLoggedAndGiveExitCodeOne)
{
    for (const auto& [signal, report] : {
             std::pair{SIGTERM, "sig_hander: SIGTERM."},
             {SIGINT, "sig_hander: SIGINT."},
             {SIGHUP, "sig_hander: SIGHUP."},
             {SIGSEGV, "sig_hander: SIGSEGV"},
         }) {
        server.start();
        tcp_client client{server.port()};
        client.read_until(QUESTION);
        // Neither of these two ends it: they only fail the call that met them.
        server.send_signal(SIGPIPE);
        server.send_signal(SIGXFSZ);
        server.send_signal(signal);
        EXPECT_EQ(server.wait_for_exit(), 1);
        EXPECT_THAT(server.log(), AllOf(HasSubstr(report), testing::Not(HasSubstr("Sanitizer"))));
    }
}

TEST_F(Server, AHangUpThatWasIgnoredAtTheStartStaysIgnored)
{
    struct sigaction ignore {};
    struct sigaction before {};
    ignore.sa_handler = SIG_IGN;
    // An ignored signal stays ignored in a program started from this process, which is how the
    // server inherits it. The old handling is put back right after the start, or the test process
    // would go on ignoring hang-ups.
    sigaction(SIGHUP, &ignore, &before);
    server.start();
    sigaction(SIGHUP, &before, nullptr);

    server.send_signal(SIGHUP);
    // A new connection that gets its question shows that the server outlived the hang-up before
    // SIGTERM ends it.
    tcp_client{server.port()}.read_until(QUESTION);
    server.send_signal(SIGTERM);
    EXPECT_EQ(server.wait_for_exit(), 1);
    EXPECT_THAT(server.log(), AllOf(HasSubstr("sig_hander: SIGTERM."), testing::Not(HasSubstr("SIGHUP"))));
}
