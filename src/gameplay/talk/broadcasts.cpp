#include "gameplay/talk/broadcasts.hpp"

#include "core/core.hpp"
#include "gameplay/talk/channels.hpp"

namespace {

constexpr std::array<format_for<std::string_view>, 4> info_heralds{
    "{MThrough the Grapevine: {W%s{x",
    "{RThe demons scream: {W%s{x",
    "{YThe angels proclaim: {W%s{x",
    "{GA voice booms in your head: {W%s{x",
};

// Staff who are switched into a mobile get nothing: their own character has no connection meanwhile.
void for_each_receiver(comm_flag off_bit, auto&& visit)
{
    for (const descriptor& d : descriptor_list)
        if (playing_character(d) && !own_character(d)->comm.has(off_bit | COMM_QUIET))
            visit(*own_character(d));
}

void announce_battle(std::string_view line)
{
    for_each_receiver(COMM_NOWAR, [&](const character& receiver) { text_to_char(line, receiver); });
}

} // namespace

void auction_channel(std::string_view text)
{
    const std::string line = format_text("\n\r{D[{CAUCTION{D]{c %s", text);
    for_each_receiver(COMM_NOCLANGOSSIP, [&](const character& receiver) { text_to_char(line, receiver); });
}

void war_channel(std::string_view text)
{
    announce_battle(format_text("{D[{RWAR{D] {W%s{x\n\r", text));
}

void honor_circle_channel(std::string_view text)
{
    announce_battle(format_text("{D[{YHonor Circle{D] {W%s\n\r", text));
}

void raid_channel(std::string_view text)
{
    announce_battle(format_text("{D[{rRAID{D] {W%s{x\n\r", text));
}

void info_channel(std::string_view text, const character& subject)
{
    for_each_receiver(COMM_NOINFO, [&](const character& receiver) {
        if (receiver.level < subject.invis_level)
            return;
        format_to_char(receiver, random_row(info_heralds), text);
        text_to_char("\n\r", receiver);
    });
}

void do_nowar(character& ch, std::string_view)
{
    toggle_comm_flag(ch, COMM_NOWAR, "War channel OFF.\n\r", "War channel ON.\n\r");
}

void do_noinfo(character& ch, std::string_view)
{
    toggle_comm_flag(ch, COMM_NOINFO, "Info channel OFF.\n\r", "Info channel ON.\n\r");
}

void do_qprompt(character& ch, std::string_view)
{
    toggle_comm_flag(ch, COMM_QPROMPT, "Quest Prompt Enabled\n\r", "Quest Prompt disabled\n\r");
}

void do_shortfights(character& ch, std::string_view)
{
    toggle_comm_flag(ch, COMM_SHORTFIGHTS, "Short Fights enabled\n\r", "Long fights enables\n\r");
}

void do_colour(character& ch, std::string_view argument)
{
    // On a mobile the same bit is ACT_WARRIOR.
    if (is_npc(ch))
        return;
    if (!first_word(argument).empty()) {
        raw_to_char("Colour Configuration is unavailable in this\n\r", ch);
        return raw_to_char("version of colour, sorry\n\r", ch);
    }

    ch.act.toggle(PLR_COLOUR);
    if (ch.act.has(PLR_COLOUR))
        text_to_char("{bC{ro{yl{co{mu{gr{x is now {rON{x, Way Cool!\n\r", ch);
    else
        raw_to_char("Colour is now OFF, <sigh>\n\r", ch);
}

void do_scan(character& ch, std::string_view)
{
    constexpr int DISTANCE = 1;
    for (int door = 0; door < DIRECTION_COUNT; ++door) {
        const room_exit* exit = ch.in_room->exits[door];
        if (!exit || !exit->to_room || exit->flags.has(EXIT_CLOSED))
            continue;

        std::string view = format_text("%d %s from here you see:\n\r", DISTANCE, direction_names[door]);
        if (list_visible_chars(ch, *exit->to_room, view) > 0)
            text_to_char(view, ch);
    }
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

    format_to_char(ch, "\aYou {RBEEP{x %s.\n\r", victim->name);
    format_to_char(*victim, "\a%s {RBEEPS{x you.\n\r", ch.name);
}
