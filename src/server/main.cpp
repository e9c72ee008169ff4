/*
 * Brings the server up, runs it until the game loop returns, then writes out what is pending and
 * closes the listening socket. The clock, the folders and the file handles are settled before the
 * command line is read, and that decides between a cold start, which opens its own listening
 * socket, and a hot restart, which is handed the number of an open one. Either way the world is
 * booted before copyover_recover or the loop runs. What is learnt on the way is left in shared
 * start-up variables such as game_port and control_socket.
 */
#include "core/core.hpp"
#include "core/net/listener.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "gameplay/information/rankings.hpp"
#include "platform/clock.hpp"
#include "platform/files.hpp"
#include "platform/process.hpp"
#include "platform/sockets.hpp"
#include "server/boot.hpp"
#include "server/game_loop.hpp"
#include "server/hot_restart.hpp"
#include "server/signals.hpp"
#include "server/startup.hpp"

#include <cstdio>
#include <span>

namespace {

constexpr int HIGHEST_RESERVED_PORT = 1024;
constexpr int HIGHEST_PORT = 65535;

enum class start_kind { cold, hot_restart };

[[noreturn]] void refuse_to_start(const std::string& reason)
{
    std::fputs(reason.c_str(), stderr);
    std::exit(1);
}

// Cuts the path at its last slash, so "/srv/game/bin/server" gives "/srv/game/bin". A path without
// a slash comes back whole.
std::string folder_of(const std::string& path)
{
    return path.substr(0, path.rfind('/'));
}

// Points a hot restart at the name this process is not running under. An unknown name gets
// EXECUTABLE too, with a line in the log.
void choose_copyover_target()
{
    const auto runs_as = [](std::string_view name) { return running_executable.find(name) != std::string::npos; };
    if (runs_as("Veskard.exe")) {
        log_line("main: exe = veskard.exe");
        copyover_target = OTHER_EXECUTABLE;
    } else {
        log_line(runs_as("Veskard.new.exe") ? "main: exe = veskard.new.exe" : "main: exe is not what it should be.");
        copyover_target = EXECUTABLE;
    }
}

void enter_game_folder()
{
    const std::optional<std::string> executable = platform::executable_path();
    if (!executable)
        std::exit(1);
    running_executable = *executable;

    install_root = platform::folder_from_environment("VESKARD_ROOT");
    // Without the variable the root lies two levels up: "/srv/game/bin/server" gives "/srv/game".
    if (install_root.empty())
        install_root = folder_of(folder_of(running_executable));
    choose_copyover_target();

    // A missing folder is reported by the boot, which cannot read the area list.
    platform::change_directory(AREA_FOLDER);
    std::printf("Working directory now %s\n", AREA_FOLDER.full().c_str());
    std::fflush(stdout);
}

void reserve_file_handles()
{
    platform::raise_open_file_limit();
    if (!platform::open_reserve_file()) {
        log_system_error(platform::NULL_DEVICE);
        std::exit(1);
    }
}

// veskard [port [restart-marker listening-socket]]
start_kind read_command_line(std::span<char*> words)
{
    if (words.size() < 2)
        return start_kind::cold;

    const std::string usage = format_text("Usage: %s [port #]\n", words[0]);
    game_port = to_number(words[1]);
    // 65536 ends here with the usage text, while 1024 passes this test and is refused by the next;
    // 1025 is the lowest port accepted.
    if (!is_integer_text(words[1]) || game_port > HIGHEST_PORT)
        refuse_to_start(usage);
    if (game_port <= HIGHEST_RESERVED_PORT)
        refuse_to_start("Port number must be above 1024.\n");

    // An empty marker counts as none: the start is cold and the socket word after it is ignored.
    if (words.size() < 3 || std::string_view{words[2]}.empty())
        return start_kind::cold;
    if (words.size() < 4 || !is_integer_text(words[3]))
        refuse_to_start(usage);
    control_socket = to_number(words[3]);
    return start_kind::hot_restart;
}

} // namespace

int main(int argc, char** argv)
{
    // Comes before anything else is opened, as a file or socket could otherwise take the number of
    // a closed standard stream and receive what is printed there.
    platform::open_missing_standard_streams();
    time_now = platform::calendar_seconds();
    boot_time_text = calendar_text(time_now) + '\n';

    enter_game_folder();
    reserve_file_handles();
    const start_kind start = read_command_line({argv, argv + argc});
    install_crash_note();

    if (start == start_kind::cold)
        control_socket = init_socket(game_port);
    boot_db();
    log_format("The ashes are waltzing on port %d", game_port);
    if (start == start_kind::hot_restart)
        copyover_recover();

    game_loop();
    write_statlist_if_changed();
    finish_background_saves();

    platform::close_socket(control_socket);
    log_line("Normal termination of game.");
    return 0;
}
