/*
 * Looks up help entries by keyword and sends a reader those it has the trust for. The other
 * commands here are do_help with a fixed word, so trust, paging order and the reply for a missing
 * entry are the same for them.
 */
#include "gameplay/information/help.hpp"

#include "core/core.hpp"

namespace {

std::string search_text(std::string_view argument)
{
    if (argument.empty())
        return "summary";

    // Joins the words with single blanks, so that "  magic   missile" is looked up as "magic
    // missile".
    std::string text;
    while (!argument.empty()) {
        if (!text.empty())
            text += ' ';
        text += peel_argument(argument);
    }
    // Blanks alone would match every entry.
    return std::string{skip_spaces(text)};
}

bool may_read(const character& ch, const help_entry& help)
{
    // A negative level stands for a trust one below its size: -1 asks for 0 and -52 for 51. The
    // sign also makes do_help leave out the keyword line.
    return effective_trust(ch) >= (help.level < 0 ? -(help.level + 1) : help.level);
}

bool is_on_a_login_screen(const character& ch)
{
    return ch.desc && ch.desc->connected != CONN_PLAYING && ch.desc->connected != CONN_CREATION_MENU;
}

void show_help(const character& ch, const help_entry& help, bool with_keywords)
{
    if (with_keywords)
        format_to_char(ch, "%s\n\r", help.keyword);

    // A leading dot only keeps the area reader from skipping the blanks after it.
    const std::string_view text = help.text;
    text_to_char(text.substr(text.starts_with('.') ? 1 : 0), ch);
}

} // namespace

void do_help(character& ch, std::string_view argument)
{
    const std::string wanted = search_text(argument);
    bool found = false;
    for (const help_entry& help : help_list) {
        if (!name_match(wanted, help.keyword) || !may_read(ch, help))
            continue;

        // False only for the first entry shown, so the rule comes between entries and never before
        // the first.
        if (std::exchange(found, true))
            text_to_char("\n\r============================================================\n\r\n\r", ch);
        show_help(ch, help, help.level >= 0 && wanted != "imotd");
        // Outside the game only the first readable match is shown; a playing character gets them
        // all.
        if (is_on_a_login_screen(ch))
            break;
    }
    if (!found)
        text_to_char("No help on that word.\n\r", ch);
}

void do_credits(character& ch, std::string_view)
{
    do_help(ch, "harth");
}

void do_imotd(character& ch, std::string_view)
{
    do_help(ch, "imotd");
}

void do_motd(character& ch, std::string_view)
{
    do_help(ch, "motd");
}

void do_rules(character& ch, std::string_view)
{
    do_help(ch, "rules");
}

void do_story(character& ch, std::string_view)
{
    do_help(ch, "story");
}

void do_wizlist(character& ch, std::string_view)
{
    do_help(ch, "wizlist");
}
