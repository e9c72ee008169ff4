#include "server/login.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/net/input.hpp"
#include "core/net/password_checks.hpp"
#include "core/storage/area_list.hpp"
#include "core/storage/player_file.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/information/help.hpp"
#include "mechanics/progression/remort.hpp"
#include "server/arrival.hpp"
#include "server/character_creation.hpp"

namespace {

// Before the password any line can be sent again and again, so only a line that leads further on counts as progress.
bool is_at_the_door(connection_state state)
{
    return state == CONN_ASK_ANSI || state == CONN_ASK_NAME || state == CONN_ASK_PASSWORD ||
           state == CONN_CONFIRM_NEW_NAME || state == CONN_NEW_PASSWORD || state == CONN_CONFIRM_PASSWORD;
}

// A password waiting to be checked is the server's delay, not the connection's.
bool has_run_out_of_patience(const descriptor& d)
{
    return d.connected != CONN_PLAYING && d.connected != CONN_COPYOVER_RECOVER && d.command_line.empty() &&
           !d.hashing && time_now - d.waiting_since >= LOGIN_PATIENCE_SECONDS;
}

void turn_away(descriptor& d, std::string_view reason)
{
    queue_to_descriptor(d, reason);
    close_socket(d);
}

void ask_name_again(descriptor& d, std::string_view question)
{
    if (d.ch)
        recycle_char(*d.ch);
    ask(d, question, CONN_ASK_NAME);
}

bool holds_name(const descriptor& d, std::string_view name)
{
    return own_character(d) && same_text(own_character(d)->name, name);
}

// Another connection plays the character, is creating it or has given its password.
bool is_claimed_elsewhere(const descriptor& d)
{
    return descriptor_list.find_if([&](const descriptor& other) {
        return &other != &d && other.connected != CONN_ASK_NAME && other.connected != CONN_ASK_PASSWORD &&
               holds_name(other, d.ch->name);
    });
}

bool is_already_playing(descriptor& d)
{
    if (!is_claimed_elsewhere(d))
        return false;
    queue_to_descriptor(d, "That character is already playing.\n\r");
    ask(d, "Do you wish to connect anyway (Y/N)?", CONN_CONFIRM_RECONNECT);
    return true;
}

// Exchanges the connection's loaded copy for the character of its name in the world, if that one is link-dead.
bool reconnect_character(descriptor& d, character* ch)
{
    if (!ch || ch->desc)
        return false;

    recycle_char(*d.ch);
    d.ch = ch;
    d.connected = CONN_PLAYING;
    ch->desc = &d;
    ch->timer = 0;
    // One that staff pulled into the game belongs back home only until it is played: from now on it is where it stands.
    if (ch->in_room && ch->in_room->vnum != ROOM_VNUM_VOID)
        ch->pre_void_room = nullptr;

    text_to_char("Reconnecting. Type replay to see missed tells.\n\r", *ch);
    log_format("%s@%s reconnected.", ch->name, d.host);
    wiznet_broadcast("$N groks the fullness of $S link.", ch, nullptr, WIZNET_LINKS, {}, 0);
    act("$n has reconnected.", *ch, {}, {}, TO_ROOM);
    return true;
}

enum class admission { refused, known_name, new_name };

struct admission_of_name {
    admission result;
    // The character of that name who is in the world already, if one is.
    character* in_world;
};

// Gives the connection the character of that name, or else closes it with the reason.
admission_of_name admit(descriptor& d, const std::string& name)
{
    const load_result result = load_char_obj(d, name);
    const character& ch = *d.ch;
    character* const in_world = find_player(ch.name);

    if (result == load_result::damaged) {
        turn_away(d, "Your character could not be loaded.\n\r");
    } else if (ch.act.has(PLR_DENY)) {
        log_format("Denying access to %s@%s.", name, d.host);
        turn_away(d, "You are denied access.\n\r");
    } else if (site_is_banned(d.host, BAN_PERMIT) && !ch.act.has(PLR_PERMIT)) {
        turn_away(d, "Your site has been banned from this mud.\n\r");
    } else if (in_world) {
        ch.pcdata->password = in_world->pcdata->password;
        return {admission::known_name, in_world};
    } else if (wizlock_on && !is_immortal(ch)) {
        turn_away(d, "The game is wizlocked.\n\r");
    } else {
        return {result == load_result::loaded ? admission::known_name : admission::new_name, nullptr};
    }
    return {admission::refused, in_world};
}

// A client that sent its name and password along with the colour answer has the password hashed from this pass on,
// against what the file of that name holds. The name's line checks it again as it asks for the password, against the
// character as it is by then, and keeps this hash only when it is of the same text against the same stored password.
void check_password_ahead(descriptor& d)
{
    const std::vector<std::string> lines = waiting_lines(d, 2);
    if (lines.size() < 2)
        return;
    if (const std::optional<std::string> stored = password_on_file(capitalize_first(skip_spaces(lines[0]))))
        check_waiting_password(d, skip_spaces(lines[1]), *stored);
}

void take_colour_answer(descriptor& d, std::string_view line)
{
    const char answer = line.empty() ? 'y' : answer_letter(line);
    if (answer != 'y' && answer != 'n')
        return queue_to_descriptor(d, "Do you want ANSI? (Y/n) ");

    d.ansi = answer == 'y';
    d.connected = CONN_ASK_NAME;
    if (!d.ansi)
        text_to_descriptor("Ansi disabled!\n\r", d);

    const std::string_view greeting = greeting_text();
    text_to_descriptor(greeting.substr(greeting.starts_with('.') ? 1 : 0), d);
    check_password_ahead(d);
}

void offer_new_name(descriptor& d)
{
    if (newlock_on)
        turn_away(d, "The game is newlocked.\n\r");
    else if (site_is_banned(d.host, BAN_NEWBIES))
        turn_away(d, "New players are not allowed from your site.\n\r");
    else if (is_claimed_elsewhere(d))
        ask_name_again(d, "Illegal name, try another.\n\rName: ");
    else
        ask(d, format_text("Did I get that right, %s (Y/N)? ", d.ch->name), CONN_CONFIRM_NEW_NAME);
}

// A client that sent its password along with the name has it hashed while the line waits for its pass. The line itself
// is taken then as ever, against the character as it is by that time.
void ask_password(descriptor& d)
{
    ask(d, "Password: ", CONN_ASK_PASSWORD);
    if (const std::vector<std::string> lines = waiting_lines(d, 1); !lines.empty())
        check_waiting_password(d, skip_spaces(lines.front()), d.ch->pcdata->password);
}

void take_name(descriptor& d, std::string_view line)
{
    if (line.empty())
        return close_socket(d);

    const std::string name = capitalize_first(line);
    if (!name_is_acceptable(name))
        return ask_name_again(d, "Illegal name, try another.\n\rName: ");

    const admission result = admit(d, name).result;
    if (result == admission::known_name)
        ask_password(d);
    else if (result == admission::new_name)
        offer_new_name(d);
}

// Any time may have passed since the name, or since the password went to be hashed: the character may have played,
// quit, changed its password or been deleted. The connection takes it as it is now.
admission_of_name admit_again(descriptor& d)
{
    const std::string name = d.ch->name.str();
    recycle_char(*d.ch);
    return admit(d, name);
}

void let_in_now(descriptor& d, const platform::password_answer& answer)
{
    if (!answer.matched)
        return turn_away(d, "Wrong password.\n\r");
    const std::string checked = d.ch->pcdata->password.str();
    const auto [result, in_world] = admit_again(d);
    if (result == admission::refused)
        return;
    // A password changed meanwhile is not the one that was checked.
    if (result == admission::new_name || d.ch->pcdata->password.view() != checked)
        return turn_away(d, "Wrong password.\n\r");

    character& ch = *d.ch;
    // An old clear-text password is never stored again.
    if (answer.hash)
        ch.pcdata->password = *answer.hash;
    if (is_already_playing(d) || reconnect_character(d, in_world))
        return;

    report_site(ch, format_text("%s@%s has connected.", ch.name, d.host));
    ch.act.assign(PLR_COLOUR, d.ansi);
    if (resume_remort(ch))
        return begin_remort(d);

    do_help(ch, is_immortal(ch) ? "imotd" : "motd");
    d.connected = is_immortal(ch) ? CONN_READ_IMOTD : CONN_READ_MOTD;
}

// The answer ends the line of the password, as far as the connection's patience goes.
void let_in(character& ch, const platform::password_answer& answer)
{
    descriptor& d = *ch.desc;
    let_in_now(d, answer);
    if (d.valid && d.connected != CONN_PLAYING)
        note_login_progress(d);
}

void take_password(descriptor& d, std::string_view password)
{
    const admission result = admit_again(d).result;
    if (result == admission::refused)
        return;
    if (result == admission::new_name)
        return turn_away(d, "Wrong password.\n\r");
    check_password(*d.ch, password, d.ch->pcdata->password, let_in);
}

void confirm_reconnect(descriptor& d, char answer)
{
    if (answer == 'n')
        return ask_name_again(d, "Name: ");
    if (answer != 'y')
        return queue_to_descriptor(d, "Please type Y or N? ");

    for (descriptor& other : descriptor_list)
        if (&other != &d && holds_name(other, d.ch->name))
            close_socket(other);
    if (!reconnect_character(d, find_player(d.ch->name)))
        ask_name_again(d, "Reconnect attempt failed.\n\rName: ");
}

void confirm_new_name(descriptor& d, char answer)
{
    if (answer == 'n')
        return ask_name_again(d, "Ok, what IS it, then? ");
    if (answer != 'y')
        return queue_to_descriptor(d, "Please type Yes or No? ");

    d.ch->act.assign(PLR_COLOUR, d.ansi);
    ask(d, format_text("New character.\n\rGive me a password for %s: ", d.ch->name), CONN_NEW_PASSWORD);
}

} // namespace

void nanny(descriptor& d, std::string_view line)
{
    line = skip_spaces(line);
    switch (d.connected) {
    case CONN_ASK_ANSI:
        return take_colour_answer(d, line);
    case CONN_ASK_NAME:
        return take_name(d, line);
    case CONN_ASK_PASSWORD:
        return take_password(d, line);
    case CONN_CONFIRM_RECONNECT:
        return confirm_reconnect(d, answer_letter(line));
    case CONN_CONFIRM_NEW_NAME:
        return confirm_new_name(d, answer_letter(line));
    case CONN_READ_IMOTD:
        return show_motd(d);
    case CONN_READ_MOTD:
        return enter_game(d);
    default:
        if (take_creation_answer(d, line))
            return;
        log_bug("Nanny: bad d->connected %d.", d.connected);
        close_socket(d);
    }
}

void note_login_progress(descriptor& d)
{
    if (!is_at_the_door(d.connected))
        d.waiting_since = time_now;
}

void close_silent_connections()
{
    for (descriptor& d : descriptor_list)
        if (has_run_out_of_patience(d))
            turn_away(d, "\n\rTime is up. Come back when you are ready to play.\n\r");
}
