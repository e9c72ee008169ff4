#include "server/game_loop.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/net/input.hpp"
#include "core/net/line_editor.hpp"
#include "core/net/listener.hpp"
#include "core/net/pager.hpp"
#include "core/net/password_checks.hpp"
#include "core/storage/player_file.hpp"
#include "core/world/vnums.hpp"
#include "platform/clock.hpp"
#include "platform/sockets.hpp"
#include "server/aliases.hpp"
#include "server/hot_restart.hpp"
#include "server/login.hpp"
#include "server/scheduler.hpp"
#include "server/signals.hpp"
#include "server/startup.hpp"
#include "staff_tools/building/editors.hpp"

#include <vector>

namespace {

constexpr int64_t PULSE_MILLISECONDS = 1000 / PULSES_PER_SECOND;

// The connections that were open when the pass began, and what their sockets were ready for.
std::vector<descriptor*> connections;
platform::readiness_set sockets;

// Once the game is shutting down, nothing more happens in the pass.
void for_each_open_connection(auto visit)
{
    for (std::size_t index = 0; index < connections.size() && !shutdown_requested; ++index)
        if (connections[index]->valid)
            visit(*connections[index], sockets[index]);
}

void accept_connections()
{
    if (control_socket == platform::NO_SOCKET)
        return;

    // All who wait, so that a crowd at the door never keeps the last of it waiting for the passes of those ahead. No
    // more can have been waiting than the system holds, and a flood that keeps coming must not hold up the pass.
    const int most = platform::listen_backlog();
    for (int accepted = 0; accepted < most && new_descriptor(control_socket); ++accepted) {
    }
    admit_arrivals();
}

void poll_connections()
{
    connections.clear();
    sockets.clear();
    for (descriptor& d : descriptor_list) {
        d.got_command = false;
        connections.push_back(&d);
        sockets.add(d.socket);
    }

    if (!sockets.update()) {
        log_system_error("Game_loop: select: poll");
        emergency_save();
    }
}

void drop_connection(descriptor& d)
{
    if (character* ch = playing_character(d))
        save_char_obj(*ch);
    d.outbuf.clear();
    close_socket(d);
}

void drop_if_broken(descriptor& d, platform::readiness socket)
{
    if (socket.broken)
        drop_connection(d);
}

void drop_if_overflowed(descriptor& d, platform::readiness)
{
    if (d.overflowed)
        drop_connection(d);
}

// True when the character has to sit this pulse out.
bool serve_lag(character& ch)
{
    if (ch.daze > 0)
        --ch.daze;
    if (ch.wait <= 0)
        return false;
    --ch.wait;
    return true;
}

void take_input(descriptor& d, platform::readiness socket)
{
    if (socket.readable) {
        if (d.ch)
            d.ch->timer = 0;
        if (!read_from_descriptor(d))
            return drop_connection(d);
    }
    if ((d.ch && serve_lag(*d.ch)) || d.hashing)
        return;

    assemble_input_line(d);
    if (!d.command_line.empty())
        dispatch_line(d);
}

void send_output(descriptor& d, platform::readiness socket)
{
    if (socket.writable && (d.got_command || !d.outbuf.empty()) && !flush_output(d, true))
        drop_connection(d);
}

void return_from_void(character& ch)
{
    // The room first: its command is about to read it, while the memory of where the character was is seldom wanted.
    if (!ch.in_room || ch.in_room->vnum != ROOM_VNUM_VOID)
        return;
    room_index* remembered = ch.pre_void_room;
    if (!remembered)
        return;

    ch.timer = 0;
    relocate_char(ch, remembered);
    ch.pre_void_room = nullptr;
    act("$n has returned from the void.", ch, {}, {}, TO_ROOM);
}

void route_line(descriptor& d, std::string_view line)
{
    if (is_paging(d))
        show_next_page(d, line);
    else if (d.edit_string && d.ch)
        sedit(*d.ch, line);
    else if (d.connected != CONN_PLAYING)
        nanny(d, line);
    else if (d.ch && !dispatch_editor(d))
        substitute_alias(d, line);
}

} // namespace

void dispatch_line(descriptor& d)
{
    d.got_command = true;
    if (character* ch = playing_character(d))
        return_from_void(*ch);
    if (d.valid)
        route_line(d, d.command_line);
    if (d.valid && d.connected != CONN_PLAYING)
        note_login_progress(d);
    d.command_line.clear();
}

void run_game_pass()
{
    take_password_answers();
    accept_connections();
    close_silent_connections();
    poll_connections();
    for_each_open_connection(drop_if_broken);
    for_each_open_connection(take_input);
    pulse_update();
    for_each_open_connection(send_output);
    for_each_open_connection(drop_if_overflowed);
    reclaim_recycled_records();
}

void game_loop()
{
    install_signal_handlers();
    for (int64_t pulse_start = platform::monotonic_milliseconds(); !shutdown_requested;) {
        time_now = platform::calendar_seconds();
        obey_termination_request();
        run_game_pass();

        // Pulses that a stall has cost are not made up for.
        pulse_start = std::max(pulse_start + PULSE_MILLISECONDS, platform::monotonic_milliseconds());
        platform::sleep_until(pulse_start);
    }
}
