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
    colour_expander expander{out, colour};
    expander.append(text);
    expander.finish();
}

void colour_expander::append(std::string_view piece)
{
    if (piece.empty())
        return;
    if (mark_pending_) {
        mark_pending_ = false;
        if (colour_)
            out_ += translate_colour(piece.front());
        piece.remove_prefix(1);
    }

    for (std::size_t mark; (mark = piece.find(COLOUR_MARK)) != piece.npos;) {
        out_.append(piece.data(), mark);
        if (mark + 1 == piece.size()) {
            mark_pending_ = true;
            return;
        }
        if (colour_)
            out_ += translate_colour(piece[mark + 1]);
        piece.remove_prefix(mark + 2);
    }
    out_ += piece;
}

void colour_expander::finish()
{
    if (mark_pending_ && colour_)
        out_ += translate_colour(RESET_CODE);
    mark_pending_ = false;
}

std::size_t past_leading_colour(std::string_view text)
{
    std::size_t at = 0;
    while (at + 1 < text.size() && text[at] == COLOUR_MARK && text[at + 1] != COLOUR_MARK && text[at + 1] != '/')
        at += 2;
    return at;
}
