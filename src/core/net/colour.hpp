#pragma once

#include "core/world/character_rules.hpp"
#include "core/world/records.hpp"

#include <array>

// A colour code is this mark and the character after it.
constexpr char COLOUR_MARK = '{';
// The code of a colour drawn at random each time it is sent.
constexpr char RANDOM_COLOUR_CODE = 'O';

// Inline, so that the whole program shares one copy of each, as the inline function below reads them.
namespace colour_tables {

// The codes of the sequences below, in their order.
inline constexpr std::string_view COLOUR_CODES = "xbcgmrwyBCGMRWYD";

inline constexpr std::array<std::string_view, COLOUR_CODES.size()> COLOUR_SEQUENCES{
    "\033[0m",    "\033[0;34m", "\033[0;36m", "\033[0;32m", "\033[0;35m", "\033[0;31m", "\033[0;37m", "\033[0;33m",
    "\033[1;34m", "\033[1;36m", "\033[1;32m", "\033[1;35m", "\033[1;31m", "\033[1;37m", "\033[1;33m", "\033[1;30m",
};

inline constexpr char RESET_CODE = 'x';

// For every byte, so that a translation is one look.
inline constexpr auto SEQUENCE_BY_CODE = [] {
    std::array<std::string_view, 256> table;
    table.fill(COLOUR_SEQUENCES[COLOUR_CODES.find(RESET_CODE)]);
    for (std::size_t row = 0; row < COLOUR_CODES.size(); ++row)
        table[static_cast<unsigned char>(COLOUR_CODES[row])] = COLOUR_SEQUENCES[row];
    table['*'] = "\a";
    table['/'] = "\n";
    table[COLOUR_MARK] = "{";
    return table;
}();

} // namespace colour_tables

// What a terminal is sent for any code but the random one.
constexpr std::string_view fixed_colour_sequence(char code)
{
    return colour_tables::SEQUENCE_BY_CODE[static_cast<unsigned char>(code)];
}

// Never true of a mobile, in whose act word the bit means something else. Inline, as nearly every text sent asks.
inline bool wants_colour(const character& ch)
{
    return is_player(ch) && ch.act.has(PLR_COLOUR);
}

// What a terminal is sent for one code.
std::string_view translate_colour(char code);

// Appends the text with each code translated or, without colour, left out.
void expand_colour(std::string& out, std::string_view text, bool colour);

// Expands a text that arrives in pieces exactly as expand_colour would expand it whole: a mark that ends one piece
// takes the first character of the next as its code. The expansion gathers in a buffer of its own, so that a short
// piece or a code costs no call into the string; `finish` hands it over.
class colour_expander final : public format_sink {
public:
    colour_expander(std::string& out, bool colour) : out_(out), colour_(colour) {}
    colour_expander(const colour_expander&) = delete;
    colour_expander& operator=(const colour_expander&) = delete;

    void append(std::string_view piece) override;
    // A piece of a format's own text, given as well already expanded for this reader: the expansion is copied as it
    // stands, unless a mark that ended the text before it waits for its code. The expansion is read in blocks, and
    // must be followed by a block's worth of bytes less one that may be read.
    void append_expanded(std::string_view piece, std::string_view expanded);
    static constexpr std::size_t EXPANDED_BLOCK = 16;
    // A number as "%d" shows it, right-aligned to the width, which is below a hundred: it holds no mark.
    void append_number(std::int64_t value, std::size_t width);
    // Reads the format's own text once, for its marks and its conversions together.
    std::string_view append_up_to_conversion(std::string_view format) override;
    // Where the text ends: a mark that nothing followed resets the colour.
    void finish();

    bool colour() const { return colour_; }

private:
    // Searches the piece for each mark, as a long one seldom has many.
    void append_long(const char* at, const char* end);
    // Within the buffer's room: a short piece is read a word at a time, with no call into the library.
    void append_short(const char* at, const char* end);
    void put(const char* bytes, std::size_t count);
    void put_code(char code);
    // Where the buffer is known to have room for any sequence past `used`; answers where the bytes then end.
    std::size_t put_code_in_room(std::size_t used, char code);
    // Kept out of line: the draw is rare, and inlined it would weigh down every loop that puts a code.
    [[gnu::noinline]] std::size_t put_random_code(std::size_t used);
    void spill();

    static constexpr std::size_t BUFFER_SIZE = 1024;

    std::string& out_;
    bool colour_;
    bool mark_pending_ = false;
    std::size_t used_ = 0;
    char buffer_[BUFFER_SIZE];
};

// Where the text starts to show: past the codes at its front that print nothing.
std::size_t past_leading_colour(std::string_view text);
