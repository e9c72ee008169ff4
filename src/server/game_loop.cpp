#include "server/game_loop.hpp"

#include "core/base/prefetch.hpp"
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

#include <utility>
#include <vector>

namespace {

constexpr int64_t PULSE_MILLISECONDS = 1000 / PULSES_PER_SECOND;

// The connections that were open when the pass began, and what their sockets were ready for.
std::vector<descriptor*> connections;
platform::readiness_set sockets;

// What a walk of the connections reads, beyond each connection itself.
enum class walk_reads { connection, lag, prompt };

// The helpers that only ask for memory are inlined on purpose (see core/base/prefetch.hpp).

// What a search of a list of objects by name reads of the first.
[[gnu::always_inline]] inline void prefetch_object(const object* obj)
{
    if (obj)
        prefetch_fields(static_cast<const list_node<in_place>&>(*obj), obj->name, obj->extra_flags);
}

// A connection that got input, or has some waiting, is likely to run a command. Its start reads the line's buffers,
// the character's place, trust, name and prefix, its aliases, and the room's vnum and name; many a command then
// watches the character's life, looks through what the room or the character holds, beginning with the first, or
// follows the room's exits to the rooms beyond (a step, a look that lists them), and nearly every one ends by telling
// its player something, at the end of an output buffer that has gone cold since the last pass sent it. These are asked
// for only for such connections, and what the character points at only once it is known not to sit the pulse out: for
// the others they would be fetched for nothing.
[[gnu::always_inline]] inline void read_ahead_for_command(std::size_t index, const auto& ahead)
{
    const auto typist = [&](std::size_t places) -> const descriptor* {
        const descriptor* d = ahead(places);
        const bool typed = d && (sockets[index + places].readable || !d->inbuf.empty() || !d->command_line.empty());
        return typed && d->connected == CONN_PLAYING && d->ch ? d : nullptr;
    };
    const auto commander = [&](std::size_t places) -> const character* {
        const descriptor* d = typist(places);
        return d && d->ch->wait <= 0 ? d->ch : nullptr;
    };

    if (const descriptor* d = typist(2)) {
        const character& ch = *d->ch;
        prefetch_fields(*d->command_line.data(), *d->last_line.data());
        prefetch_for_writing(d->outbuf.data() + d->outbuf.size());
        prefetch_fields(ch.act, ch.in_room, ch.pcdata, ch.name, ch.prefix, ch.trust, ch.affected_by, ch.carrying);
        prefetch_fields(ch.valid, ch.life);
    }
    if (const character* ch = commander(1)) {
        if (const room_index* room = ch->in_room)
            prefetch_fields(room->vnum, room->name, room->characters, room->contents, room->exits.front(),
                            room->exits.back());
        if (ch->pcdata)
            prefetch_fields(ch->pcdata->alias.front());
        prefetch_fields(*ch->name.view().data());
        prefetch_object(ch->carrying.first());
    }
    if (const character* ch = commander(0); ch && ch->in_room) {
        prefetch_object(ch->in_room->contents.first());
        for (const room_exit* exit : ch->in_room->exits) {
            if (exit)
                prefetch_fields(exit->to_room, exit->flags);
        }
    }
}

// A walk comes back to each connection and its character only after a thousand other commands and the pulse have
// pushed them out of the caches, and it would wait for every record in turn. The connections are in an array, so
// the records of those a few places ahead are asked for while this one is served, and the waits overlap. A stage
// reads a pointer only out of a record that the stage before asked for an iteration or two earlier: the connection four
// places ahead, the character of the one two ahead, what that character points at one ahead, and for a command, what
// its room points at in its own turn.
template <walk_reads Reads>
[[gnu::always_inline]] inline void read_ahead(std::size_t index)
{
    const auto ahead = [&](std::size_t places) {
        return index + places < connections.size() ? connections[index + places] : nullptr;
    };
    // Of a connection's record, ten lines, the walk that sends reads only the two that tell whether it has anything
    // to send: the rest is asked for later, and only for those that have. The walk that takes input reads the lines
    // before the memo of the prompt, which only the walk that sends reads: asking for it too would only keep the
    // memory busy with lines that are gone again by the time they are wanted.
    if (const descriptor* d = ahead(4)) {
        if (Reads == walk_reads::prompt)
            prefetch_fields(d->valid, d->ch, d->got_command, d->outbuf);
        else if (Reads == walk_reads::lag)
            prefetch_bytes(d, reinterpret_cast<const char*>(&d->last_prompt) - reinterpret_cast<const char*>(d));
        else
            prefetch_record(*d);
    }
    if (Reads == walk_reads::connection)
        return;

    // Only a connection with something to send is sent a prompt, and only then are the rest of its record, its
    // character's figures and the end of its output read: for the others, these would be fetched for nothing.
    const auto sender = [&](std::size_t places) -> const descriptor* {
        const descriptor* d = ahead(places);
        const bool sends = d && sockets[index + places].writable && (d->got_command || !d->outbuf.empty());
        return sends ? d : nullptr;
    };

    if (Reads == walk_reads::lag) {
        if (const descriptor* d = ahead(2); d && d->ch)
            prefetch_fields(d->ch->timer, d->ch->daze, *d->inbuf.data());
        read_ahead_for_command(index, ahead);
    } else if (Reads == walk_reads::prompt) {
        if (const descriptor* d = sender(2); d && d->ch) {
            // The prompt that it was sent last is among them.
            prefetch_fields(d->socket, d->connected, d->snooper, d->original, d->overflowed, d->pager_text,
                            d->edit_string, d->last_prompt.made_from, d->last_prompt.size, d->last_prompt.text,
                            d->last_prompt.text[64], d->last_prompt.text[128]);
            const character& ch = *d->ch;
            prefetch_fields(ch.act, ch.fighting, ch.pcdata, ch.prompt, ch.prefix, ch.char_class, ch.level, ch.hp,
                            ch.exp, ch.comm, ch.quest_points);
        }
        if (const descriptor* d = sender(1)) {
            prefetch_fields(*(d->outbuf.data() + d->outbuf.size()));
            if (d->ch && d->ch->pcdata)
                prefetch_fields(d->ch->pcdata->points);
        }
    }
}

// Once the game is shutting down, nothing more happens in the pass.
template <walk_reads Reads = walk_reads::connection>
[[gnu::always_inline]] inline void for_each_open_connection(auto visit)
{
    for (std::size_t index = 0; index < connections.size() && !shutdown_requested; ++index) {
        read_ahead<Reads>(index);
        if (connections[index]->valid)
            visit(*connections[index], sockets[index]);
    }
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

// The walks that open a pass follow the list of connections from record to record, each cold after the pause between
// passes, and would wait for each in turn. The list changes little from one pass to the next, so what those walks read
// of every record of the last pass (its links, its state, the flag that the poll clears) is asked for at once; a
// record closed since is still readable memory.
[[gnu::always_inline]] inline void read_ahead_for_list_walks()
{
    for (const descriptor* d : connections)
        prefetch_fields(static_cast<const list_node<>&>(*d), d->connected, d->got_command);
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

// Seldom any: the answers of the poll are read first, so that the connections need not be.
void drop_broken_connections()
{
    for (std::size_t index = 0; index < connections.size() && !shutdown_requested; ++index)
        if (sockets[index].broken && connections[index]->valid)
            drop_connection(*connections[index]);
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
    read_ahead_for_list_walks();
    take_password_answers();
    accept_connections();
    close_silent_connections();
    poll_connections();
    drop_broken_connections();
    for_each_open_connection<walk_reads::lag>(take_input);
    pulse_update();
    for_each_open_connection<walk_reads::prompt>(send_output);
    if (std::exchange(some_output_overflowed, false))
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
