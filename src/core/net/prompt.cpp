#include "core/net/prompt.hpp"

#include "core/core.hpp"
#include "core/net/colour.hpp"

namespace {

constexpr auto HEALTH_CELLS =
    std::to_array<std::string_view>({"{r.", "1", "{R.", "2", "{M.", "3", "{m.", "4", "{W.", "5",
                                     "{y.", "6", "{Y.", "7", "{c.", "8", "{C.", "9", "{g.", "{G10"});
constexpr int PERCENT_PER_CELL = 5;
constexpr int HEALTH_BAR_WIDTH = 21; // the last cell takes two columns

// From this level on, a character reads its alignment as a number.
constexpr int ALIGNMENT_NUMBER_LEVEL = 10;

std::string health_bar(int64_t cells)
{
    std::string bar = "{D[";
    for (int cell = 0; cell < cells; ++cell)
        bar += HEALTH_CELLS[cell];
    if (cells < std::ssize(HEALTH_CELLS))
        bar.append(HEALTH_BAR_WIDTH - cells, ' ');
    bar += "{D]{x \n\r";
    return bar;
}

// The opponent's health as its bar shows it, expanded for this reader. Every bar there can be is expanded once, with
// colour and without: a fight shows one in every prompt.
std::string_view expanded_health_bar(const character& opponent, bool colour)
{
    static const auto BARS = [] {
        std::array<std::array<std::string, HEALTH_CELLS.size() + 1>, 2> bars;
        for (std::size_t cells = 0; cells <= HEALTH_CELLS.size(); ++cells) {
            expand_colour(bars[false][cells], health_bar(cells), false);
            expand_colour(bars[true][cells], health_bar(cells), true);
        }
        return bars;
    }();

    const int64_t percent = opponent.max_hp > 0 ? int64_t{opponent.hp} * 100 / opponent.max_hp : -1;
    const int64_t cells = std::clamp<int64_t>(percent / PERCENT_PER_CELL, 0, std::ssize(HEALTH_CELLS));
    return BARS[colour][cells];
}

int64_t exp_to_next_level(const character& ch)
{
    if (is_npc(ch))
        return 0;
    return (int64_t{ch.level} + 1) * level_exp_cost(ch, ch.pcdata->points) - ch.exp;
}

constexpr auto QUEST_TIME_LEFT_LINE = expand_format<int, int, std::string_view>("{D[{CQP:{W%d {RQTL:{W%d{D]%s{x\n\r");
constexpr auto NEXT_QUEST_LINE = expand_format<int, int, std::string_view>("{D[{CQP:{W%d {GTNQ:{W%d{D]%s{x\n\r");

constexpr std::string_view LINE_END = "\n\r";

// Pieces queued together leave the output as they would one by one while they do not take it to its limit.
bool takes_whole(const character& ch, std::size_t size)
{
    return ch.desc && ch.desc->outbuf.size() + size < OUTPUT_LIMIT;
}

// The line ends that a prompt has waiting ahead of it.
void queue_line_ends(const character& ch, int count)
{
    constexpr std::string_view TWO_LINE_ENDS = "\n\r\n\r";
    const std::size_t size = LINE_END.size() * count;
    if (count > 0 && size <= TWO_LINE_ENDS.size() && takes_whole(ch, size))
        return raw_to_char(TWO_LINE_ENDS.substr(0, size), ch);
    for (int line_end = 0; line_end < count; ++line_end)
        raw_to_char(LINE_END, ch);
}

// Answers how many line ends still wait ahead of the prompt: a bare head line is one more, for the prompt to take
// with it.
int send_head_line(const character& ch, int line_ends)
{
    const std::string_view debug_mark = ch.wiznet.has(WIZNET_DEBUG) ? "{B<{mDEBUG{B>" : "";
    if (!ch.comm.has(COMM_QPROMPT) && debug_mark.empty())
        return line_ends + 1;

    queue_line_ends(ch, line_ends);
    if (!ch.comm.has(COMM_QPROMPT))
        text_to_char("{B<{mDEBUG{B>\n\r", ch);
    else if (ch.quest_time_left > 0)
        format_to_char(ch, QUEST_TIME_LEFT_LINE, ch.quest_points, ch.quest_time_left, debug_mark);
    else
        format_to_char(ch, NEXT_QUEST_LINE, ch.quest_points, ch.quest_next, debug_mark);
    return 0;
}

std::string_view band_colour(const character& ch)
{
    if (ch.hp >= int64_t{ch.max_hp} * 3 / 4)
        return "{G";
    if (ch.hp >= ch.max_hp / 2)
        return "{g";
    if (ch.hp >= ch.max_hp / 4)
        return "{Y";
    return ch.hp >= ch.max_hp / 12 ? "{r" : "{R";
}

constexpr auto MOBILE_PROMPT = expand_format<std::string_view, int, int, int, int, int, int, std::string_view>(
    "{c<%s%ld{c/%ldhp {G%d{c/%dm {G%d{c/%dmv{c>{x %s");
constexpr auto PLAYER_PROMPT = expand_format<std::string_view, int, int, int, int, int, int, int64_t, std::string_view>(
    "{c<%s%ld{c/%ldhp {G%d{c/%dm {G%d{c/%dmv {W%dtnl{c>{x %s");

// Most passes send a connection the same prompt as the last, so the one last made is kept and sent again while
// nothing that it shows has changed. A new one is made straight into the output, and kept from there. The line ends
// that wait ahead of it are kept at its front, so that a prompt sent again is a single piece of output.
void send_banded_prompt(const character& ch, int line_ends)
{
    // A connection that overflowed is sent nothing more, and a colour drawn for it would be a draw too many.
    if (!ch.desc || ch.desc->overflowed)
        return;

    banded_prompt_memo& last = ch.desc->last_prompt;
    const bool colour = wants_colour(ch);
    const int64_t to_next_level = exp_to_next_level(ch);
    const std::array<int64_t, 9> made_from{is_npc(ch),  colour,  ch.hp,       ch.max_hp,    ch.mana,
                                           ch.max_mana, ch.move, ch.max_move, to_next_level};
    const std::string_view prefix = ch.prefix;
    if (last.size > 0 && last.made_from == made_from && last.line_ends == static_cast<std::uint32_t>(line_ends) &&
        last.prefix == prefix) {
        const std::string_view kept{last.text.data(), last.size};
        if (takes_whole(ch, kept.size()))
            return queue_to_descriptor(*ch.desc, kept);
        queue_line_ends(ch, line_ends);
        return queue_to_descriptor(*ch.desc, kept.substr(LINE_END.size() * line_ends));
    }

    queue_line_ends(ch, line_ends);
    const std::string_view made =
        is_npc(ch) ? expanded_format_queued(ch, MOBILE_PROMPT, band_colour(ch), ch.hp, ch.max_hp, ch.mana, ch.max_mana,
                                            ch.move, ch.max_move, ch.prefix)
                   : expanded_format_queued(ch, PLAYER_PROMPT, band_colour(ch), ch.hp, ch.max_hp, ch.mana, ch.max_mana,
                                            ch.move, ch.max_move, to_next_level, ch.prefix);
    // A code in the prefix may draw a colour at random, each time anew.
    const std::size_t size = LINE_END.size() * line_ends + made.size();
    const bool keep = !made.empty() && size <= last.text.size() && prefix.find(COLOUR_MARK) == prefix.npos;
    last.made_from = made_from;
    last.line_ends = line_ends;
    last.prefix = prefix;
    last.size = 0;
    if (!keep)
        return;
    for (int line_end = 0; line_end < line_ends; ++line_end)
        LINE_END.copy(last.text.data() + LINE_END.size() * line_end, LINE_END.size());
    made.copy(last.text.data() + LINE_END.size() * line_ends, made.size());
    last.size = static_cast<std::uint32_t>(size);
}

std::string alignment_text(const character& ch)
{
    if (ch.level >= ALIGNMENT_NUMBER_LEVEL)
        return std::to_string(ch.alignment);
    return is_good(ch) ? "good" : is_evil(ch) ? "evil" : "neutral";
}

std::string_view room_name_seen(const character& ch)
{
    if (!ch.in_room)
        return " ";

    if (!has_holy_light(ch) && (ch.affected_by.has(AFF_BLIND) || room_is_unlit(*ch.in_room)))
        return "darkness";
    return ch.in_room->name;
}

std::string exit_letters(const character& ch)
{
    const bool infrared = ch.affected_by.has(AFF_INFRARED) && !ch.affected_by.has(AFF_BLIND);
    std::string letters;
    for (int door = 0; ch.in_room && door < DIRECTION_COUNT; ++door) {
        const room_exit* exit = ch.in_room->exits[door];
        if (exit && exit->to_room && !exit->flags.has(EXIT_CLOSED) && (can_access_room(ch, *exit->to_room) || infrared))
            letters += to_upper(direction_names[door].front());
    }
    return letters.empty() ? "none" : letters;
}

std::string prompt_value(const character& ch, char code)
{
    const room_index* staff_room = is_immortal(ch) ? ch.in_room : nullptr;
    switch (code) {
    case 'h':
        return std::to_string(ch.hp);
    case 'H':
        return std::to_string(ch.max_hp);
    case 'm':
        return std::to_string(ch.mana);
    case 'M':
        return std::to_string(ch.max_mana);
    case 'v':
        return std::to_string(ch.move);
    case 'V':
        return std::to_string(ch.max_move);
    case 'x':
        return std::to_string(ch.exp);
    case 'X':
        return std::to_string(exp_to_next_level(ch));
    case 'g':
        return std::to_string(ch.gold);
    case 's':
        return std::to_string(ch.silver);
    case 'a':
        return alignment_text(ch);
    case 'r':
        return std::string{room_name_seen(ch)};
    case 'R':
        return staff_room ? std::to_string(staff_room->vnum) : " ";
    case 'z':
        return staff_room && staff_room->area ? staff_room->area->name.str() : " ";
    case 'e':
        return exit_letters(ch);
    case 'c':
        return "\n\r";
    case '%':
        return "%";
    case 'o':
        return editor_name(ch);
    case 'O':
        return editor_vnum(ch);
    default:
        return " ";
    }
}

void send_own_prompt(const character& ch)
{
    const std::string_view pattern = ch.prompt;
    std::string text;
    for (std::size_t at = 0; at < pattern.size(); ++at) {
        if (pattern[at] != '%')
            text += pattern[at];
        else
            text += ++at < pattern.size() ? prompt_value(ch, pattern[at]) : " ";
    }
    text_to_char(text, ch);
    raw_to_char(ch.prefix, ch);
}

} // namespace

void expand_prompt(const character& ch, int line_ends)
{
    if (ch.prompt.empty() || ch.comm.has(COMM_AFK) || ch.act.has(PLR_CODING)) {
        queue_line_ends(ch, line_ends);
        if (ch.prompt.empty())
            return format_to_char(ch, "{c<%dhp %dm %dmv>{x %s", ch.hp, ch.mana, ch.move, ch.prefix);
        if (ch.comm.has(COMM_AFK))
            return text_to_char("{D<{RAFK{D>{x ", ch);
        return text_to_char("{D<{CC{cO{WDI{cN{CG{D>{x ", ch);
    }

    line_ends = send_head_line(ch, line_ends);
    if (ch.comm.has(COMM_PROMPT_COLOR))
        return send_banded_prompt(ch, line_ends);
    queue_line_ends(ch, line_ends);
    send_own_prompt(ch);
}

void queue_prompt(descriptor& d)
{
    if (d.edit_string)
        return queue_to_descriptor(d, "> ");

    const character& ch = *d.ch;
    if (ch.fighting && sees_char(ch, *ch.fighting))
        raw_to_char(expanded_health_bar(*ch.fighting, wants_colour(ch)), ch);

    // The line end under the output waits for the prompt to take it along, where the prompt goes to this connection.
    const flags<comm_flag> layout = own_character(d)->comm;
    int line_ends = layout.has(COMM_COMPACT) ? 0 : 1;
    if (line_ends > 0 && (!layout.has(COMM_PROMPT) || ch.desc != &d)) {
        queue_to_descriptor(d, LINE_END);
        line_ends = 0;
    }
    if (layout.has(COMM_PROMPT))
        expand_prompt(ch, line_ends);
}
