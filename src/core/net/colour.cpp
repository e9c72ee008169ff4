#include "core/net/colour.hpp"

#include "core/core.hpp"

namespace {

// The codes of the sequences below, in their order.
constexpr std::string_view COLOUR_CODES = "xbcgmrwyBCGMRWYD";

constexpr std::array<std::string_view, COLOUR_CODES.size()> COLOUR_SEQUENCES{
    "\033[0m",    "\033[0;34m", "\033[0;36m", "\033[0;32m", "\033[0;35m", "\033[0;31m", "\033[0;37m", "\033[0;33m",
    "\033[1;34m", "\033[1;36m", "\033[1;32m", "\033[1;35m", "\033[1;31m", "\033[1;37m", "\033[1;33m", "\033[1;30m",
};

constexpr char RESET_CODE = 'x';
constexpr char RANDOM_CODE = 'O';

// For every byte, so that a translation is one look.
constexpr auto SEQUENCE_BY_CODE = [] {
    std::array<std::string_view, 256> table;
    table.fill(COLOUR_SEQUENCES[COLOUR_CODES.find(RESET_CODE)]);
    for (std::size_t row = 0; row < COLOUR_CODES.size(); ++row)
        table[COLOUR_CODES[row]] = COLOUR_SEQUENCES[row];
    table['*'] = "\a";
    table['/'] = "\n";
    table[COLOUR_MARK] = "{";
    return table;
}();

} // namespace

bool wants_colour(const character& ch)
{
    return is_player(ch) && ch.act.has(PLR_COLOUR);
}

std::string_view translate_colour(char code)
{
    return code == RANDOM_CODE ? random_row(COLOUR_SEQUENCES) : SEQUENCE_BY_CODE[static_cast<unsigned char>(code)];
}

void expand_colour(std::string& out, std::string_view text, bool colour)
{
    for (std::size_t mark; (mark = text.find(COLOUR_MARK)) != text.npos;) {
        out += text.substr(0, mark);
        const bool is_last = mark + 1 == text.size();
        if (colour)
            out += translate_colour(is_last ? RESET_CODE : text[mark + 1]);
        text.remove_prefix(is_last ? text.size() : mark + 2);
    }
    out += text;
}

std::size_t past_leading_colour(std::string_view text)
{
    std::size_t at = 0;
    while (at + 1 < text.size() && text[at] == COLOUR_MARK && text[at + 1] != COLOUR_MARK && text[at + 1] != '/')
        at += 2;
    return at;
}
