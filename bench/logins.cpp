#include "logins.hpp"

#include "basics.hpp"
#include "big_world.hpp"
#include "child_process.hpp"
#include "crowd.hpp"
#include "floor.hpp"
#include "platform/files.hpp"
#include "platform/sockets.hpp"
#include "server_process.hpp"

#include <array>
#include <functional>
#include <netinet/in.h>
#include <poll.h>
#include <unistd.h>

namespace {

constexpr int SPEAKERS = 200;
constexpr int FEW = 200;
constexpr int MANY = 1000;
constexpr double SETTLING = 2 * SECOND;
constexpr std::size_t FLOOR_REPLY_SIZE = 400;

// The players with cheap hashes are numbered from 0, those with real ones from here.
constexpr int FIRST_REAL = 2000;

constexpr int PROBE_PATIENCE_MS = 10000;

struct trial_result {
    double last_in;
    double speakers_p99 = 0;
    double peak_megabytes = 0;
};

using trial = std::function<trial_result(crowd& players, const child_process& server)>;

// A crowd that came the moment the server had booted would be taken by the first pass or by the second, whichever way a
// race of a fraction of a millisecond between the two processes went, and its last login would move by a whole pulse
// from one run to the next. So the first players of a trial come at the same point of the pulse in every run: just
// after a pass has answered a probe, when the next look at the door is furthest off.
void wait_for_the_end_of_a_pass(int port)
{
    const sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    const int probe = platform::create_socket();
    require(connect(probe, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0, "cannot connect");
    // The game answers with its first question, the floor with its reply; either comes as the pass ends.
    platform::send_bytes(probe, "\n");
    pollfd answer{.fd = probe, .events = POLLIN, .revents = 0};
    std::array<char, 1024> block;
    require(poll(&answer, 1, PROBE_PATIENCE_MS) == 1 && platform::receive_bytes(probe, block) > 0,
            "the probe had no answer");
    platform::close_socket(probe);
}

trial_result on_game(const std::string& executable, const std::string& game_folder, const trial& run)
{
    const std::string handover_file = game_folder + "/data/copyover.txt";
    require(platform::replace_file(handover_file, "-1\n", false), "cannot write " + handover_file);

    const listener door = listen_on_free_port();
    const child_process server{[&] { become_server(executable, game_folder, door); }};
    platform::close_socket(door.socket);
    for (; platform::file_exists(handover_file); usleep(1000))
        require(server.is_running(), "the server did not boot");

    wait_for_the_end_of_a_pass(door.port);
    crowd players{door.port, false};
    return run(players, server);
}

trial_result on_floor(const trial& run)
{
    const listener door = listen_on_free_port();
    const child_process server{[&] { serve_floor(door.socket, FLOOR_REPLY_SIZE); }};
    platform::close_socket(door.socket);

    wait_for_the_end_of_a_pass(door.port);
    crowd players{door.port, true};
    return run(players, server);
}

// Until the last of them sees the game.
double rush(crowd& players, int first_number, int count)
{
    const double start = now();
    for (int number = first_number; number < first_number + count; ++number)
        players.join(role::visitor, player_name(number), PASSWORD);
    players.wait_for_logins();
    return now() - start;
}

trial rush_of(int first_number, int count)
{
    return [=](crowd& players, const child_process& server) {
        const double last_in = rush(players, first_number, count);
        return trial_result{.last_in = last_in, .peak_megabytes = server.peak_megabytes()};
    };
}

trial_result rush_past_speakers(crowd& players, const child_process&)
{
    for (int number = 0; number < SPEAKERS; ++number)
        players.join(role::speaker, player_name(number), PASSWORD);
    players.wait_for_logins();
    players.play_for(SETTLING);
    players.take_tally();

    const double last_in = rush(players, FIRST_REAL, FEW);
    const tally seen = players.take_tally();
    require(!seen.reply_times.empty(), "the speakers had no answer");
    return {.last_in = last_in, .speakers_p99 = percentile(seen.reply_times, 99)};
}

} // namespace

login_figures measure_logins(const std::string& executable, const std::string& game_folder)
{
    add_players(game_folder, FIRST_REAL, MANY, hash_cost::real);

    login_figures result{};
    const auto side_by_side_of = [&](const char* title, const trial& run) {
        std::printf("%s...\n", title);
        const trial_result game = on_game(executable, game_folder, run);
        const trial_result floor = on_floor(run);
        return std::pair{game, floor};
    };

    const auto [speaking, speaking_floor] =
        side_by_side_of("200 log in with real hashes while 200 others speak", rush_past_speakers);
    result.few_real = {speaking.last_in, speaking_floor.last_in};
    result.speakers = {speaking.speakers_p99, speaking_floor.speakers_p99};

    const auto [cheap, cheap_floor] = side_by_side_of("1,000 log in with cheap hashes", rush_of(0, MANY));
    result.many_cheap = {cheap.last_in, cheap_floor.last_in};

    const auto [real, real_floor] = side_by_side_of("1,000 log in with real hashes", rush_of(FIRST_REAL, MANY));
    result.many_real = {real.last_in, real_floor.last_in};
    result.peak_megabytes = real.peak_megabytes;
    return result;
}

bool report_logins(const login_figures& result)
{
    const struct {
        const char* title;
        side_by_side measured;
        double limit;
        double unit;
    } rows[] = {
        {"200 log in with real hashes: last in, s", result.few_real, 2 * SECOND, SECOND},
        {"200 speaking meanwhile: reply 99%, ms", result.speakers, PULSE + 50, 1},
        {"1,000 log in with cheap hashes: last in, s", result.many_cheap, 3 * SECOND, SECOND},
        {"1,000 log in with real hashes: last in, s", result.many_real, 10 * SECOND, SECOND},
    };

    bool all_reached = true;
    std::printf("\n%-44s %9s %8s %8s\n", "logins", "measured", "floor", "at most");
    for (const auto& [title, measured, limit, unit] : rows) {
        std::printf("%-44s %9.2f %8.2f %8.0f  %s\n", title, measured.game / unit, measured.floor / unit, limit / unit,
                    measured.game <= limit ? "reached" : "MISSED");
        all_reached = all_reached && measured.game <= limit;
    }
    std::printf("%-44s %9.1f\n", "resident memory at the peak of those, MB", result.peak_megabytes);
    return all_reached;
}
