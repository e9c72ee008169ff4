#include "gameplay/talk/broadcasts.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "core/net/colour.hpp"
#include "gameplay/information/toggles.hpp"

namespace {

constexpr std::array<format_for<std::string_view>, 4> info_heralds{
    "{MThrough the Grapevine: {W%s{x",
    "{RThe demons scream: {W%s{x",
    "{YThe angels proclaim: {W%s{x",
    "{GA voice booms in your head: {W%s{x",
};

// Asks, while one connection is served, for what the walk reads of those a few places on, each a step nearer being
// read: a connection's record three on, its character two on, the end of its output one on. Inlined on purpose (see
// core/base/prefetch.hpp).
[[gnu::always_inline]] inline void read_ahead_of(const descriptor& d)
{
    const descriptor* one = descriptor_list.after(d);
    const descriptor* two = one ? descriptor_list.after(*one) : nullptr;
    if (const descriptor* three = two ? descriptor_list.after(*two) : nullptr)
        prefetch_fields(three->connected, three->ch, three->original, three->overflowed, three->outbuf);
    if (const character* ch = two && playing_character(*two) ? own_character(*two) : nullptr)
        prefetch_fields(ch->comm, ch->level, ch->act, ch->desc);
    if (one)
        prefetch_for_writing(one->outbuf.data() + one->outbuf.size());
}

// Staff who are switched into a mobile get nothing: their own character has no connection meanwhile.
void for_each_receiver(comm_flag off_bit, auto&& visit)
{
    for (const descriptor& d : descriptor_list) {
        read_ahead_of(d);
        if (playing_character(d) && !own_character(d)->comm.has(off_bit | COMM_QUIET))
            visit(*own_character(d));
    }
}

bool may_draw_colour(std::string_view text)
{
    constexpr char random_code[] = {COLOUR_MARK, RANDOM_COLOUR_CODE};
    return text.find(std::string_view{random_code, sizeof random_code}) != text.npos;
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
    // Each receiver hears the news under a herald drawn for them. A line is the same for every receiver of one herald
    // and one colour setting, so it is made the first time that it is wanted and copied after that; unless the news
    // holds a colour drawn at random, which is drawn anew for each receiver who shows colour.
    const bool made_once = !may_draw_colour(text);
    // By herald, then without colour and with it; a line once made is never empty, as every herald has words.
    std::array<std::array<std::string, 2>, info_heralds.size()> lines;
    for_each_receiver(COMM_NOINFO, [&](const character& receiver) {
        if (receiver.level < subject.invis_level)
            return;
        const auto& herald = random_row(info_heralds);
        if (made_once) {
            const bool colour = wants_colour(receiver);
            std::string& line = lines[&herald - info_heralds.data()][colour];
            if (line.empty()) {
                colour_expander expander{line, colour};
                append_format(expander, herald, text);
                expander.finish();
            }
            raw_to_char(line, receiver);
        } else {
            format_to_char(receiver, herald, text);
        }
        text_to_char("\n\r", receiver);
    });
}

void do_nowar(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_NOWAR, "War channel ON.\n\r", "War channel OFF.\n\r");
}

void do_noinfo(character& ch, std::string_view)
{
    toggle(ch, ch.comm, COMM_NOINFO, "Info channel ON.\n\r", "Info channel OFF.\n\r");
}
