/*
 * Sends staff text to characters as bare lines with no speaker named. The local, zone and global
 * commands share echo and differ in their prompt, their mark and the test of whom they reach. The
 * personal echo goes to one target, and do_smote shows an emote to the room.
 */
#include "staff_tools/admin/echoes.hpp"

#include "core/core.hpp"
#include "gameplay/talk/speech.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// The mark tells the actor's peers that the text is an echo.
void echo(const character& ch, std::string_view text, std::string_view question, std::string_view mark, auto reaches)
{
    if (text.empty())
        return text_to_char(question, ch);

    // Goes through connections, so a character that nobody is playing gets nothing. The mark is
    // left out for listeners of less trust than the actor; the others see, say, "zone> " before
    // the text.
    for (const descriptor& d : descriptor_list)
        if (const character* listener = playing_character(d); listener && reaches(*listener))
            format_to_char(*listener, "%s%s\n\r", has_more_trust(ch, *listener) ? "" : mark, text);
}

} // namespace

void do_echo(character& ch, std::string_view argument)
{
    echo(ch, argument, "Local echo what?\n\r", "local> ",
         [&](const character& listener) { return listener.in_room == ch.in_room; });
}

void do_zecho(character& ch, std::string_view argument)
{
    echo(ch, argument, "Zone echo what?\n\r", "zone> ", [&](const character& listener) {
        // Both rooms are checked before their areas are compared, as either pointer may be null.
        return ch.in_room && listener.in_room && listener.in_room->area == ch.in_room->area;
    });
}

void do_gecho(character& ch, std::string_view argument)
{
    echo(ch, argument, "Global echo what?\n\r", "global> ", [](const character&) { return true; });
}

void do_pecho(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    if (name.empty() || argument.empty())
        return text_to_char("Personal echo what?\n\r", ch);
    const character* target = find_victim(ch, name, "Target not found.\n\r");
    if (!target)
        return;

    // A target of less trust gets the bare text, and so does every target of an actor at
    // MAX_LEVEL. The actor's own copy below is marked in either case.
    const bool marked = !has_more_trust(ch, *target) && effective_trust(ch) != MAX_LEVEL;
    format_to_char(*target, "%s%s\n\r", marked ? "personal> " : "", argument);
    format_to_char(ch, "personal> %s\n\r", argument);
}

void do_smote(character& ch, std::string_view argument)
{
    if (const std::string_view refusal = emote_refusal(ch, argument); !refusal.empty())
        return text_to_char(refusal, ch);
    // The text is shown without a speaker, so the name in it is what tells the room who acts.
    if (argument.find(ch.name) == argument.npos)
        return text_to_char("You must include your name in an smote.\n\r", ch);

    format_to_char(ch, "%s\n\r", argument);
    // The actor has had the text unchanged already. The others each get a copy made for their own
    // name.
    for (const character& listener : ch.in_room->characters)
        if (listener.desc && &listener != &ch)
            format_to_char(listener, "%s\n\r", in_second_person(argument, listener.name));
}
