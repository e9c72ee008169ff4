/*
 * Steps through pager_text, with pager_point marking how much is already queued, until a word is
 * typed or only blanks remain.
 */
#include "core/net/pager.hpp"

#include "core/core.hpp"

namespace {

void stop_paging(descriptor& d)
{
    d.pager_text.clear();
    d.pager_point = 0;
}

void show_page(descriptor& d)
{
    const std::string_view unread = std::string_view{d.pager_text}.substr(d.pager_point);
    const std::string_view page = first_page(unread, d.ch ? d.ch->lines : 0);
    queue_to_descriptor(d, page);

    d.pager_point += page.size();
    // Clearing waits until here because both views point into pager_text.
    if (skip_spaces(unread.substr(page.size())).empty())
        stop_paging(d);
}

} // namespace

std::string_view first_page(std::string_view text, int page_length)
{
    // A page_length of zero or less puts everything on one page, and a text with no more
    // characters than lines allowed cannot overrun it.
    if (page_length <= 0 || std::ssize(text) <= page_length)
        return text;

    int lines = 0;
    bool within_pair = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r')
            continue;
        within_pair = !within_pair;
        // With a page_length of 2, "a\n\rb\n\rc" is cut to "a\n\rb\n".
        if (within_pair && ++lines == page_length)
            return text.substr(0, at + 1);
    }
    return text;
}

void show_next_page(descriptor& d, std::string_view line)
{
    if (first_word(line).empty())
        show_page(d);
    else
        stop_paging(d);
}
