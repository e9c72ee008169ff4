#include "core/net/output.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "core/net/colour.hpp"
#include "core/net/connection.hpp"
#include "core/net/pager.hpp"
#include "core/net/prompt.hpp"

namespace {

// A pass rarely sends a connection more. A burst, such as a crowd that logs in at once and is announced to everyone,
// gives back what it took, instead of leaving every buffer at its size for good.
constexpr std::size_t KEPT_OUTPUT_CAPACITY = 16384;

// Lets `append` write straight into the connection's buffer.
void queue_output(descriptor& d, auto append)
{
    if (d.overflowed)
        return;

    // Output that nobody asked for starts below the prompt.
    if (d.outbuf.empty() && !d.got_command)
        d.outbuf = "\n\r";

    const std::size_t size_before = d.outbuf.size();
    // Where the text goes has seldom been written since the last pass sent it: it is asked for while the text is
    // expanded.
    prefetch_for_writing(d.outbuf.data() + size_before);
    append(d.outbuf);
    if (d.outbuf.size() >= OUTPUT_LIMIT) {
        d.outbuf.resize(size_before);
        d.overflowed = true;
        some_output_overflowed = true;
        log_bug("Buffer overflow. Closing.\n\r");
    }
}

void queue_expanded(descriptor& d, std::string_view text, bool colour)
{
    queue_output(d, [&](std::string& out) { expand_colour(out, text, colour); });
}

void copy_to_snooper(const descriptor& d)
{
    if (d.ch)
        queue_to_descriptor(*d.snooper, d.ch->name);
    queue_to_descriptor(*d.snooper, "> ");
    queue_to_descriptor(*d.snooper, d.outbuf);
}

// Formatted text goes straight into the character's output, its colour expanded on the way. Answers the bytes that
// it added, as expanded_format_queued does.
std::string_view format_into_output(const character& ch, auto append_formatted)
{
    if (!ch.desc)
        return {};
    descriptor& d = *ch.desc;
    std::size_t start = 0;
    queue_output(d, [&](std::string& out) {
        start = out.size();
        colour_expander expander{out, wants_colour(ch)};
        append_formatted(expander);
        expander.finish();
    });
    return d.overflowed ? std::string_view{} : std::string_view{d.outbuf}.substr(start);
}

} // namespace

void queue_to_descriptor(descriptor& d, std::string_view text)
{
    queue_output(d, [&](std::string& out) { out += text; });
}

void raw_to_char(std::string_view text, const character& ch)
{
    if (ch.desc)
        queue_to_descriptor(*ch.desc, text);
}

void text_to_char(std::string_view text, const character& ch)
{
    if (ch.desc)
        queue_expanded(*ch.desc, text, wants_colour(ch));
}

void unchecked_format_to_char(const character& ch, std::string_view format, std::initializer_list<format_arg> args)
{
    format_into_output(ch, [&](colour_expander& out) { append_unchecked_format(out, format, args); });
}

std::string_view expanded_format_to_char(const character& ch, const expanded_format_parts& format,
                                         std::initializer_list<format_arg> args)
{
    return format_into_output(ch, [&](colour_expander& out) { append_expanded_format(out, format, args); });
}

void text_to_descriptor(std::string_view text, descriptor& d)
{
    queue_expanded(d, text, d.ansi);
}

// The first page goes straight into the output; only a text that has more is kept for the pager.
void paged_text_to_char(std::string_view text, const character& ch)
{
    if (!ch.desc)
        return;

    descriptor& d = *ch.desc;
    const int page_length = d.ch ? d.ch->lines : 0;
    // An empty pager's position is always 0, so a text shorter than a page, as most are, need not write to it.
    if (!d.pager_text.empty()) {
        d.pager_text.clear();
        d.pager_point = 0;
    }
    if (d.overflowed) {
        // Nothing more is sent, but the pager goes on as though it had been.
        expand_colour(d.pager_text, text, wants_colour(ch));
        d.pager_point = first_page(d.pager_text, page_length).size();
        if (skip_spaces(std::string_view{d.pager_text}.substr(d.pager_point)).empty()) {
            d.pager_text.clear();
            d.pager_point = 0;
        }
        return;
    }

    queue_output(d, [&](std::string& out) {
        const std::size_t start = out.size();
        expand_colour(out, text, wants_colour(ch));
        const std::string_view whole = std::string_view{out}.substr(start);
        const std::size_t page_size = first_page(whole, page_length).size();
        if (!skip_spaces(whole.substr(page_size)).empty()) {
            d.pager_text = whole;
            d.pager_point = page_size;
        }
        out.resize(start + page_size);
    });
}

std::string colour_to_buffer(std::string_view text, const character& ch)
{
    std::string expanded;
    if (ch.desc)
        expand_colour(expanded, text, wants_colour(ch));
    return expanded;
}

void debug_text_to_char(std::string_view text, const character& ch)
{
    if (is_npc(ch) || !ch.desc)
        return;

    if (ch.wiznet.has(WIZNET_DEBUG))
        text_to_char(text, ch);

    const character* watcher = ch.desc->snooper ? ch.desc->snooper->ch : nullptr;
    if (watcher && watcher->wiznet.has(WIZNET_DEBUG))
        format_to_char(*watcher, "%s> %s", ch.name, text);
}

void play_sound(const character&, sound_kind, std::string_view, int, int) {}

bool flush_output(descriptor& d, bool with_prompt)
{
    if (is_paging(d))
        queue_to_descriptor(d, "[Hit Return to continue]\n\r");
    else if (with_prompt && playing_character(d))
        queue_prompt(d);

    if (d.outbuf.empty())
        return true;
    if (d.snooper)
        copy_to_snooper(d);

    const bool sent = write_to_descriptor(d.socket, d.outbuf);
    if (d.outbuf.capacity() > KEPT_OUTPUT_CAPACITY)
        std::string{}.swap(d.outbuf);
    else
        d.outbuf.clear();
    return sent;
}
