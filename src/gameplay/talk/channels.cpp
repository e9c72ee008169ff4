/*
 * Carries what players say on the public, staff and clan channels, and lists a player's
 * communication settings. A channel command passes through channel_send, which takes an empty text
 * as a request to flip the channel's switch and otherwise checks that the speaker may talk. It
 * then hands over to transmit, where the text becomes an emote, a social or plain speech. A
 * transmission pairs the speaker with the channel and walks the connections to find who hears each
 * line.
 */
#include "gameplay/talk/channels.hpp"

#include "core/core.hpp"
#include "gameplay/information/toggles.hpp"

namespace {

// The values index channel_table directly, so a new channel needs its row at the same place there.
enum channel_number : int {
    CHANNEL_GOSSIP,
    CHANNEL_QUOTE,
    CHANNEL_MUSIC,
    CHANNEL_QUESTION,
    CHANNEL_AUCTION, // nobody speaks on it; the auction announces its own lines
    CHANNEL_GRATS,
    CHANNEL_IMM,
    CHANNEL_CLAN,
};

// The bit turns the channel off, so a character with no bits set hears the channel.
struct channel_entry {
    std::string_view label;
    std::string_view name_colour; // the letter of a colour code
    std::string_view text_colour;
    comm_flag comm_off_bit;
};

constexpr channel_entry channel_table[] = {
    {"{D[{WGossip{D]", "w", "W", COMM_NOGOSSIP},      // CHANNEL_GOSSIP
    {"{D[{RQuote{D]", "w", "R", COMM_NOQUOTE},        // CHANNEL_QUOTE
    {"{D[{yMusic{D]", "w", "y", COMM_NOMUSIC},        // CHANNEL_MUSIC
    {"{D[{GQ and A{D]", "w", "G", COMM_NOQUESTION},   // CHANNEL_QUESTION
    {"{D[{CAuction{D]", "w", "C", COMM_NOCLANGOSSIP}, // CHANNEL_AUCTION
    {"{D[{mGrats{D]", "w", "m", COMM_NOGRATS},        // CHANNEL_GRATS
    {"{y[{cImm{y]", "w", "c", COMM_NOWIZ},            // CHANNEL_IMM
    {"{D[{BClan{D]", "w", "B", COMM_NOCLAN},          // CHANNEL_CLAN
};

// Whose comm word counts for staff who are switched into a mobile.
enum class switches_of { played_character, own_character };

// One speaker on one channel.
struct transmission {
    character& speaker;
    channel_number number;

    const channel_entry& channel() const { return channel_table[number]; }

    // On the clan channel the tag is the who_name of the speaker's guild. The label in that row of
    // the table shows only when the channel is switched on or off.
    std::string_view prefix() const
    {
        return number == CHANNEL_CLAN ? get_guild(speaker.clan).who_name.view() : channel().label;
    }

    // The body being played is what has to qualify, whichever character's switches are consulted
    // afterwards.
    bool admits(const character& listener) const
    {
        if (number == CHANNEL_IMM)
            return is_immortal(listener);
        return number != CHANNEL_CLAN || is_same_guild(speaker, listener);
    }

    // The speaker is skipped because the callers give it a line of its own, and except is skipped
    // for the same reason: the target of a social has already had the victim's line. Quiet mode is
    // tested along with the channel's own bit.
    void to_listeners(act_template line, switches_of whose, const character* except = nullptr) const
    {
        for (const descriptor& d : descriptor_list) {
            character* listener = playing_character(d);
            if (!listener || listener == &speaker || listener == except || !admits(*listener))
                continue;
            const character& owner = whose == switches_of::own_character ? *own_character(d) : *listener;
            if (!owner.comm.has(channel().comm_off_bit | COMM_QUIET))
                act(line, speaker, {}, listener, TO_VICT, POSITION_DEAD);
        }
    }

    // The message keeps its codes. Without a message the template is empty.
    act_text social_line(std::string_view message) const
    {
        if (message.empty())
            return {};
        // The result is read again as an act template, so dollars in the prefix are made literal
        // while those of the message stay live. On the gossip channel, "$n smiles." becomes
        // "{D[{WGossip{D] {w{W$n smiles.{w{x".
        return {format_text("%s {%s{%s%s{%s{x", literal_dollars(prefix()), channel().name_colour, channel().text_colour,
                            message, channel().name_colour)};
    }

    // As plain text: the codes of the message stay as they are.
    void social_to_speaker(std::string_view message) const
    {
        // This goes out without act, so the prefix needs no treatment of its dollars. An empty
        // message sends nothing, not even the channel tag.
        if (!message.empty())
            format_to_char(speaker, "%s {%s{%s%s{%s{x\n\r", prefix(), channel().name_colour, channel().text_colour,
                           message, channel().name_colour);
    }
};

// Each listener is the victim of its own line, so the codes that stand for the real target are filled in beforehand.
std::string with_target_named(std::string_view message, const character& target)
{
    const auto by_sex = [&](std::string_view male, std::string_view female, std::string_view other) {
        return target.sex == SEX_MALE ? male : target.sex == SEX_FEMALE ? female : other;
    };

    // With a target named Bob, "$n hugs $N." comes out as "$n hugs Bob.", still a template in
    // which $n is left for act.
    std::string result;
    for (std::size_t at = 0; at < message.size(); ++at) {
        // A dollar at the very end has no letter after it and is copied as it stands, which also
        // keeps the read in the switch inside the message.
        if (message[at] != '$' || at + 1 == message.size()) {
            result += message[at];
            continue;
        }
        switch (message[++at]) {
        case 'N':
            // The name becomes part of a template, so a dollar in it must not start a code.
            result += literal_dollars(target.name);
            break;
        case 'E':
            result += by_sex("he", "she", "it");
            break;
        case 'M':
            result += by_sex("him", "her", "it");
            break;
        case 'S':
            result += by_sex("his", "hers", "its");
            break;
        default:
            // Codes that are not about the target pass through whole. The index already stands on
            // the letter, so the pair begins one place back.
            result += message.substr(at - 1, 2);
        }
    }
    return result;
}

// False when there is no such social or target.
bool channel_social(const transmission& on, std::string_view word, std::string_view target_name)
{
    // The word must abbreviate the name and also share its first letter exactly. The first match
    // in table order wins.
    const auto social = std::ranges::find_if(social_table, [&](const social_entry& each) {
        return abbreviates(word, each.name) && word.front() == each.name.view().front();
    });
    if (social == social_table.end())
        return false;
    const auto& message = social->message;

    if (target_name.empty()) {
        on.to_listeners(on.social_line(message[SOCIAL_ROOM_ALONE]), switches_of::own_character);
        on.social_to_speaker(message[SOCIAL_ACTOR_ALONE]);
        return true;
    }

    // A missing target gives false like an unknown social, and transmit then speaks the text as
    // ordinary words.
    character* target = get_char_anywhere(&on.speaker, target_name);
    if (!target)
        return false;

    // A refusal still ends in true, since the social was dealt with and transmit must not speak
    // the text as well.
    if (target->comm.has(on.channel().comm_off_bit)) {
        text_to_char("They cannot see this channel, therefor you cannot do that to them.\n\r", on.speaker);
    } else if (target == &on.speaker) {
        on.social_to_speaker(message[SOCIAL_ACTOR_SELF]);
        on.to_listeners(on.social_line(message[SOCIAL_ROOM_SELF]), switches_of::own_character);
    } else {
        // Built before any act call, so the target's name and sex are read up front. After the two
        // act calls the target serves only as the listener to skip.
        const act_text for_others = on.social_line(with_target_named(message[SOCIAL_ROOM_FOUND], *target));
        act(on.social_line(message[SOCIAL_ACTOR_FOUND]), on.speaker, {}, target, TO_ACTOR, POSITION_DEAD);
        act(on.social_line(message[SOCIAL_VICTIM]), on.speaker, {}, target, TO_VICT, POSITION_DEAD);
        on.to_listeners(for_others, switches_of::own_character, target);
    }
    return true;
}

// Words are peeled off a copy, so that plain speech can still quote the text whole.
void transmit(const transmission& on, std::string_view text)
{
    const channel_entry& channel = on.channel();
    std::string_view rest = text;
    const std::string form = peel_argument(rest);

    if (form == "emote") {
        const act_text line = act_format("%s {W$n {%s%s{x", on.prefix(), channel.name_colour, rest);
        act(line, on.speaker, {}, {}, TO_ACTOR, POSITION_DEAD);
        return on.to_listeners(line, switches_of::played_character);
    }
    // When no social or target fits, control falls through and the whole text, colon included, is
    // spoken.
    if (form == ":") {
        const std::string social = peel_argument(rest);
        if (channel_social(on, social, first_word(first_word(rest))))
            return;
    }

    format_to_char(on.speaker, "%s {WYou {%ssay {W'{%s%s{W'{x\n\r", on.prefix(), channel.name_colour,
                   channel.text_colour, text);
    // Speech and emotes go by the switches of the body being played, socials by those of the
    // connection's own character. The two can therefore reach different staff among those switched
    // into a mobile.
    on.to_listeners(act_format("%s {W$n {%ssays '{%s%s{%s'{x", on.prefix(), channel.name_colour, channel.text_colour,
                               text, channel.name_colour),
                    switches_of::played_character);
}

// The order of the tests matters. Clan membership comes first, so an outsider cannot even flip the
// clan switch. The empty text comes before quiet mode and revoked channels, so a player under
// either can still change the switch.
void channel_send(character& ch, std::string_view text, channel_number number)
{
    const channel_entry& channel = channel_table[number];
    if (number == CHANNEL_CLAN && !is_in_guild(ch))
        return text_to_char("You aren't in a clan.\n\r", ch);
    if (text.empty())
        return toggle(ch, ch.comm, channel.comm_off_bit, format_text("The %s {xchannel is now ON.\n\r", channel.label),
                      format_text("The %s {xchannel is now OFF.\n\r", channel.label));
    if (ch.comm.has(COMM_QUIET))
        return text_to_char("You must turn off quiet mode first.\n\r", ch);
    if (ch.comm.has(COMM_NOCHANNELS))
        return text_to_char("The gods have revoked your channel priviliges.\n\r", ch);
    // Speaking does not turn the channel back on; the speaker has to do that first with the bare
    // command.
    if (ch.comm.has(channel.comm_off_bit))
        return text_to_char("Try turning the channel on?\n\r", ch);
    transmit({ch, number}, text);
}

// Shared by two tables that read the bit differently: in channel_switches a set bit means off, in
// penalty_notices it means that the penalty applies.
struct comm_line {
    std::string_view text;
    comm_flag bit;
};

// The labels are padded to one width, the same as the quiet mode label in do_channels, so that the
// states line up.
constexpr comm_line channel_switches[] = {
    {"gossip         ", COMM_NOGOSSIP},  {"war            ", COMM_NOWAR},      {"auction        ", COMM_NOCLANGOSSIP},
    {"music          ", COMM_NOMUSIC},   {"Q/A            ", COMM_NOQUESTION}, {"Quote          ", COMM_NOQUOTE},
    {"grats          ", COMM_NOGRATS},   {"info           ", COMM_NOINFO},     {"god channel    ", COMM_NOWIZ},
    {"shouts         ", COMM_SHOUTSOFF}, {"tells          ", COMM_DEAF},
};

constexpr comm_line penalty_notices[] = {
    {"You cannot shout.\n\r", COMM_NOSHOUT},
    {"You cannot use tell.\n\r", COMM_NOTELL},
    {"You cannot use channels.\n\r", COMM_NOCHANNELS},
    {"You cannot show emotions.\n\r", COMM_NOEMOTE},
};

} // namespace

void do_channels(character& ch, std::string_view)
{
    text_to_char("   channel     status\n\r", ch);
    text_to_char("---------------------\n\r", ch);
    // The bits say what is off and are negated for display, whereas quiet mode below is shown as
    // it is. The god channel's row appears for immortals alone.
    for (const auto& [label, off_bit] : channel_switches)
        if (off_bit != COMM_NOWIZ || is_immortal(ch))
            show_switch(ch, label, !ch.comm.has(off_bit));
    show_switch(ch, "quiet mode     ", ch.comm.has(COMM_QUIET));

    if (ch.comm.has(COMM_AFK))
        text_to_char("You are AFK.\n\r", ch);
    if (ch.comm.has(COMM_SNOOP_PROOF))
        text_to_char("You are immune to snooping.\n\r", ch);
    // The default length is passed over in silence. Any other is shown two higher than stored, so
    // 40 reads as 42, and is widened to 64 bits before the addition so that the sum cannot
    // overflow an int.
    if (ch.lines == 0)
        text_to_char("Scroll buffering is off.\n\r", ch);
    else if (ch.lines != DEFAULT_PAGE_LENGTH)
        format_to_char(ch, "You display %d lines of scroll.\n\r", int64_t{ch.lines} + 2);
    if (!ch.prompt.empty())
        format_to_char(ch, "Your current prompt is: %s\n\r", ch.prompt);
    for (const auto& [notice, bit] : penalty_notices)
        if (ch.comm.has(bit))
            text_to_char(notice, ch);
}

// This command and the ones below differ only in the number they pass, so a rule added to
// channel_send holds for them all.
void do_gossip(character& ch, std::string_view argument)
{
    channel_send(ch, argument, CHANNEL_GOSSIP);
}

void do_quote(character& ch, std::string_view argument)
{
    channel_send(ch, argument, CHANNEL_QUOTE);
}

void do_music(character& ch, std::string_view argument)
{
    channel_send(ch, argument, CHANNEL_MUSIC);
}

void do_question(character& ch, std::string_view argument)
{
    channel_send(ch, argument, CHANNEL_QUESTION);
}

void do_grats(character& ch, std::string_view argument)
{
    channel_send(ch, argument, CHANNEL_GRATS);
}

void do_immtalk(character& ch, std::string_view argument)
{
    channel_send(ch, argument, CHANNEL_IMM);
}

void do_clan(character& ch, std::string_view argument)
{
    channel_send(ch, argument, CHANNEL_CLAN);
}
