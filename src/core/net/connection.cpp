/*
 * A connection's record is linked into descriptor_list here and, when it closes, unlinked and
 * recycled. Greeting a banned site goes straight on to closing, so the record may already be
 * recycled when the greeting returns. Closing sends pending output and ends snooping and editing
 * first, then lets go of the connection, and only then deals with the character.
 */
#include "core/net/connection.hpp"

#include "core/core.hpp"
#include "core/net/line_editor.hpp"
#include "core/net/password_checks.hpp"
#include "platform/sockets.hpp"

namespace {

constexpr std::size_t SEND_BLOCK_SIZE = 4096;

// Snooping is undone from both ends: whoever watches this connection is told, and each connection
// that it watches itself loses the pointer, which would otherwise lead to a recycled record.
void end_snooping(const descriptor& d)
{
    if (d.snooper)
        queue_to_descriptor(*d.snooper, "Your victim has left the game.\n\r");
    for (descriptor& other : descriptor_list)
        if (other.snooper == &d)
            other.snooper = nullptr;
}

// The connection's character or its own one while switched.
void detach(auto& ch, const descriptor& d)
{
    // A character that has meanwhile been given to another connection keeps its link to that one.
    if (ch && ch->desc == &d)
        ch->desc = nullptr;
    ch = nullptr;
}

void announce_lost_link(character& ch)
{
    act("$n has lost $s link.", ch, {}, {}, TO_ROOM);
    // Asked again after the act, since scripts may have run since close_socket found the character
    // valid.
    if (ch.valid)
        wiznet_broadcast("Net death has claimed $N.", &ch, nullptr, WIZNET_LINKS, {}, 0);
}

void discard_character(character& ch)
{
    // A character that never entered the world, as during login, is in no list and is simply
    // recycled.
    if (char_list.contains(ch))
        extract_char(ch, true);
    else
        recycle_char(ch);
}

} // namespace

descriptor& adopt_connection(int socket, std::string_view host)
{
    descriptor& d = alloc_descriptor();
    d.socket = socket;
    d.host = host;
    d.waiting_since = time_now;
    descriptor_list.push_front(d);
    return d;
}

void greet_connection(descriptor& d)
{
    if (!site_is_banned(d.host, BAN_ALL))
        return queue_to_descriptor(d, "Do you want ANSI? (Y/n) ");

    write_to_descriptor(d.socket, "Your site has been banned from this mud.\n\r");
    close_socket(d);
}

bool write_to_descriptor(int socket, std::string_view text)
{
    // A send may take less than it was offered: if 3000 of 4096 bytes go out, the next block
    // starts at byte 3000.
    while (!text.empty()) {
        const std::ptrdiff_t sent = platform::send_bytes(socket, text.substr(0, SEND_BLOCK_SIZE));
        if (sent < 0) {
            log_system_error("Write_to_descriptor");
            return false;
        }
        text.remove_prefix(sent);
    }
    return true;
}

void close_socket(descriptor& d)
{
    if (!d.valid)
        return;

    if (!d.outbuf.empty())
        flush_output(d, false);
    end_snooping(d);
    if (d.edit_string)
        end_line_editor(d);
    clear_speedwalk(d);

    // All three are read now, as d.ch is nulled below and the record is then recycled.
    character* const played = d.ch;
    character* const own = own_character(d);
    const bool stays = d.connected == CONN_PLAYING && !shutdown_requested;

    // The connection goes first: what follows can run scripts, which must not find it half closed.
    detach(d.ch, d);
    detach(d.original, d);
    if (!descriptor_list.remove(d))
        log_bug("Close_socket: dclose not found.");
    withdraw_password_questions(d);
    platform::close_socket(d.socket);
    recycle_descriptor(d);

    if (!played || !played->valid)
        return;
    log_format("Closing link to %s.", played->name);
    // While switched, the room hears of the body being played, but the character discarded is the
    // player's own.
    if (stays)
        announce_lost_link(*played);
    else
        discard_character(*own);
}

void clear_speedwalk(descriptor& d)
{
    d.run_buffer.clear();
}
