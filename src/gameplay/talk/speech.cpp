/*
 * Delivers what characters say, shout, yell, tell and emote, and offers a player's words to
 * scripts. A say or a tell is shown to its hearers first and offered through spoken_line
 * afterwards, because a script may do away with the speaker. Tells to players who are away, coding
 * or without a link are kept in their tell_buffer until replay shows and empties it. Emotes are
 * shown with act triggers paused.
 */
#include "gameplay/talk/speech.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "gameplay/information/toggles.hpp"

namespace {

constexpr int SHOUT_LAG = 12;

// Offers a player's words to one script owner after another, until one of them does away with the speaker.
class spoken_line {
public:
    // Build this before the words are told, so that the watch on the speaker already covers
    // whatever the telling sets off. The text is only viewed, and its owner must outlive this
    // object.
    spoken_line(character& speaker, std::string_view text) : speaker_(speaker), life_(speaker), text_(text) {}

    void offer_to_mobile(character& mob, bool attentive) const
    {
        if (attentive)
            offer_to(mob);
        // A regex trigger is tried even on a mobile that is not attentive. The speaker and the
        // mobile are checked again, because the speech trigger just before may have ended either.
        if (!life_.ended() && mob.valid && has_trigger(mob, TRIGGER_REGEX))
            regex_trigger(text_, mob, speaker_);
    }

    // The room's mobiles are offered the words only after the room is told them, and whether one has a program for
    // them is read of its record, which is cold. This asks for those records before the telling, so that they come
    // in meanwhile, and for what the room's own offer reads of it. Inlined, as it only asks for memory.
    [[gnu::always_inline]] static void read_ahead_room(const room_index& room)
    {
        prefetch_fields(room.valid, room.trigger_flags);
        if (!occupants_are_deaf(room)) {
            for (const character& occupant : room.characters)
                prefetch_fields(occupant.triggers);
        }
    }

    void offer_to_room(room_index& room) const
    {
        if (!occupants_are_deaf(room)) {
            for (character& occupant : room.characters) {
                // Only a mobile has a prototype. Whether it is attentive is read only of one that could hear: its
                // position and its prototype's are cold.
                if (has_trigger(occupant, TRIGGER_SPEECH | TRIGGER_REGEX))
                    offer_to_mobile(occupant, occupant.position == occupant.mob_index->default_pos);
                // This runs for players as well as mobiles, since a listening object can be
                // carried by anyone in the room.
                offer_to_objects(occupant.carrying);
            }
        }
        offer_to_objects(room.contents);
        offer_to(room);
    }

private:
    // No mobile in the room has a program and no object anywhere listens for speech, so the walk of the occupants,
    // whose records are likely cold, would offer the words to nobody.
    static bool occupants_are_deaf(const room_index& room)
    {
        // A room without programmed mobiles is still walked when objects listen for speech,
        // because its occupants may carry one.
        return room.programmed_mobiles == 0 && !objects_listen_for(TRIGGER_SPEECH);
    }

    void offer_to_objects(const content_list& objects) const
    {
        if (!objects_listen_for(TRIGGER_SPEECH))
            return;
        for (object& obj : objects)
            offer_to(obj);
    }

    void offer_to(auto& owner) const
    {
        // Checked anew for each owner: once one script has ended the speaker, the rest of the walk
        // goes on but offers nothing, and speaker_ is not passed on.
        if (!life_.ended() && owner.valid && has_trigger(owner, TRIGGER_SPEECH))
            act_trigger(text_, owner, speaker_, {}, {}, TRIGGER_SPEECH);
    }

    character& speaker_;
    life_watch life_;
    std::string_view text_;
};

bool is_link_dead(const character& ch)
{
    // A mobile normally has no descriptor either, so the missing link counts only for a player.
    return is_player(ch) && !ch.desc;
}

bool refuses_tells(const character& ch)
{
    return ch.comm.has(COMM_QUIET | COMM_DEAF);
}

void store_tell(const character& teller, character& player, std::string_view text)
{
    // Needs a player with pcdata, so callers rule out mobiles first. The name is stored as the
    // player sees the teller now, not at replay.
    append_line(player.pcdata->tell_buffer,
                format_text("{W%s {wtells you '{G%s{w'{x\n\r", name_seen_by(teller, player), text),
                "{x(More tells came than could be kept.)\n\r");
}

void keep_for_link_dead(character& ch, character& victim, std::string_view text)
{
    store_tell(ch, victim, text);
    act("$N seems to have misplaced $S link...try again later.", ch, {}, victim, TO_ACTOR);
}

struct afk_notices {
    act_template mobile;
    act_template player;
};

constexpr afk_notices TELL_NOTICES{"{R$E is AFK, and not receiving tells.{x",
                                   "{R$E is AFK, but your tell will go through when $E returns.{x"};
constexpr afk_notices REPLY_NOTICES{"$E is AFK, and not receiving tells.",
                                    "$E is AFK, but your tell will go through when $E returns."};

// A player who is away or coding is told at once and finds the line stored as well. False when it was not delivered.
bool deliver_tell(character& ch, character& victim, std::string_view text, const afk_notices& afk)
{
    if (victim.comm.has(COMM_AFK)) {
        if (is_npc(victim)) {
            act(afk.mobile, ch, {}, victim, TO_ACTOR);
            return false;
        }
        store_tell(ch, victim, text);
        act(afk.player, ch, {}, victim, TO_ACTOR);
    }
    if (victim.pcdata && victim.act.has(PLR_CODING)) {
        store_tell(ch, victim, text);
        act("{R$E is {CC{co{Wdi{cn{Cg{R, but your tell will go through when $E returns.{x", ch, {}, victim, TO_ACTOR);
    }

    // This is what do_reply answers to. A mobile that is AFK returned earlier, so its reply stays
    // unchanged.
    victim.reply = ch;
    act("{WYou {wtell $N '{G$t{w'{x", ch, text, victim, TO_ACTOR, POSITION_DEAD);
    // The lowest position is enough to get this line, as an immortal's tell may go to someone
    // asleep.
    act("{W$n {wtells you '{G$t{w'{x", ch, text, victim, TO_VICT, POSITION_DEAD);
    return true;
}

} // namespace

std::string_view emote_refusal(const character& ch, std::string_view text)
{
    // An empty result means that the emote may go ahead. The mute binds players only, and it is
    // reported before a missing text.
    if (is_player(ch) && ch.comm.has(COMM_NOEMOTE))
        return "You can't show your emotions.\n\r";
    return text.empty() ? "Emote what?\n\r" : "";
}

// For the name "Bob", "pats Bob's dog" becomes "pats your dog": the full match adds "you", the
// apostrophe turns it into "your", and the s after it is dropped. An s directly after the name is
// dropped too.
std::string in_second_person(std::string_view text, std::string_view name)
{
    const std::size_t first = text.find(name);
    // An empty name would be found at 0 and then indexed past its end in the loop, so it leaves
    // here.
    if (name.empty() || first == text.npos)
        return std::string{text};

    std::string line{text.substr(0, first)};
    std::size_t matched = 0;
    for (const char letter : text.substr(first)) {
        if (matched == name.size()) {
            if (letter == '\'') {
                line += 'r';
                continue;
            }
            matched = 0;
            if (letter == 's')
                continue;
        }
        // Letters that match the start of the name are held back, and are put out again when the
        // match breaks: for "Bob", the text "Bob and Bo ran" keeps its "Bo".
        if (letter != name[matched])
            line.append(name.substr(0, std::exchange(matched, 0))) += letter;
        else if (++matched == name.size())
            line += "you";
    }
    // A text that ends partway through the name still has those letters held back. A full match
    // has already added its "you".
    return matched < name.size() ? line.append(name.substr(0, matched)) : line;
}

std::string caret_filter(std::string_view text)
{
    std::string result{text};
    // The letter after each caret is blanked and skipped, so "a^bc" gives "a^ c" and "^^x" gives
    // "^ x". A caret at the very end has nothing after it and stays. Adding 1 to the index, rather
    // than taking 1 from the size, keeps an empty text out of the loop.
    for (std::size_t at = 0; at + 1 < result.size(); ++at)
        if (result[at] == '^')
            result[++at] = ' ';
    return result;
}

void do_say(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Say what?\n\r", ch);

    // Most lines have no caret to filter, and are spoken as they lie.
    std::string filtered;
    std::string_view text = argument;
    // The argument is not empty here, so size() - 1 cannot wrap. A text without a caret gives
    // npos, which is never smaller, and a lone caret at the end needs no filter either.
    if (!is_immortal(ch) && argument.find('^') < argument.size() - 1)
        text = filtered = caret_filter(argument);
    const spoken_line line{ch, text};
    // The room is noted before the telling, so the words are offered where they were spoken even
    // if the telling moves the speaker.
    room_index* room = ch.in_room;
    if (is_player(ch) && room)
        spoken_line::read_ahead_room(*room);
    act("{W$n {wsays '{Y$T{w'{x", ch, {}, text, TO_ROOM);
    act("{WYou {wsay '{Y$T{w'{x", ch, {}, text, TO_ACTOR);
    if (is_player(ch) && room)
        line.offer_to_room(*room);
}

void do_shout(character& ch, std::string_view argument)
{
    // The toggle comes before the COMM_NOSHOUT test, so a character barred from shouting can still
    // choose whether to hear shouts.
    if (argument.empty())
        return toggle(ch, ch.comm, COMM_SHOUTSOFF, "You can hear shouts again.\n\r",
                      "You will no longer hear shouts.\n\r");
    if (ch.comm.has(COMM_NOSHOUT))
        return text_to_char("You can't shout.\n\r", ch);

    ch.comm.clear(COMM_SHOUTSOFF);
    impose_wait(ch, SHOUT_LAG);
    act("You shout '$T'", ch, {}, argument, TO_ACTOR);
    for (const descriptor& d : descriptor_list)
        if (playing_character(d) && !own_character(d)->comm.has(COMM_SHOUTSOFF | COMM_QUIET))
            act("$n shouts '$t'", ch, argument, d.ch, TO_VICT);
}

void do_yell(character& ch, std::string_view argument)
{
    if (ch.comm.has(COMM_NOSHOUT))
        return text_to_char("You can't yell.\n\r", ch);
    if (argument.empty())
        return text_to_char("Yell what?\n\r", ch);

    act("{WYou {wyell {w'{M$t{w'{x", ch, argument, {}, TO_ACTOR);
    // The yeller has been told already, but without a room there is no area in which to look for
    // hearers.
    if (!ch.in_room)
        return;
    for (const descriptor& d : descriptor_list) {
        character* hearer = playing_character(d);
        if (hearer && hearer->in_room && hearer->in_room->area == ch.in_room->area && !hearer->comm.has(COMM_QUIET))
            act("{W$n {wyells '{M$t{w'{x", ch, argument, hearer, TO_VICT);
    }
}

void do_tell(character& ch, std::string_view argument)
{
    if (ch.comm.has(COMM_NOTELL | COMM_DEAF))
        return text_to_char("{RYour message didn't get through.{x\n\r", ch);
    if (ch.comm.has(COMM_QUIET))
        return text_to_char("You must turn off quiet mode first.\n\r", ch);
    const std::string name = peel_argument(argument);
    if (name.empty() || argument.empty())
        return text_to_char("Tell whom what?\n\r", ch);

    character* victim = get_char_anywhere(&ch, name);
    // Players can be told from anywhere, mobiles only from the same room.
    if (!victim || (is_npc(*victim) && victim->in_room != ch.in_room))
        return text_to_char("They aren't here.\n\r", ch);
    // This comes before the tests for sleep and for refused tells, so a player without a link gets
    // the line stored in either case.
    if (is_link_dead(*victim))
        return keep_for_link_dead(ch, *victim, argument);
    if (ch.level <= LEVEL_IMMORTAL && !is_awake(*victim))
        return act("{R$E can't hear you.{x", ch, {}, victim, TO_ACTOR);
    if (refuses_tells(*victim) && !is_immortal(ch))
        return act("{R$E is not receiving tells.{x", ch, {}, victim, TO_ACTOR);

    const spoken_line line{ch, argument};
    // Delivery has to come first in this condition: it shows the words before a script can answer
    // them, and its false for an AFK mobile keeps them from its scripts. A mobile told directly
    // counts as attentive whatever its position.
    if (deliver_tell(ch, *victim, argument, TELL_NOTICES) && is_player(ch) && is_npc(*victim))
        line.offer_to_mobile(*victim, true);
}

void do_reply(character& ch, std::string_view argument)
{
    if (ch.comm.has(COMM_NOTELL))
        return text_to_char("Your message didn't get through.\n\r", ch);
    character* victim = ch.reply;
    if (!victim)
        return text_to_char("They aren't here.\n\r", ch);
    if (is_link_dead(*victim))
        return keep_for_link_dead(ch, *victim, argument);
    if (!is_immortal(ch) && !is_awake(*victim))
        return act("$E can't hear you.", ch, {}, victim, TO_ACTOR);
    if (refuses_tells(*victim) && !is_immortal(ch) && !is_immortal(*victim))
        return act("$E is not receiving tells.", ch, {}, victim, TO_ACTOR, POSITION_DEAD);
    // Someone asleep can still answer an immortal, but nobody else.
    if (!is_immortal(*victim) && !is_awake(ch))
        return text_to_char("In your dreams, or what?\n\r", ch);

    deliver_tell(ch, *victim, argument, REPLY_NOTICES);
}

void do_replay(character& ch, std::string_view)
{
    if (is_npc(ch))
        return text_to_char("You can't replay.\n\r", ch);
    text_buffer& tells = ch.pcdata->tell_buffer;
    if (buf_text(tells).empty())
        return text_to_char("You have no tells to replay.\n\r", ch);

    paged_text_to_char(buf_text(tells), ch);
    // Emptied once shown, so a stored tell is replayed a single time.
    reset_buf(tells);
}

void do_beep(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Beep who?\n\r", ch);
    const character* victim = get_char_anywhere(&ch, name);
    if (!victim)
        return text_to_char("They are not here.\n\r", ch);
    if (is_npc(*victim))
        return text_to_char("They are not beepable.\n\r", ch);

    // The \a at the start is the bell character, which makes the terminal sound; both sides get
    // one.
    format_to_char(ch, "\aYou {RBEEP{x %s.\n\r", victim->name);
    format_to_char(*victim, "\a%s {RBEEPS{x you.\n\r", ch.name);
}

void do_emote(character& ch, std::string_view argument)
{
    if (const std::string_view refusal = emote_refusal(ch, argument); !refusal.empty())
        return text_to_char(refusal, ch);

    // Otherwise a player could fake any event that a mobile's program waits for.
    const act_trigger_pause no_triggers;
    act("$n $T", ch, {}, argument, TO_ROOM);
    act("$n $T", ch, {}, argument, TO_ACTOR);
}

void do_pmote(character& ch, std::string_view argument)
{
    if (const std::string_view refusal = emote_refusal(ch, argument); !refusal.empty())
        return text_to_char(refusal, ch);

    act("$n $t", ch, argument, {}, TO_ACTOR);
    if (!ch.in_room)
        return;
    // The pause lasts as long as this object, so it needs a name: an unnamed temporary would end
    // at its semicolon, before the loop.
    const act_trigger_pause no_triggers;
    // Each viewer needs a line of their own, with their own name turned into "you". The viewer
    // therefore stands as act's actor and the emoting character as $N.
    for (character& viewer : ch.in_room->characters)
        if (viewer.desc && &viewer != &ch)
            act("$N $t", viewer, in_second_person(argument, viewer.name), ch, TO_ACTOR);
}
