#include "server/hot_restart.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/net/password_checks.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "core/storage/text_reader.hpp"
#include "gameplay/information/rankings.hpp"
#include "gameplay/talk/account.hpp"
#include "gameplay/trade/auction.hpp"
#include "mechanics/progression/character_tick.hpp"
#include "platform/files.hpp"
#include "platform/successor.hpp"
#include "server/arrival.hpp"
#include "server/startup.hpp"
#include "staff_tools/building/saving.hpp"

#include <thread>

namespace {

// The thread that starts the process runs the game.
const std::thread::id game_thread = std::this_thread::get_id();

constexpr std::string_view FAREWELL =
    "\033[0;37mThe winds of change howl on, scourging, devouring, and improving.\033[0m\n\r";

// What an auction holds belongs to no player file.
bool save_players_and_their_stakes()
{
    cancel_auction();
    const bool saved = save_all_players().empty();
    write_statlist_if_changed();
    return saved;
}

// The world and every player, in one batch with one wait for the disk. False, with nobody saved, when a file of the
// world could not be made; the players' files go ahead of the world's.
bool save_world_and_players()
{
    std::optional<std::vector<std::string>> unsaved;
    const bool world_saved = save_world([&](file_batch& players) {
        cancel_auction();
        unsaved = add_all_players(players);
    });
    if (!unsaved)
        return false;
    if (!world_saved)
        log_bug("Save_all_players: fopen");
    write_statlist_if_changed();
    return world_saved && unsaved->empty();
}

// A connection that cannot take what is waiting for it is not carried over.
void send_pending_output()
{
    for (descriptor& d : descriptor_list)
        if (!flush_output(d, false))
            close_socket(d);
}

std::string list_of_players()
{
    std::string lines;
    for (const descriptor& d : descriptor_list)
        if (playing_character(d))
            append_format(lines, "%d %s %s\n", d.socket, own_character(d)->name, d.host);
    return lines + "-1\n";
}

// Answers the sockets that stay open.
std::vector<int> take_leave()
{
    std::vector<int> sockets{control_socket};
    for (descriptor& d : descriptor_list) {
        if (playing_character(d)) {
            write_to_descriptor(d.socket, FAREWELL);
            sockets.push_back(d.socket);
        } else {
            write_to_descriptor(d.socket, "\n\rSorry, we are rebooting. Come back in a few minutes.\n\r");
            close_socket(d);
        }
    }
    return sockets;
}

bool write_copyover_file(const character& ch, std::string_view content)
{
    if (replace_file(COPYOVER_FILE, content))
        return true;
    log_system_error("do_copyover:fopen");
    text_to_char("Copyover file not writeable, aborted.\n\r", ch);
    log_bug("Could not write to copyover file: %s", COPYOVER_FILE.full());
    return false;
}

void recover_connection(int socket, std::string_view name, std::string_view host)
{
    descriptor& d = adopt_connection(socket, host);
    d.connected = CONN_COPYOVER_RECOVER;

    const load_result result = load_char_obj(d, name);
    text_to_char("{wThe icy wind begins to abate, bringing a hint of spring in the air.{x\n\r", *d.ch);
    if (result != load_result::loaded) {
        queue_to_descriptor(d, "\n\rSomehow, your character was lost in the copyover. Sorry.\n\r");
        return close_socket(d);
    }

    text_to_char(
        "\n\r{wSuddenly everything is still, change has come and gone, and worked its will upon the land.{x\n\r",
        *d.ch);
    return_from_hot_restart(d);
}

} // namespace

void do_copyover(character& ch, std::string_view)
{
    // On trial, before anything has changed.
    if (!write_copyover_file(ch, ""))
        return;

    debug_to_char(ch, "do_copyover: EXE_FILE: %s", copyover_target);
    // A player's own change of password that is being hashed is settled first, so that he goes on with the outcome
    // instead of losing it with this process. The logins are turned away below in any case, so they are not waited for.
    if (descriptor_list.find_if([](const descriptor& d) { return d.hashing && playing_character(d); }))
        wait_for_password_answers();
    // Every file of the game is replaced at once, and freeing the old ones can wait for the disk: that is done beside.
    platform::hold_replaced_files(true);
    const bool saved = save_world_and_players();
    platform::hold_replaced_files(false);
    platform::close_beside(platform::take_replaced_files());
    if (!saved)
        return text_to_char("Copyover FAILED!\n\r", ch);

    send_pending_output();
    if (!write_copyover_file(ch, list_of_players()))
        return;

    finish_background_saves();
    platform::become_successor(file_exists(copyover_target) ? copyover_target : running_executable,
                               {"veskard", std::to_string(game_port), "copyover", std::to_string(control_socket)},
                               take_leave());
    log_system_error("do_copyover: execl");
    text_to_char("Copyover FAILED!\n\r", ch);
}

void copyover_recover()
{
    log_line("Copyover recovery initiated");
    std::optional<text_reader> file = open_text_file(COPYOVER_FILE);
    if (!file) {
        log_system_error("copyover_recover:fopen");
        exit_with_bug("Copyover file not found. Exitting.\n\r");
    }
    remove_file(COPYOVER_FILE);
    skip_next_autosave();

    // The players read before a fault are taken back; the boot goes on without the rest, and says so.
    file->forgiving = true;
    for (;;) {
        const int socket = fread_number(*file);
        if (socket < 0 || file->failed())
            return;
        const std::string name = fread_word(*file);
        const std::string host = fread_word(*file);
        if (host.empty())
            return file->fault("Copyover_recover: the file ends without its -1.");
        recover_connection(socket, name, host);
    }
}

void emergency_save()
{
    // A fault on a thread beside the game (a hash, a background save) must not touch the world, nor wait for itself;
    // the journals make it the same as a kill.
    if (std::this_thread::get_id() != game_thread)
        std::_Exit(1);
    save_players_and_their_stakes();

    // Whether the small file can be written tells whether to trust the disk with the areas.
    if (replace_file(COPYOVER_FILE, "")) {
        save_world();
    } else {
        for (descriptor& d : descriptor_list) {
            if (character* ch = playing_character(d))
                do_save(*ch, "");
            if (d.ch)
                text_to_char("{wReality wrenches sickeningly around you, as you keel over in nausea.{x\n\r", *d.ch);
            close_socket(d);
        }
    }

    finish_background_saves();
    // After a fault the destructors cannot be trusted either.
    std::_Exit(1);
}
