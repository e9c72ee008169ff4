/*
 * Sends a prepared format by alternating its already expanded pieces of text, chosen by whether
 * the reader has colour, with its values as they are formatted.
 */
#include "core/net/expanded_format.hpp"

void append_expanded_format(colour_expander& out, const expanded_format_parts& format,
                            std::initializer_list<format_arg> args)
{
    const auto text_of = [&](std::uint16_t at, std::uint16_t size) {
        return std::string_view{format.bytes + at, size};
    };
    const format_arg* arg = args.begin();
    for (std::size_t at = 0;; ++at) {
        const expanded_piece& piece = format.pieces[at];
        out.append_expanded(text_of(piece.text_at, piece.text_size),
                            out.colour() ? text_of(piece.coloured_at, piece.coloured_size)
                                         : text_of(piece.plain_at, piece.plain_size));
        // There is one piece more than there are conversions: with two, pieces 0, 1 and 2 go out
        // around arguments 0 and 1.
        if (at == format.conversion_count)
            return;
        const expanded_conversion& conversion = format.conversions[at];
        // Either branch uses up one argument, so args must hold a value for each conversion.
        if (conversion.plain_number)
            out.append_number(arg++->integer, conversion.width);
        else
            append_converted(out, text_of(conversion.modifiers_at, conversion.modifiers_size), conversion.letter,
                             *arg++);
    }
}
