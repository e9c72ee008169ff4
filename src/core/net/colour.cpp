#include "core/net/colour.hpp"

#include "core/core.hpp"

#include <bit>
#include <cstdint>
#include <cstring>

namespace {

using colour_tables::COLOUR_SEQUENCES;
using colour_tables::RESET_CODE;
using colour_tables::SEQUENCE_BY_CODE;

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

// Below this, a piece is read a word at a time rather than searched.
constexpr std::size_t SHORT_PIECE = 128;
// What one byte of a text can become at most: half of the longest sequence.
constexpr std::size_t MOST_PER_BYTE = 4;
static_assert(std::ranges::all_of(SEQUENCE_BY_CODE, [](std::string_view sequence) {
    return sequence.size() <= std::min(2 * MOST_PER_BYTE, sizeof(padded_sequence::bytes));
}));

// A high bit in each byte of the word that is `byte`. Bytes above the first such may be flagged wrongly, as a borrow
// runs up the word; the lowest flag is always right, and so is the lowest of the flags of two bytes together.
constexpr std::uint64_t bytes_equal_to(std::uint64_t word, char byte)
{
    constexpr std::uint64_t LOW_BITS = 0x0101010101010101;
    constexpr std::uint64_t HIGH_BITS = 0x8080808080808080;
    const std::uint64_t zero_where_equal = word ^ (LOW_BITS * static_cast<unsigned char>(byte));
    return (zero_where_equal - LOW_BITS) & ~zero_where_equal & HIGH_BITS;
}

// The bytes of a word read from memory before its lowest flag, on this little-endian machine.
constexpr std::size_t bytes_before_flag(std::uint64_t flags)
{
    static_assert(std::endian::native == std::endian::little);
    return std::countr_zero(flags) / 8;
}

// The room that a number may take: a width below a hundred, and more than that for the last word of its padding.
constexpr std::size_t MOST_DIGITS = 20;
constexpr std::size_t WIDEST_NUMBER = 99 + MOST_DIGITS;

std::uint64_t magnitude_of(std::int64_t value)
{
    return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// As "%d" shows it.
std::size_t decimal_size(std::int64_t value)
{
    std::size_t size = value < 0 ? 2 : 1;
    for (std::uint64_t magnitude = magnitude_of(value); magnitude >= 10; magnitude /= 10)
        ++size;
    return size;
}

// As "%d" shows it, right-aligned in its width, which is below a hundred, where there is room for the widest; answers
// its size. The padding is put down in whole words, and the digits, from the last, over the end of the padding.
[[gnu::always_inline]] inline std::size_t write_number(char* at, std::int64_t value, std::size_t width)
{
    const std::size_t size = decimal_size(value);
    const std::size_t padding = width > size ? width - size : 0;
    for (std::size_t word = 0; word < padding; word += sizeof(std::uint64_t))
        std::memcpy(at + word, "        ", sizeof(std::uint64_t));

    char* digit = at + padding + size;
    std::uint64_t magnitude = magnitude_of(value);
    do {
        *--digit = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (value < 0)
        *--digit = '-';
    return padding + size;
}

// The mark that ended the text before takes the first of the number's bytes as its code. Seldom: kept out of line.
[[gnu::noinline]] void append_number_after_mark(colour_expander& out, std::int64_t value, std::size_t width)
{
    char text[WIDEST_NUMBER];
    out.append({text, write_number(text, value, width)});
}

} // namespace

std::string_view translate_colour(char code)
{
    return code == RANDOM_COLOUR_CODE ? random_row(COLOUR_SEQUENCES)
                                      : SEQUENCE_BY_CODE[static_cast<unsigned char>(code)];
}

void expand_colour(std::string& out, std::string_view text, bool colour)
{
    // Plain text up to the first mark goes straight in: many texts have none, and then no expander is needed. A text
    // that starts with a mark, as most coloured ones do, is not looked through for it; a short one is looked through
    // here, where a call into the library would cost more than the look.
    constexpr std::size_t SHORT_TEXT = 16;
    std::size_t plain = 0;
    if (text.empty() || text.front() != COLOUR_MARK) {
        if (text.size() <= SHORT_TEXT) {
            plain = std::ranges::find(text, COLOUR_MARK) - text.begin();
        } else {
            const void* mark = std::memchr(text.data(), COLOUR_MARK, text.size());
            plain = mark ? static_cast<const char*>(mark) - text.data() : text.size();
        }
        out.append(text.data(), plain);
        if (plain == text.size())
            return;
    }
    colour_expander expander{out, colour};
    expander.append(text.substr(plain));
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
    if (end - at >= static_cast<std::ptrdiff_t>(SHORT_PIECE))
        return append_long(at, end);
    append_short(at, end);
}

void colour_expander::append_expanded(std::string_view piece, std::string_view expanded)
{
    if (mark_pending_)
        return append(piece);
    if (used_ + expanded.size() + EXPANDED_BLOCK > BUFFER_SIZE) {
        spill();
        if (expanded.size() + EXPANDED_BLOCK > BUFFER_SIZE)
            return put(expanded.data(), expanded.size());
    }
    // In whole blocks, which the room above and the bytes that follow the expansion allow: a copy of a length known
    // only here would be a call into the library for each piece.
    for (std::size_t at = 0; at < expanded.size(); at += EXPANDED_BLOCK)
        std::memcpy(buffer_ + used_ + at, expanded.data() + at, EXPANDED_BLOCK);
    used_ += expanded.size();
}

void colour_expander::append_number(std::int64_t value, std::size_t width)
{
    if (mark_pending_)
        return append_number_after_mark(*this, value, width);
    if (used_ + WIDEST_NUMBER > BUFFER_SIZE)
        spill();
    used_ += write_number(buffer_ + used_, value, width);
}

void colour_expander::append_long(const char* at, const char* end)
{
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
    append_short(at, end);
}

void colour_expander::append_short(const char* at, const char* end)
{
    // Room for the worst case, a code in every two bytes, without a look at the room before each byte. The longest
    // short piece must find that room in an empty buffer.
    static_assert(MOST_PER_BYTE * (SHORT_PIECE - 1) + sizeof(padded_sequence::bytes) <= BUFFER_SIZE);
    if (used_ + MOST_PER_BYTE * (end - at) + sizeof(padded_sequence::bytes) > BUFFER_SIZE)
        spill();
    // Counted in a local: as far as the compiler knows, a byte stored into the buffer could change `used_`, which
    // it would then load and store again for every byte.
    std::size_t used = used_;
    // Eight bytes at a time while there are eight: each word is copied whole, as the room above allows, and only its
    // bytes up to the first mark are kept.
    while (end - at >= static_cast<std::ptrdiff_t>(sizeof(std::uint64_t))) {
        std::uint64_t word;
        std::memcpy(&word, at, sizeof word);
        std::memcpy(buffer_ + used, &word, sizeof word);
        if (const std::uint64_t marks = bytes_equal_to(word, COLOUR_MARK); !marks) {
            at += sizeof word;
            used += sizeof word;
        } else {
            const std::size_t plain = bytes_before_flag(marks);
            at += plain + 1;
            used += plain;
            if (at == end)
                mark_pending_ = true;
            else
                used = put_code_in_room(used, *at++);
        }
    }
    for (; at != end; ++at) {
        if (*at != COLOUR_MARK)
            buffer_[used++] = *at;
        else if (at + 1 == end)
            mark_pending_ = true;
        else
            used = put_code_in_room(used, *++at);
    }
    used_ = used;
}

// Expands the format's text up to its next conversion and answers the rest, from the "%". A mark just before a
// conversion is left pending, for the conversion's text to give the code.
std::string_view colour_expander::append_up_to_conversion(std::string_view format)
{
    const char* at = format.data();
    const char* const end = at + format.size();
    if (mark_pending_ && at != end && *at != '%') {
        mark_pending_ = false;
        put_code(*at++);
    }

    // Counted in a local, as in `append`.
    std::size_t used = used_;
    while (at != end && *at != '%') {
        // Room for a word of text and the sequence of a code after it.
        if (used + sizeof(std::uint64_t) + sizeof(padded_sequence::bytes) > BUFFER_SIZE) {
            used_ = used;
            spill();
            used = 0;
        }
        // The plain bytes up to the next mark or conversion: eight at a time while there are eight, each word copied
        // whole and only its bytes before the first flag kept.
        std::size_t plain = 0;
        if (end - at >= static_cast<std::ptrdiff_t>(sizeof(std::uint64_t))) {
            std::uint64_t word;
            std::memcpy(&word, at, sizeof word);
            std::memcpy(buffer_ + used, &word, sizeof word);
            const std::uint64_t flags = bytes_equal_to(word, COLOUR_MARK) | bytes_equal_to(word, '%');
            plain = flags ? bytes_before_flag(flags) : sizeof word;
        } else {
            for (; at + plain != end && at[plain] != COLOUR_MARK && at[plain] != '%'; ++plain)
                buffer_[used + plain] = at[plain];
        }
        at += plain;
        used += plain;

        if (at == end || *at != COLOUR_MARK)
            continue;
        if (at + 1 == end || at[1] == '%') {
            mark_pending_ = true;
            ++at;
        } else {
            used = put_code_in_room(used, at[1]);
            at += 2;
        }
    }
    used_ = used;
    return {at, end};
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
    used_ = put_code_in_room(used_, code);
}

std::size_t colour_expander::put_code_in_room(std::size_t used, char code)
{
    if (!colour_)
        return used;
    if (code == RANDOM_COLOUR_CODE)
        return put_random_code(used);
    const padded_sequence& sequence = PADDED_BY_CODE[static_cast<unsigned char>(code)];
    std::memcpy(buffer_ + used, sequence.bytes.data(), sizeof sequence.bytes);
    return used + sequence.size;
}

std::size_t colour_expander::put_random_code(std::size_t used)
{
    const std::string_view sequence = translate_colour(RANDOM_COLOUR_CODE);
    std::memcpy(buffer_ + used, sequence.data(), sequence.size());
    return used + sequence.size();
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
