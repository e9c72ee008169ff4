#pragma once

#include "core/base/format.hpp"
#include "core/net/colour.hpp"

#include <array>
#include <cstddef>
#include <cstdint>

// A format of the game's own whose text is expanded as the program is built, once for readers with colour and once
// for those without, so that sending it leaves only its values to be formatted and expanded. It sends the same bytes
// as the format sent through format_to_char. Its text may hold any code but the random one, whose colour is drawn as
// it is sent; no mark may stand just before a conversion or at the very end, where a value or the reset would give
// its code, and a "%" is always a conversion.

// Where each part lies in the format's bytes.
struct expanded_piece {
    std::uint16_t text_at, text_size;
    std::uint16_t coloured_at, coloured_size;
    std::uint16_t plain_at, plain_size;
};

struct expanded_conversion {
    // Without the "l", which means nothing.
    std::uint16_t modifiers_at, modifiers_size;
    char letter;
    // A "%d" with no more than a width, as most are: its digits go straight into the expansion.
    bool plain_number;
    std::uint8_t width;
};

// The parts of any expanded format: the text before each conversion, the conversion, and the text after the last.
struct expanded_format_parts {
    const char* bytes;
    const expanded_piece* pieces;
    const expanded_conversion* conversions;
    std::size_t conversion_count;
};

// Never defined: the compiler names it when a text cannot be expanded ahead.
void format_cannot_be_expanded_ahead();

template <std::size_t Size, format_kind... Kinds>
class expanded_format {
    static constexpr std::size_t CONVERSIONS = sizeof...(Kinds);
    // Nothing a code becomes is longer than four bytes for each of its two.
    static constexpr std::size_t MOST_PER_BYTE = 4;

public:
    consteval explicit expanded_format(std::string_view format)
    {
        if (format.size() != Size || !format_fits(format, {Kinds...}))
            format_cannot_be_expanded_ahead();
        std::ranges::copy(format, bytes_.begin());

        std::size_t coloured = Size;
        std::size_t plain = Size + MOST_PER_BYTE * Size;
        std::size_t at = 0;
        for (std::size_t piece = 0; piece <= CONVERSIONS; ++piece) {
            const std::size_t percent = std::min(format.find('%', at), format.size());
            pieces_[piece] = {narrow(at), narrow(percent - at), narrow(coloured), 0, narrow(plain), 0};
            for (; at < percent; ++at) {
                if (format[at] != COLOUR_MARK) {
                    bytes_[coloured++] = format[at];
                    bytes_[plain++] = format[at];
                    continue;
                }
                if (++at == percent || format[at] == RANDOM_COLOUR_CODE)
                    format_cannot_be_expanded_ahead();
                for (const char byte : fixed_colour_sequence(format[at]))
                    bytes_[coloured++] = byte;
            }
            pieces_[piece].coloured_size = narrow(coloured - pieces_[piece].coloured_at);
            pieces_[piece].plain_size = narrow(plain - pieces_[piece].plain_at);
            if (piece == CONVERSIONS)
                break;

            const std::size_t letter_at = format.find_first_not_of(FORMAT_MODIFIERS, at + 1);
            if (format[letter_at] == '%')
                format_cannot_be_expanded_ahead();
            std::string_view modifiers = format.substr(at + 1, letter_at - at - 1);
            modifiers = modifiers.substr(0, modifiers.find('l'));
            const bool plain_number = format[letter_at] == 'd' && !modifiers.starts_with('0') &&
                                      modifiers.size() <= 2 &&
                                      modifiers.find_first_not_of("0123456789") == modifiers.npos;
            std::uint8_t width = 0;
            for (const char digit : plain_number ? modifiers : "")
                width = static_cast<std::uint8_t>(width * 10 + (digit - '0'));
            conversions_[piece] = {narrow(at + 1), narrow(modifiers.size()), format[letter_at], plain_number, width};
            at = letter_at + 1;
        }
    }

    // As written.
    constexpr std::string_view text() const { return {bytes_.data(), Size}; }

    constexpr expanded_format_parts parts() const
    {
        return {bytes_.data(), pieces_.data(), conversions_.data(), CONVERSIONS};
    }

private:
    static consteval std::uint16_t narrow(std::size_t offset)
    {
        if (offset > UINT16_MAX)
            format_cannot_be_expanded_ahead();
        return static_cast<std::uint16_t>(offset);
    }

    // The text as written, then its pieces expanded with colour, then without, and room for the expander to read
    // the last of them in whole blocks.
    std::array<char, Size + (MOST_PER_BYTE + 1) * Size + colour_expander::EXPANDED_BLOCK> bytes_{};
    std::array<expanded_piece, CONVERSIONS + 1> pieces_{};
    std::array<expanded_conversion, CONVERSIONS> conversions_{};
};

// Made from a string literal: expand_format<int, std::string_view>("{W%d{x %s\n\r").
template <class... Args, std::size_t Length>
consteval auto expand_format(const char (&format)[Length])
{
    return expanded_format<Length - 1, format_kind_of<Args>()...>{std::string_view{format, Length - 1}};
}

// Any expanded format that takes these kinds of values, whatever its length: for a table's column or a parameter.
template <format_kind... Kinds>
struct expanded_format_ref {
    template <std::size_t Size>
    constexpr expanded_format_ref(const expanded_format<Size, Kinds...>& format) : parts(format.parts())
    {
    }

    expanded_format_parts parts;
};

template <class... Args>
using expanded_format_for = expanded_format_ref<format_kind_of<Args>()...>;

// Appends the formatted text to the expansion, in which the format's own text lands already expanded.
void append_expanded_format(colour_expander& out, const expanded_format_parts& format,
                            std::initializer_list<format_arg> args);
