#include "core/net/colour.hpp"

#include "core/core.hpp"

#include <cstring>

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

// The same, each padded to a fixed size, so that the expansion copies one as a single word.
struct padded_sequence {
    std::array<char, 8> bytes{};
    std::size_t size = 0;
};

constexpr auto PADDED_BY_CODE = [] {
    std::array<padded_sequence, 256> table;
    for (std::size_t code = 0; code < table.size(); ++code) {
        std::ranges::copy(SEQUENCE_BY_CODE[code], table[code].bytes.begin());
        table[code].size = SEQUENCE_BY_CODE[code].size();
    }
    return table;
}();

// Below this, a piece is read a byte at a time rather than searched.
constexpr std::size_t SHORT_PIECE = 16;
// What one byte of a text can become at most: half of the longest sequence.
constexpr std::size_t MOST_PER_BYTE = 4;
static_assert(std::ranges::all_of(SEQUENCE_BY_CODE, [](std::string_view sequence) {
    return sequence.size() <= std::min(2 * MOST_PER_BYTE, sizeof(padded_sequence::bytes));
}));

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
    const char* at = piece.data();
    const char* const end = at + piece.size();
    if (at != end && mark_pending_) {
        mark_pending_ = false;
        put_code(*at++);
    }

    while (end - at >= static_cast<std::ptrdiff_t>(SHORT_PIECE)) {
        const auto* mark = static_cast<const char*>(std::memchr(at, COLOUR_MARK, end - at));
        if (!mark)
            return put(at, end - at);
        put(at, mark - at);
        if (mark + 1 == end) {
            mark_pending_ = true;
            return;
        }
        put_code(mark[1]);
        at = mark + 2;
    }

    // Room for the worst case, a code in every two bytes, without a look at the room before each byte.
    if (used_ + MOST_PER_BYTE * (end - at) + sizeof(padded_sequence::bytes) > BUFFER_SIZE)
        spill();
    // Counted in a local: as far as the compiler knows, a byte stored into the buffer could change `used_`, which
    // it would then load and store again for every byte.
    std::size_t used = used_;
    for (; at != end; ++at) {
        if (*at != COLOUR_MARK) {
            buffer_[used++] = *at;
        } else if (at + 1 == end) {
            mark_pending_ = true;
        } else {
            used_ = used;
            put_code(*++at);
            used = used_;
        }
    }
    used_ = used;
}

void colour_expander::finish()
{
    if (std::exchange(mark_pending_, false))
        put_code(RESET_CODE);
    spill();
}

void colour_expander::put(const char* bytes, std::size_t count)
{
    if (used_ + count > BUFFER_SIZE) {
        spill();
        if (count > BUFFER_SIZE)
            return void(out_.append(bytes, count));
    }
    std::memcpy(buffer_ + used_, bytes, count);
    used_ += count;
}

void colour_expander::put_code(char code)
{
    if (!colour_)
        return;
    if (used_ + sizeof(padded_sequence::bytes) > BUFFER_SIZE)
        spill();
    if (code == RANDOM_CODE) {
        const std::string_view sequence = translate_colour(code);
        std::memcpy(buffer_ + used_, sequence.data(), sequence.size());
        used_ += sequence.size();
        return;
    }
    const padded_sequence& sequence = PADDED_BY_CODE[static_cast<unsigned char>(code)];
    std::memcpy(buffer_ + used_, sequence.bytes.data(), sizeof sequence.bytes);
    used_ += sequence.size;
}

void colour_expander::spill()
{
    out_.append(buffer_, used_);
    used_ = 0;
}

std::size_t past_leading_colour(std::string_view text)
{
    std::size_t at = 0;
    while (at + 1 < text.size() && text[at] == COLOUR_MARK && text[at + 1] != COLOUR_MARK && text[at + 1] != '/')
        at += 2;
    return at;
}
