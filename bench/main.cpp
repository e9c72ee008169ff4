/*
 * Runs the whole bench against a game server and a bare loop, prints the figures beside their
 * targets, and ends with status 0 only if all targets were reached. The world and the players are
 * written first. Each measurement then starts a server in a child process and plays a crowd
 * against it. The traffic of the first game sets the reply size of the bare loop, so that one has
 * to run later. CPU figures are divided by the number of the timekeeper's answers, so a crowd
 * given to `measure` needs a timekeeper.
 */
#include "basics.hpp"
#include "big_world.hpp"
#include "child_process.hpp"
#include "crowd.hpp"
#include "floor.hpp"
#include "logins.hpp"
#include "platform/files.hpp"
#include "platform/process.hpp"
#include "platform/sockets.hpp"
#include "server_process.hpp"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <unistd.h>

namespace {

constexpr int FEW_PLAYERS = 250;
constexpr int MANY_PLAYERS = 1000;
constexpr int RUSHED_LOGINS = 200;
constexpr double WARM_UP = 5 * SECOND;
constexpr double TICK = 60 * SECOND;
constexpr int MEMORY_SAMPLES = 5;
constexpr int LONGEST_RUN_SECONDS = 3600;
constexpr int SPARE_SECONDS = 600; // for all that is not the main measurement
constexpr int SLOW_SYNC_MS = 4;    // how much longer the slow disk takes to make anything durable

// One stretch of steady play.
struct stretch {
    tally seen;
    double cpu_per_pulse;
    double user_cpu_per_pulse;
    std::vector<double> megabytes; // at its start, and at even steps from there
};

// `measure_game` fills in all but the floor and the slow disk, which `main` adds before any report
// reads them.
struct figures {
    double boot;
    stretch few;
    stretch many;
    stretch floor;
    tally rush;
    double peak_megabytes;
    double hot_restart;
    int dropped;
    double autosave_pass_on_slow_disk;
};

void log_in(crowd& players, int first_number, int end_number)
{
    for (int number = first_number; number < end_number; ++number)
        players.join(role::player, player_name(number), PASSWORD);
    players.wait_for_logins();
}

stretch measure(crowd& players, const child_process& server, double duration)
{
    // The tally of the warm-up is thrown away, and that of the logins with it, so that the figures
    // and the CPU readings below cover the same stretch.
    players.play_for(WARM_UP);
    players.take_tally();

    std::vector<double> megabytes{server.resident_megabytes()};
    const double cpu_before = server.cpu_time();
    const double user_cpu_before = server.user_cpu_time();
    for (int sample = 0; sample < MEMORY_SAMPLES; ++sample) {
        players.play_for(duration / MEMORY_SAMPLES);
        megabytes.push_back(server.resident_megabytes());
    }
    const double cpu = server.cpu_time() - cpu_before;
    const double user_cpu = server.user_cpu_time() - user_cpu_before;

    tally seen = players.take_tally();
    // Without pulses there is nothing to divide by, and `missed_pulses` needs at least two of them
    // to have a span to measure.
    require(seen.pulses.size() > 1 && !seen.reply_times.empty(), "the server does not answer");
    // Over 240 pulses, 2,400 ms of CPU come to 10 ms each. The number is taken before `seen` is
    // moved away in the return.
    const double pulses = seen.pulses.size();
    return {std::move(seen), cpu / pulses, user_cpu / pulses, std::move(megabytes)};
}

double percentile(std::vector<double> values, int percent)
{
    // The place is rounded down: for 240 values and 99 percent it is 239 * 99 / 100 = 236, counted
    // from 0. There must be at least one value. The vector is a copy because finding the place
    // reorders it.
    const auto place = values.begin() + (values.size() - 1) * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}

// The timekeeper's answer waits for all that the pass does before it writes, the tick and its autosave included. So the
// pass that ran a tick is as much longer than a usual one as its answer was late; a usual one takes about the CPU of a
// pulse. The longest of them, or the longest pass of all when there was no tick.
double autosave_pass(const stretch& part)
{
    const std::vector<double>& replies = part.seen.pulse_replies;
    const std::vector<double>& ticks = part.seen.tick_replies;
    require(!replies.empty(), "the timekeeper had no answer");
    // With a usual reply of 250 ms, a slowest tick reply of 290 ms and 8 ms of CPU a pulse, this
    // gives 290 - 250 + 8 = 48 ms.
    return percentile(ticks.empty() ? replies : ticks, 100) - percentile(replies, 50) + part.cpu_per_pulse;
}

// A second game on the same folder, whose every sync waits longer, for a tick with its autosave.
double measure_slow_disk(const std::string& executable, const std::string& game_folder)
{
    std::printf("%d players on a slow disk...\n", MANY_PLAYERS);
    const std::string preload = std::filesystem::path(executable).parent_path() / "libveskard_slow_disk.so";
    // The dynamic loader only warns about a library that it cannot preload and goes on without it,
    // so a missing one would pass off the ordinary disk as the slow one.
    require(platform::file_exists(preload), "cannot find " + preload);
    const std::string handover_file = game_folder + "/data/copyover.txt";
    require(platform::replace_file(handover_file, "-1\n", false), "cannot write " + handover_file);

    const listener door = listen_on_free_port();
    const child_process server{[&] {
        // Set in the child alone, so that the bench and its other servers keep their environment.
        setenv("LD_PRELOAD", preload.c_str(), 1);
        setenv("VESKARD_SYNC_DELAY_MS", std::to_string(SLOW_SYNC_MS).c_str(), 1);
        become_server(executable, game_folder, door);
    }};
    platform::close_socket(door.socket);
    for (; platform::file_exists(handover_file); usleep(1000))
        require(server.is_running(), "the server did not boot");

    crowd players{door.port, false};
    players.join(role::timekeeper, IMMORTAL_NAME, PASSWORD);
    log_in(players, 0, MANY_PLAYERS);
    // After its warm-up this measures for 65 s, which leaves room for a tick that comes every 60
    // s.
    return autosave_pass(measure(players, server, TICK + WARM_UP));
}

// The players who are already in go on playing during the wait. The reply times in this tally are
// theirs alone, as logins are not timed. Even counts get the wrong password and odd ones the right
// one.
tally rush_the_door(crowd& players)
{
    std::printf("%d more log in at once, half of them with a wrong password...\n", RUSHED_LOGINS);
    for (int count = 0; count < RUSHED_LOGINS; ++count)
        players.join(role::visitor, player_name(MANY_PLAYERS + count), count % 2 ? PASSWORD : "barley");
    players.wait_for_logins();
    return players.take_tally();
}

void measure_game(figures& result, const std::string& executable, const std::string& game_folder, double duration)
{
    const std::string handover_file = game_folder + "/data/copyover.txt";
    // The file has to be there before the server starts, as its removal is the sign that the boot
    // is over.
    require(platform::replace_file(handover_file, "-1\n", false), "cannot write " + handover_file);

    const listener door = listen_on_free_port();
    const double started = now();
    const child_process server{[&] { become_server(executable, game_folder, door); }};
    platform::close_socket(door.socket);

    // The server removes that file when it has booted.
    for (; platform::file_exists(handover_file); usleep(1000))
        require(server.is_running(), "the server did not boot");
    result.boot = now() - started;

    // Declared after the server and so destroyed before it: the connections are closed first, and
    // then the server is killed.
    crowd players{door.port, false};
    players.join(role::timekeeper, IMMORTAL_NAME, PASSWORD);
    std::printf("%d players...\n", FEW_PLAYERS);
    log_in(players, 0, FEW_PLAYERS);
    result.few = measure(players, server, std::min(duration, TICK));
    std::printf("%d players...\n", MANY_PLAYERS);
    log_in(players, FEW_PLAYERS, MANY_PLAYERS);
    result.many = measure(players, server, duration);
    result.rush = rush_the_door(players);
    // Read before the hot restart, so it covers the boot, the steady play and the rush.
    result.peak_megabytes = server.peak_megabytes();

    std::printf("Hot restart...\n");
    result.hot_restart = players.hot_restart();
    // Playing on for a while lets connections that break soon after the restart be counted as
    // well.
    players.play_for(WARM_UP);
    result.dropped = players.dropped();
    std::printf("Hot restart: %.2f s, %d dropped\n", result.hot_restart / SECOND, result.dropped);
}

stretch measure_floor(const tally& game, double duration)
{
    std::printf("The floor...\n");
    const listener door = listen_on_free_port();
    // The size is the game's mean number of bytes for a command, rounded down. `measure` has made
    // sure of at least one answer, so `commands` is not zero.
    const child_process server{[&] { serve_floor(door.socket, game.bytes_received / game.commands); }};
    platform::close_socket(door.socket);

    crowd players{door.port, true};
    players.join(role::timekeeper, IMMORTAL_NAME, PASSWORD);
    log_in(players, 0, MANY_PLAYERS);
    return measure(players, server, duration);
}

// The server does not make up for lost time, so every pass that overruns its pulse adds to this.
double missed_pulses(const std::vector<double>& pulses)
{
    // With 241 answers over 60,500 ms, 242 pulses went by where the answers account for 240, so 2
    // were missed. Rounding takes out small shifts in when the answers came.
    return std::abs(std::round((pulses.back() - pulses.front()) / PULSE - (pulses.size() - 1)));
}

void print_stretch(const char* title, const stretch& part)
{
    const tally& seen = part.seen;
    const double pulses = seen.pulses.size();
    std::printf("%-14s %7.0f %9.0f %6.0f %7.2f %7.0f %7.0f %7.0f  ", title, pulses, seen.commands / pulses,
                seen.bytes_received / pulses / 1000, part.cpu_per_pulse, percentile(seen.reply_times, 50),
                percentile(seen.reply_times, 99), percentile(seen.reply_times, 100));
    for (const double megabytes : part.megabytes)
        std::printf(" %.1f", megabytes);
    std::printf("\n");
}

// False when a target was missed.
bool report(const figures& result)
{
    std::printf("\n%22s %24s %23s\n", "", "------ per pulse -------", "------ reply, ms -----");
    std::printf("%22s  commands     kB  CPU ms  median     99%%   worst   resident MB\n", "pulses");
    print_stretch("250 players", result.few);
    print_stretch("1,000 players", result.many);
    print_stretch("floor", result.floor);

    const stretch& many = result.many;
    // Growth of memory counts from the second reading, at the end of the first fifth: 80 MB there
    // and 82 MB at the end make 2.5 %.
    const struct {
        const char* title;
        double measured;
        double limit;
    } targets[] = {
        {"CPU per pulse, times the floor", many.cpu_per_pulse / result.floor.cpu_per_pulse, 3},
        {"CPU per pulse, times that of 250 players", many.cpu_per_pulse / result.few.cpu_per_pulse, 5},
        {"reply, 99th percentile, ms", percentile(many.seen.reply_times, 99), PULSE + 50},
        {"missed pulses", missed_pulses(many.seen.pulses), 0},
        {"resident memory at its peak, MB", result.peak_megabytes, 100},
        {"growth of memory after the first fifth, %", (many.megabytes.back() / many.megabytes[1] - 1) * 100, 5},
        {"worst reply during 200 logins, ms", percentile(result.rush.reply_times, 100), 2 * PULSE},
        {"boot, s", result.boot / SECOND, 1},
        {"hot restart, s", result.hot_restart / SECOND, 5},
        {"players dropped", static_cast<double>(result.dropped), 0},
    };

    bool all_reached = true;
    std::printf("\n%-42s %9s %8s\n", "", "measured", "at most");
    // A figure equal to its limit has reached it, which the limits of 0 depend on.
    for (const auto& [title, measured, limit] : targets) {
        std::printf("%-42s %9.2f %8.0f  %s\n", title, measured, limit, measured <= limit ? "reached" : "MISSED");
        all_reached = all_reached && measured <= limit;
    }
    return all_reached;
}

// The moments around the play, each beside its floor or its target. False when a target was missed.
bool report_big_moments(const figures& result)
{
    const stretch& many = result.many;
    const double kernel_cpu = many.cpu_per_pulse - many.user_cpu_per_pulse;
    // A single dropped player makes the hot restart infinite, so that it misses its target however
    // quick it was.
    const struct {
        std::string title;
        double measured;
        double limit;
    } targets[] = {
        {"hot restart, s, nobody dropped", result.dropped ? INFINITY : result.hot_restart / SECOND, 1},
        {"the pass that autosaves, ms", autosave_pass(many), 50},
        {"the same, each sync " + std::to_string(SLOW_SYNC_MS) + " ms slower, ms", result.autosave_pass_on_slow_disk,
         50},
        {"busy pulse, times the bare loop", many.cpu_per_pulse / result.floor.cpu_per_pulse, 1.2},
        {"game's own CPU a busy pulse, ms", many.user_cpu_per_pulse, 3},
    };

    bool all_reached = true;
    std::printf("\n%-42s %9s %8s\n", "with 1,000 players", "measured", "at most");
    for (const auto& [title, measured, limit] : targets) {
        std::printf("%-42s %9.2f %8.1f  %s\n", title.c_str(), measured, limit,
                    measured <= limit ? "reached" : "MISSED");
        all_reached = all_reached && measured <= limit;
    }
    std::printf("%-42s %9.2f\n", "the kernel's CPU beside it, ms", kernel_cpu);
    // The bare loop does next to nothing of its own between its calls, so what the clock counts as its user time is
    // mostly what each call costs on its way into the kernel and back: the game pays as much for the same calls.
    std::printf("%-42s %9.2f\n", "the bare loop's CPU counted as user's, ms", result.floor.user_cpu_per_pulse);
    return all_reached;
}

} // namespace

int main(int argc, char** argv)
{
    // A wrong number of arguments and a text that is not a number both come out as 0, and are
    // refused before `argv[2]` is used.
    const int seconds = argc == 4 ? std::atoi(argv[3]) : 0;
    require(seconds > 0 && seconds <= LONGEST_RUN_SECONDS, "usage: bench/run [seconds, from 1 to 3600]");
    const std::string game_folder = argv[2];
    const double duration = seconds * SECOND;

    // If the bench hangs, the alarm signal ends it, and its servers end with it. The longest run,
    // 3600 s, has 4200 s in all.
    alarm(seconds + SPARE_SECONDS);
    // Output goes out line by line even into a pipe, so that progress shows at once.
    std::setvbuf(stdout, nullptr, _IOLBF, 0);
    // This comes before the servers are started, as they inherit the limit. More than a thousand
    // sockets are open at each end.
    platform::raise_open_file_limit();

    add_big_world(game_folder);
    add_immortal(game_folder);
    add_players(game_folder, 0, MANY_PLAYERS, hash_cost::cheap);
    add_players(game_folder, MANY_PLAYERS, RUSHED_LOGINS, hash_cost::real);

    figures result;
    measure_game(result, argv[1], game_folder, duration);
    result.floor = measure_floor(result.many.seen, std::min(duration, TICK / 2));
    result.autosave_pass_on_slow_disk = measure_slow_disk(argv[1], game_folder);
    const login_figures logins = measure_logins(argv[1], game_folder);

    const bool reached = report(result);
    const bool moments_reached = report_big_moments(result);
    // The other two reports have already run and `report_logins` stands first in the condition, so
    // all three print even when a target was missed.
    return report_logins(logins) && moments_reached && reached ? 0 : 1;
}
