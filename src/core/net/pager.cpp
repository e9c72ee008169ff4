#include "core/net/pager.hpp"

#include "core/core.hpp"
#include "core/net/colour.hpp"

namespace {

void stop_paging(descriptor& d)
{
    d.pager_text.clear();
    d.pager_point = 0;
}

// The first of every two line-end characters counts as a line, so a page ends between its last "\n" and "\r".
std::string_view first_page(std::string_view text, int page_length)
{
    if (page_length <= 0 || std::ssize(text) <= page_length)
        return text;

    int lines = 0;
    bool within_pair = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] != '\n' && text[at] != '\r')
            continue;
        within_pair = !within_pair;
        if (within_pair && ++lines == page_length)
            return text.substr(0, at + 1);
    }
    return text;
}

void show_page(descriptor& d)
{
    const std::string_view unread = std::string_view{d.pager_text}.substr(d.pager_point);
    const std::string_view page = first_page(unread, d.ch ? d.ch->lines : 0);
    queue_to_descriptor(d, page);

    d.pager_point += page.size();
    if (skip_spaces(unread.substr(page.size())).empty())
        stop_paging(d);
}

} // namespace

void paged_text_to_char(std::string_view text, const character& ch)
{
    if (!ch.desc)
        return;

    stop_paging(*ch.desc);
    expand_colour(ch.desc->pager_text, text, wants_colour(ch));
    show_page(*ch.desc);
}

void show_next_page(descriptor& d, std::string_view line)
{
    if (first_word(line).empty())
        show_page(d);
    else
        stop_paging(d);
}
