/*
 * Walks a format once, copying plain text and rendering one argument per conversion, into either a
 * string or a sink. The templates serve both targets, and overloads of append_spaces and
 * append_up_to_conversion supply what differs. Arguments are taken in order without being counted,
 * so the format must already match them.
 */
#include "core/base/format.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>

namespace {

// Stops at the first character that is not a digit: "10.3" gives 10, while "" and ".3" give 0
// because from_chars then leaves number untouched.
std::size_t leading_number(std::string_view text)
{
    std::size_t number = 0;
    std::from_chars(text.data(), text.data() + text.size(), number);
    return number;
}

void append_spaces(std::string& out, std::size_t count)
{
    out.append(count, ' ');
}

void append_spaces(format_sink& out, std::size_t count)
{
    // A sink accepts only views, so padding is cut from this constant run, in several pieces when
    // it is wider.
    constexpr std::string_view SPACES = "                                ";
    for (; count > SPACES.size(); count -= SPACES.size())
        out.append(SPACES);
    out.append(SPACES.substr(0, count));
}

template <class Out>
void append_text(Out& out, std::string_view modifiers, std::string_view text)
{
    if (modifiers.empty()) {
        out.append(text);
        return;
    }

    const bool left = modifiers.starts_with('-');
    // The cut must come before the padding is measured: "-10.3" with "abcdef" leaves "abc",
    // followed by 7 spaces.
    if (const std::size_t dot = modifiers.find('.'); dot != modifiers.npos)
        text = text.substr(0, leading_number(modifiers.substr(dot + 1)));

    // Taking the larger of width and length first keeps the unsigned subtraction from wrapping
    // when the text is wider than its field.
    const std::size_t padding = std::max(leading_number(modifiers.substr(left ? 1 : 0)), text.size()) - text.size();
    if (padding > 0 && !left)
        append_spaces(out, padding);
    out.append(text);
    if (padding > 0 && left)
        append_spaces(out, padding);
}

// A width, perhaps to the left, is all that most numbers have: they need not go through the C library.
bool is_plain_width(std::string_view modifiers)
{
    modifiers.remove_prefix(modifiers.starts_with('-') ? 1 : 0);
    // A leading zero asks for zero padding, but append_text pads with spaces, so "05" has to go
    // through snprintf.
    return modifiers.empty() ||
           (modifiers.front() != '0' && modifiers.find_first_not_of("0123456789") == modifiers.npos);
}

template <class Out>
void append_number(Out& out, std::string_view modifiers, char letter, const format_arg& arg)
{
    // Holds the largest double under a bare "%f": 309 digits, a sign, the point and six decimals.
    // snprintf cuts off whatever would not fit.
    char digits[400];
    if (letter == 'd' && is_plain_width(modifiers)) {
        const std::string_view number{digits, std::to_chars(digits, std::end(digits), arg.integer).ptr};
        append_text(out, modifiers, number);
        return;
    }

    std::string conversion = "%";
    // Integers are stored as 64 bits whatever their original type, hence the "ll": "05" with 'd'
    // becomes "%05lld".
    conversion.append(modifiers).append(letter == 'f' ? "" : "ll").push_back(letter);
    if (letter == 'f')
        std::snprintf(digits, sizeof digits, conversion.c_str(), arg.real);
    else
        std::snprintf(digits, sizeof digits, conversion.c_str(), static_cast<long long>(arg.integer));
    out.append(std::string_view{digits});
}

// Built at compile time from the same set that format_fits uses, so both find the same conversion
// letter. The unsigned cast keeps a negative char from becoming a negative index.
constexpr auto IS_MODIFIER = [] {
    std::array<bool, 256> table{};
    for (const char modifier : FORMAT_MODIFIERS)
        table[static_cast<unsigned char>(modifier)] = true;
    return table;
}();

// A checked format always has a conversion letter after its modifiers.
std::size_t conversion_letter_at(std::string_view format, std::size_t percent)
{
    std::size_t at = percent + 1;
    while (at < format.size() && IS_MODIFIER[static_cast<unsigned char>(format[at])])
        ++at;
    return at;
}

template <class Out>
void append_value(Out& out, std::string_view modifiers, char letter, const format_arg& arg)
{
    if (letter == 's') {
        append_text(out, modifiers, arg.text);
    } else if (letter == 'c') {
        // The view needs a character with an address, and this local outlives the call that reads
        // it.
        const char character = static_cast<char>(arg.integer);
        append_text(out, modifiers, std::string_view{&character, 1});
    } else {
        append_number(out, modifiers, letter, arg);
    }
}

// Appends the conversion at the front of the format, and answers what follows it.
template <class Out>
std::string_view append_conversion(Out& out, std::string_view format, const format_arg*& arg)
{
    const std::size_t letter_at = conversion_letter_at(format, 0);
    const char letter = format[letter_at];
    const std::string_view modifiers = format.substr(1, letter_at - 1);
    // Drops the "l", since append_number adds its own length: "-5l" becomes "-5".
    const std::string_view shown{modifiers.begin(), std::ranges::find(modifiers, 'l')};

    // "%%" consumes no argument, so arg must advance only in the other branch.
    if (letter == '%')
        out.append(std::string_view{"%"});
    else
        append_value(out, shown, letter, *arg++);
    return format.substr(letter_at + 1);
}

std::string_view append_up_to_conversion(std::string& out, std::string_view format)
{
    const std::size_t percent = std::min(format.find('%'), format.size());
    out.append(format.substr(0, percent));
    return format.substr(percent);
}

std::string_view append_up_to_conversion(format_sink& out, std::string_view format)
{
    // Goes through the virtual method, so a sink that overrides it sees the plain text during this
    // same pass.
    return out.append_up_to_conversion(format);
}

template <class Out>
void format_into(Out& out, std::string_view format, std::initializer_list<format_arg> args)
{
    // For "a %d b" the first pass appends "a " and the number, leaving " b"; the second appends
    // that and gets an empty rest, which ends the loop.
    const format_arg* arg = args.begin();
    while (!(format = append_up_to_conversion(out, format)).empty())
        format = append_conversion(out, format, arg);
}

} // namespace

void append_unchecked_format(std::string& out, std::string_view format, std::initializer_list<format_arg> args)
{
    format_into(out, format, args);
}

void append_unchecked_format(format_sink& out, std::string_view format, std::initializer_list<format_arg> args)
{
    format_into(out, format, args);
}

void append_converted(format_sink& out, std::string_view modifiers, char letter, const format_arg& arg)
{
    append_value(out, modifiers, letter, arg);
}

std::string_view format_sink::append_up_to_conversion(std::string_view format)
{
    const std::size_t percent = std::min(format.find('%'), format.size());
    // Adjacent conversions, or one at the very start, cause no empty append.
    if (percent > 0)
        append(format.substr(0, percent));
    return format.substr(percent);
}

std::string fill_placeholders(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    for (const std::string_view value : values) {
        // npos is the largest value, so min picks the earlier placeholder and yields npos only
        // when neither is left.
        const std::size_t at = std::min(pattern.find("%s"), pattern.find("%d"));
        if (at == pattern.npos)
            break;
        out.append(pattern.substr(0, at)).append(value);
        // Values are never searched for placeholders themselves. Surplus values are ignored and
        // surplus placeholders stay as written: "%s hits %d" with only "Bob" gives "Bob hits %d".
        pattern.remove_prefix(at + 2);
    }
    return out.append(pattern);
}
