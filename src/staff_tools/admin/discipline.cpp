/*
 * Carries out the staff commands that punish, cut off, pardon or log a character. Most of them
 * find their target through find_offender, which applies the limits in a reach and tells the actor
 * about a refusal. The on-and-off penalties are constant tables handed to toggle_penalty, which
 * flips one flag and has pronounce tell the victim, the actor and the staff. Freezing and denying
 * also write the player file, and denying goes on to end the victim's session.
 */
#include "staff_tools/admin/discipline.hpp"

#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/talk/account.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// Whom a command may be used on.
struct reach {
    std::string_view question;
    bool players_only = false;
    bool lesser_only = false;
};

// The texts for one outcome. to_staff is filled in two stages: pronounce puts the victim's name in
// place of %s, and $N is left for report_deed, which is given the actor.
struct verdict {
    std::string_view to_victim;
    std::string_view to_actor;
    format_for<std::string_view> to_staff;
};

// One row for each command that toggles: whom it may reach, and what is said when the flag goes on
// and when it comes off.
struct penalty {
    reach whom;
    verdict imposed;
    verdict lifted;
};

constexpr penalty NOCHANNELS{
    {.question = "Nochannel whom?"},
    {"The gods have revoked your channel priviliges.\n\r", "NOCHANNELS set.\n\r", "$N revokes %s's channels."},
    {"The gods have restored your channel priviliges.\n\r", "NOCHANNELS removed.\n\r", "$N restores channels to %s"},
};

constexpr penalty NOEMOTE{
    {.question = "Noemote whom?\n\r", .lesser_only = true},
    {"You can't emote!\n\r", "NOEMOTE set.\n\r", "$N revokes %s's emotes."},
    {"You can emote again.\n\r", "NOEMOTE removed.\n\r", "$N restores emotes to %s."},
};

constexpr penalty NOSHOUT{
    {.question = "Noshout whom?\n\r", .players_only = true, .lesser_only = true},
    {"You can't shout!\n\r", "NOSHOUT set.\n\r", "$N revokes %s's shouts."},
    {"You can shout again.\n\r", "NOSHOUT removed.\n\r", "$N restores shouts to %s."},
};

constexpr penalty NOTELL{
    {.question = "Notell whom?", .lesser_only = true},
    {"You can't tell!\n\r", "NOTELL set.\n\r", "$N revokes %s's tells."},
    {"You can tell again.\n\r", "NOTELL removed.\n\r", "$N restores tells to %s."},
};

constexpr penalty FREEZE{
    {.question = "Freeze whom?\n\r", .players_only = true, .lesser_only = true},
    {"You can't do ANYthing!\n\r", "FREEZE set.\n\r", "$N puts %s in the deep freeze."},
    {"You can play again.\n\r", "FREEZE removed.\n\r", "$N thaws %s."},
};

// Null, with the actor told why, when the first word names nobody within reach.
character* find_offender(character& ch, std::string_view argument, const reach& whom)
{
    const std::string name = first_word(argument);
    if (name.empty()) {
        text_to_char(whom.question, ch);
        return nullptr;
    }

    // players_only picks the search itself, while lesser_only is a second test on the one found,
    // so a victim of too much trust is refused only after the search succeeds.
    character* victim = whom.players_only ? find_player_victim(ch, name) : find_victim(ch, name);
    if (victim && whom.lesser_only && !has_more_trust(ch, *victim)) {
        text_to_char("You failed.\n\r", ch);
        return nullptr;
    }
    return victim;
}

void pronounce(const verdict& words, character& ch, const character& victim)
{
    text_to_char(words.to_victim, victim);
    text_to_char(words.to_actor, ch);
    report_deed(act_format(words.to_staff, victim.name), ch, WIZNET_PENALTIES);
}

// Answers the victim, if there was one.
character* toggle_penalty(character& ch, std::string_view argument, const penalty& kind, auto word, auto bit)
{
    // word is a pointer to one of the character's flag members and bit a flag in it, so one
    // function serves both comm and act.
    character* victim = find_offender(ch, argument, kind.whom);
    if (victim) {
        (victim->*word).toggle(bit);
        // Read after the toggle, so it is the new state that picks the text: a victim without
        // PLR_FREEZE gains it and hears the imposed verdict, and the same command again clears it
        // and gives the lifted one.
        pronounce((victim->*word).has(bit) ? kind.imposed : kind.lifted, ch, *victim);
    }
    return victim;
}

// Does and says nothing when the mark is not set, which lets do_pardon try two marks in a row.
void lift_mark(const character& ch, character& victim, plr_flag mark, std::string_view to_actor,
               std::string_view to_victim)
{
    if (!victim.act.has(mark))
        return;
    victim.act.clear(mark);
    text_to_char(to_actor, ch);
    text_to_char(to_victim, victim);
}

// Both callers have made sure that the descriptor is in descriptor_list.
void disconnect(const character& ch, descriptor& d)
{
    close_socket(d);
    text_to_char("Ok.\n\r", ch);
}

} // namespace

void do_nochannels(character& ch, std::string_view argument)
{
    toggle_penalty(ch, argument, NOCHANNELS, &character::comm, COMM_NOCHANNELS);
}

void do_noemote(character& ch, std::string_view argument)
{
    toggle_penalty(ch, argument, NOEMOTE, &character::comm, COMM_NOEMOTE);
}

void do_noshout(character& ch, std::string_view argument)
{
    toggle_penalty(ch, argument, NOSHOUT, &character::comm, COMM_NOSHOUT);
}

void do_notell(character& ch, std::string_view argument)
{
    toggle_penalty(ch, argument, NOTELL, &character::comm, COMM_NOTELL);
}

void do_freeze(character& ch, std::string_view argument)
{
    // Saves after a thaw as well as after a freeze, so that the file agrees with the flag
    // whichever way it went.
    if (character* victim = toggle_penalty(ch, argument, FREEZE, &character::act, PLR_FREEZE); victim && victim->valid)
        save_char_obj(*victim);
}

// Sets the flag and does not toggle it, so a second deny leaves the player denied. The save comes
// first, then the announcement, then the end of the session.
void do_deny(character& ch, std::string_view argument)
{
    character* victim =
        find_offender(ch, argument, {.question = "Deny whom?\n\r", .players_only = true, .lesser_only = true});
    if (!victim)
        return;

    // Only the file keeps the player out at the next login, so a deny that it does not hold is no deny.
    const bool was_denied = victim->act.has(PLR_DENY);
    victim->act.set(PLR_DENY);
    if (!save_char_obj(*victim)) {
        // Puts back the earlier state instead of just clearing the flag, since a player who was
        // denied before must stay so.
        victim->act.assign(PLR_DENY, was_denied);
        return act("$N could not be saved, so $E is not denied.", ch, {}, victim, TO_ACTOR, POSITION_DEAD);
    }
    pronounce({"You are denied access!\n\r", "OK.\n\r", "$N denies access to %s"}, ch, *victim);
    if (!victim->valid)
        return;

    // Any fight is ended first, so that the quit does not meet one still going on.
    clear_fighting(*victim, true);
    do_quit(*victim, "");
    // One who may not quit is cut off instead.
    if (descriptor* d = connection_of(*victim))
        close_socket(*d);
}

void do_disconnect(character& ch, std::string_view argument)
{
    const std::string word = first_word(argument);
    // Compares numbers, and is used just for a word that is_integer_text accepts, so to_number is
    // not given a name.
    const auto has_that_socket = [&](const descriptor& d) { return d.socket == to_number(word); };
    // A number is tried as a socket first. If no descriptor has it, the same word goes on to be
    // looked up as a character's name.
    if (descriptor* d = is_integer_text(word) ? descriptor_list.find_if(has_that_socket) : nullptr)
        return disconnect(ch, *d);

    character* victim = find_offender(ch, argument, {.question = "Disconnect whom?\n\r"});
    if (!victim)
        return;
    if (!victim->desc)
        return act("$N doesn't have a descriptor.", ch, {}, victim, TO_ACTOR);
    // The character's pointer is checked against the list before anything is closed through it; a
    // descriptor that is not listed is logged and left alone.
    if (descriptor_list.contains(*victim->desc))
        return disconnect(ch, *victim->desc);

    log_bug("Do_disconnect: desc not found.");
    text_to_char("Descriptor not found!\n\r", ch);
}

void do_pardon(character& ch, std::string_view argument)
{
    constexpr std::string_view SYNTAX = "Syntax: pardon <character> <killer|thief>.\n\r";

    // Peeling moves argument past the name, so the next line reads the second word.
    const std::string name = peel_argument(argument);
    const std::string mark = first_word(argument);
    if (name.empty() || mark.empty())
        return text_to_char(SYNTAX, ch);
    character* victim = find_player_victim(ch, name);
    if (!victim)
        return;

    if (mark == "killer") {
        lift_mark(ch, *victim, PLR_KILLER, "Killer flag removed.\n\r", "You are no longer a KILLER.\n\r");
        // The word "killer" covers two flags, each lifted with its own message to the victim.
        lift_mark(ch, *victim, PLR_PK, "Killer flag removed.\n\r", "You are no longer a PROKILLER.\n\r");
    } else if (mark == "thief") {
        lift_mark(ch, *victim, PLR_THIEF, "Thief flag removed.\n\r", "You are no longer a THIEF.\n\r");
    } else {
        text_to_char(SYNTAX, ch);
    }
}

void do_log(character& ch, std::string_view argument)
{
    // The word "all" flips the global switch and leaves the characters' own PLR_LOG flags as they
    // are. Otherwise the flag of one player is flipped, and only the actor is told.
    if (first_word(argument) == "all") {
        log_all_on = !log_all_on;
        return text_to_char(log_all_on ? "Log ALL on.\n\r" : "Log ALL off.\n\r", ch);
    }

    if (character* victim = find_offender(ch, argument, {.question = "Log whom?\n\r", .players_only = true})) {
        victim->act.toggle(PLR_LOG);
        text_to_char(victim->act.has(PLR_LOG) ? "LOG set.\n\r" : "LOG removed.\n\r", ch);
    }
}
