#pragma once

#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

// Formats use printf notation, because braces are colour codes: %s takes any text, %d, %u, %x and %c any integer or
// enumeration (an "l" is allowed and means nothing), %f a real number. Flags, width and precision work as in printf.

enum class format_kind { integer, real, text };

template <class T>
consteval format_kind format_kind_of()
{
    if constexpr (std::integral<T> || std::is_enum_v<T>)
        return format_kind::integer;
    else if constexpr (std::floating_point<T>)
        return format_kind::real;
    else {
        static_assert(std::convertible_to<const T&, std::string_view>, "a format takes texts and numbers only");
        return format_kind::text;
    }
}

struct format_arg {
    template <class T>
    format_arg(const T& value)
    {
        if constexpr (format_kind_of<T>() == format_kind::integer)
            integer = static_cast<std::int64_t>(value);
        else if constexpr (format_kind_of<T>() == format_kind::real)
            real = value;
        else
            text = value;
    }

    std::int64_t integer = 0;
    double real = 0;
    std::string_view text;
};

// What may stand between a "%" and its conversion letter.
constexpr std::string_view FORMAT_MODIFIERS = "-+ #.0123456789l";

constexpr bool format_fits(std::string_view format, std::initializer_list<format_kind> kinds)
{
    auto kind = kinds.begin();
    for (std::size_t at = 0; at < format.size(); ++at) {
        if (format[at] != '%')
            continue;
        at = format.find_first_not_of(FORMAT_MODIFIERS, at + 1);
        if (at == format.npos)
            return false;

        const char letter = format[at];
        if (letter == '%' && format[at - 1] == '%')
            continue;
        if (std::string_view{"sfdiuxc"}.find(letter) == format.npos || kind == kinds.end())
            return false;
        if (*kind++ != (letter == 's' ? format_kind::text : letter == 'f' ? format_kind::real : format_kind::integer))
            return false;
    }
    return kind == kinds.end();
}

// Never defined: the compiler names it when a format is wrong.
void format_does_not_match_its_arguments();

template <format_kind... Kinds>
struct checked_format {
    consteval checked_format(const char* literal) : text(literal)
    {
        if (!format_fits(text, {Kinds...}))
            format_does_not_match_its_arguments();
    }

    std::string_view text;
};

// The type of a format parameter or a table's format column: format_for<std::string_view, int>.
template <class... Args>
using format_for = checked_format<format_kind_of<Args>()...>;

// Takes a formatted text in pieces, in their order, where the text is not to end up in a plain string as it stands.
class format_sink {
public:
    virtual void append(std::string_view piece) = 0;
    // Appends the format's text up to its next conversion and answers the rest, from the "%". A sink with marks of
    // its own may look for them in the same pass.
    virtual std::string_view append_up_to_conversion(std::string_view format);

protected:
    ~format_sink() = default;
};

// Appends one value as the conversion would show it: `modifiers` are those between the "%" and the letter, without
// the "l". Nothing checks that they fit the value.
void append_converted(format_sink& out, std::string_view modifiers, char letter, const format_arg& arg);

// For the wrappers below and their like only: nothing checks this format.
void append_unchecked_format(std::string& out, std::string_view format, std::initializer_list<format_arg> args);
void append_unchecked_format(format_sink& out, std::string_view format, std::initializer_list<format_arg> args);

template <class... Args>
void append_format(std::string& out, format_for<Args...> format, const Args&... args)
{
    append_unchecked_format(out, format.text, {args...});
}

template <class... Args>
void append_format(format_sink& out, format_for<Args...> format, const Args&... args)
{
    append_unchecked_format(out, format.text, {args...});
}

template <class... Args>
std::string format_text(format_for<Args...> format, const Args&... args)
{
    // Room for the usual number or short name in each place, so that the text seldom grows more than once.
    constexpr std::size_t ROOM_PER_ARGUMENT = 12;
    std::string out;
    out.reserve(format.text.size() + ROOM_PER_ARGUMENT * sizeof...(Args));
    append_unchecked_format(out, format.text, {args...});
    return out;
}

// For patterns that come from world data: each "%s" or "%d" in turn becomes the next value, and nothing else is
// special.
std::string fill_placeholders(std::string_view pattern, std::initializer_list<std::string_view> values);
