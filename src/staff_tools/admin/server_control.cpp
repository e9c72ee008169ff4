/*
 * Lets staff stop the game, lock it, snoop on connections and switch into mobiles. Stopping runs
 * in a fixed order: everything is saved, a failed save asks for the command a second time, and
 * only then are the connections closed. Snooping and switching both work on the descriptor: its
 * snooper points at the watching connection, its original at the body left behind, and its ch at
 * the body now in use. A descriptor with a null original is not switched, and the commands here
 * rely on that.
 */
#include "staff_tools/admin/server_control.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "gameplay/trade/auction.hpp"
#include "staff_tools/admin/echoes.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// Decides whether do_reboot and do_shutdown echo to the whole game; an immortal whose invis_level
// is LEVEL_HERO or higher stops it without that echo.
bool acts_openly(const character& ch)
{
    return ch.invis_level < LEVEL_HERO;
}

void announce_lock(character& ch, act_template notice, std::string_view answer)
{
    wiznet_broadcast(notice, &ch, nullptr, {}, {}, 0);
    text_to_char(answer, ch);
}

// The link is kept on the watched connection, not on the watcher, so finding every snoop of ch
// takes a walk over the whole list.
void cancel_snoops(character& ch)
{
    text_to_char("Cancelling all snoops.\n\r", ch);
    report_deed("$N stops being such a snoop.", ch, WIZNET_SNOOPS);
    for (descriptor& d : descriptor_list)
        if (d.snooper == ch.desc)
            d.snooper = nullptr;
}

// Directly, or through any number of other snoopers.
bool is_snooped_by(const character& ch, const character& watcher)
{
    // Suppose A snoops B and B snoops C, and C now tries to snoop A: the walk goes from C's
    // connection to B's, then to A's, and answers true. Comparing original as well finds a watcher
    // who is switched into a mobile. The walk ends because do_snoop refuses the link that would
    // close a ring.
    for (const descriptor* d = ch.desc ? ch.desc->snooper : nullptr; d; d = d->snooper)
        if (d->ch == &watcher || d->original == &watcher)
            return true;
    return false;
}

void hand_connection_to(descriptor& d, character& body)
{
    // The old body has to be let go through d.ch before d.ch is overwritten. Afterwards the body
    // and the connection point at each other again; original is left to the caller.
    d.ch->desc = nullptr;
    d.ch = &body;
    body.desc = &d;
}

// Needs a descriptor whose original is set, since it is dereferenced; both callers test that
// first.
void end_switch(descriptor& d)
{
    character& mob = *d.ch;
    // Takes the immortal's own body and clears original in one step, so the connection counts as
    // unswitched from here on.
    character& own = *std::exchange(d.original, nullptr);
    // Goes out while the mobile still holds the connection; after the handover its desc is null.
    text_to_char("You return to your original body. Type replay to see any missed tells.\n\r", mob);
    mob.prompt = "";
    hand_connection_to(d, own);
    report_deed(act_format("$N returns from %s.", mob.short_descr), own, WIZNET_SWITCHES);
}

// An immortal who was told what could not be saved stops the game by typing the same command again within this time.
constexpr int64_t SECOND_TIME_SECONDS = 60;

// There is one warning for the whole game, so a second immortal's warning replaces the first
// one's.
struct stop_warning {
    ref<character> immortal;
    // Views the literal that do_reboot or do_shutdown passes, which lives as long as the program.
    // A view of typed text would dangle by the next command.
    std::string_view command;
    int64_t until = 0;
};
stop_warning last_warning;

// Saves what closing would lose. Unless it is all saved, only the second time does the command go on.
bool may_close_game(character& ch, std::string_view command)
{
    // Saving is tried again on every attempt, so a repeated command goes straight through if the
    // trouble has passed, and the log names only what failed this time.
    const std::string unsaved = save_before_closing();
    if (unsaved.empty())
        return true;

    // Immortal, command and time must all match. Warned at 1000, a repeat at 1060 still counts,
    // while one at 1061 only earns a new warning; so does "shutdown" after a warning about
    // "reboot".
    const bool second_time =
        last_warning.immortal == &ch && last_warning.command == command && time_now <= last_warning.until;
    if (second_time) {
        log_format("%s stops the game with %s unsaved.", ch.name, unsaved);
        return true;
    }
    last_warning = {ch, command, time_now + SECOND_TIME_SECONDS};
    format_to_char(ch, "Could not save: %s.\n\rType %s again within a minute to stop the game all the same.\n\r",
                   unsaved, command);
    return false;
}

} // namespace

std::string save_before_closing()
{
    // Has to come before the players are saved, or their files would miss what the auction gives
    // back.
    cancel_auction();
    std::vector<std::string> unsaved = save_all_players();
    if (!save_guilds())
        unsaved.emplace_back("the guilds");

    // Joins the names with commas: "Ann" and "the guilds" become "Ann, the guilds". With nothing
    // unsaved it stays empty, which may_close_game reads as success.
    std::string listed;
    for (const std::string& name : unsaved)
        listed += (listed.empty() ? "" : ", ") + name;
    return listed;
}

void close_game(std::string_view farewell)
{
    shutdown_requested = true;
    // The farewell goes round in a pass of its own, before the first socket closes. Connections
    // without a character get no text but are closed all the same.
    for (const descriptor& d : descriptor_list)
        if (d.ch && !farewell.empty())
            format_to_char(*d.ch, "%s\n\r", farewell);
    for (descriptor& d : descriptor_list)
        close_socket(d);
}

void end_switch_involving(character& ch)
{
    // A player without a connection may be a body left by switching, since the switch cleared its
    // desc, so connection_of is asked for it. A mobile is either switched into, and has a desc, or
    // there is nothing to end.
    descriptor* d = ch.desc || is_npc(ch) ? ch.desc : connection_of(ch);
    if (d && d->original)
        end_switch(*d);
}

// A word one letter short of the command gets this answer and neither saves nor closes anything.
void do_reboo(character& ch, std::string_view)
{
    text_to_char("If you want to REBOOT, spell it out.\n\r", ch);
}

void do_reboot(character& ch, std::string_view)
{
    if (!may_close_game(ch, "reboot"))
        return;
    if (acts_openly(ch))
        do_gecho(ch, CLOSING_WORDS);
    // The farewell is empty because the echo above has already carried the closing words; passing
    // them here would show them twice.
    close_game("");
}

void do_shutdow(character& ch, std::string_view)
{
    text_to_char("If you want to SHUTDOWN, spell it out.\n\r", ch);
}

void do_shutdown(character& ch, std::string_view)
{
    if (!may_close_game(ch, "shutdown"))
        return;
    // Under a hidden immortal the note is neither filed nor echoed, but the farewell below goes
    // out in either case.
    if (acts_openly(ch)) {
        const std::string note = format_text("Shutdown by %s.", ch.name);
        append_tagged_line(ch, SHUTDOWN_FILE, note);
        do_gecho(ch, note + "\n\r");
    }
    close_game(CLOSING_WORDS);
}

void do_wizlock(character& ch, std::string_view)
{
    // Flipped before the test, so the messages tell the new state.
    wizlock_on = !wizlock_on;
    if (wizlock_on)
        announce_lock(ch, "$N has wizlocked the game.", "Game wizlocked.\n\r");
    else
        announce_lock(ch, "$N removes wizlock.", "Game un-wizlocked.\n\r");
}

void do_newlock(character& ch, std::string_view)
{
    newlock_on = !newlock_on;
    if (newlock_on)
        announce_lock(ch, "$N locks out new characters.", "New characters have been locked out.\n\r");
    else
        announce_lock(ch, "$N allows new characters back in.", "Newlock removed.\n\r");
}

void do_protect(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Protect whom from snooping?\n\r", ch);
    character* victim = find_victim(ch, argument, "You can't find them.\n\r");
    if (!victim)
        return;

    // The bit is tested after the toggle, so both messages tell the new state. do_snoop reads it
    // when a snoop starts.
    victim->comm.toggle(COMM_SNOOP_PROOF);
    if (victim->comm.has(COMM_SNOOP_PROOF)) {
        act("$N is now snoop-proof.", ch, {}, victim, TO_ACTOR, POSITION_DEAD);
        text_to_char("You are now immune to snooping.\n\r", *victim);
    } else {
        act("$N is no longer snoop-proof.", ch, {}, victim, TO_ACTOR, POSITION_DEAD);
        text_to_char("Your snoop-proofing was just removed.\n\r", *victim);
    }
}

void do_snoop(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Snoop whom?\n\r", ch);
    const character* victim = find_victim(ch, name);
    if (!victim)
        return;
    // Must precede the tests below, which reach through victim->desc.
    if (!victim->desc)
        return text_to_char("No descriptor to snoop.\n\r", ch);
    // Naming oneself ends all of one's snoops. Tested before "Busy already", so that an immortal
    // who is being watched can still do it.
    if (victim == &ch)
        return cancel_snoops(ch);
    // A connection has room for one snooper; going on would silently cut off the present one.
    if (victim->desc->snooper)
        return text_to_char("Busy already.\n\r", ch);
    if (refuse_private_victim(ch, *victim))
        return;
    // Too little trust and a snoop-proof victim get the same answer, so the actor cannot tell
    // which it was.
    if (!has_more_trust(ch, *victim) || victim->comm.has(COMM_SNOOP_PROOF))
        return text_to_char("You failed.\n\r", ch);
    if (is_snooped_by(ch, *victim))
        return text_to_char("No snoop loops.\n\r", ch);

    // Tied to the connection rather than the character, so the snoop goes along when the victim
    // switches bodies.
    victim->desc->snooper = ch.desc;
    report_deed(act_format("$N starts snooping on %s", display_name(*victim)), ch, WIZNET_SNOOPS);
    text_to_char("Ok.\n\r", ch);
}

void do_switch(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Switch into whom?\n\r", ch);
    if (!ch.desc)
        return;
    // There is one original per connection, so a switch from within a switch would lose the way
    // back to the immortal's own body.
    if (ch.desc->original)
        return text_to_char("You are already switched.\n\r", ch);

    character* mob = find_victim(ch, name);
    if (!mob)
        return;
    // Comes before the player test, which would otherwise refuse an immortal naming their own
    // body.
    if (mob == &ch)
        return text_to_char("Ok.\n\r", ch);
    if (is_player(*mob))
        return text_to_char("You can only switch into mobiles.\n\r", ch);
    if (refuse_private_victim(ch, *mob))
        return;
    // Taking over a mobile that has a connection would leave the other descriptor pointing at a
    // body that no longer points back.
    if (mob->desc)
        return text_to_char("Character in use.\n\r", ch);

    // Set before the handover, because ch.desc is null once the connection has moved.
    ch.desc->original = &ch;
    hand_connection_to(*ch.desc, *mob);
    // An immortal without a prompt leaves the mobile's own in place.
    if (!ch.prompt.empty())
        mob->prompt = ch.prompt;
    mob->comm = ch.comm;
    mob->lines = ch.lines;
    report_deed(act_format("$N switches into %s", mob->short_descr), ch, WIZNET_SWITCHES);
    // Sent to the mobile, which holds the connection by now.
    text_to_char("Ok.\n\r", *mob);
}

// Here ch is the body switched into; the immortal to go back to is found in original.
void do_return(character& ch, std::string_view)
{
    if (!ch.desc)
        return;
    if (!ch.desc->original)
        return text_to_char("You aren't switched.\n\r", ch);
    end_switch(*ch.desc);
}
