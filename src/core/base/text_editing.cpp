/*
 * Edits texts held as one string with line ends inside, by cutting views of the argument and
 * building a new string from the pieces. Line numbers are resolved by from_line, which steps over
 * lines with take_line. wrap_string first puts the text through join_sentences and then cuts the
 * result into lines. take_line and peel_quoted_argument also shorten the caller's view.
 */
#include "core/base/text_editing.hpp"

#include "core/base/format.hpp"
#include "core/base/words.hpp"

#include <algorithm>
#include <optional>

namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

// The text from the start of that line on, which is empty for the line after the last.
std::optional<std::string_view> from_line(std::string_view text, int number)
{
    if (number < 1)
        return std::nullopt;
    // For "a\nb\n", 2 gives "b\n", 3 gives the empty rest and 4 gives nothing.
    for (; number > 1; --number) {
        if (text.empty())
            return std::nullopt;
        take_line(text);
    }
    return text;
}

std::string_view without_leading_blanks(std::string_view text)
{
    // A text of blanks only gives npos, which substr would throw on; min turns it into the end of
    // the text.
    return text.substr(std::min(text.find_first_not_of(' '), text.size()));
}

bool is_sentence_mark(char c)
{
    return c == '.' || c == '?' || c == '!';
}

// Takes the two blanks after a finished sentence off again, so that more can be attached to its mark.
bool reopen_sentence(std::string& text)
{
    if (text.size() < 3 || !text.ends_with("  ") || !is_sentence_mark(text[text.size() - 3]))
        return false;
    text.resize(text.size() - 2);
    return true;
}

// Runs of blanks and newlines shrink to one blank, and '\r' is dropped: "so.\nhe left" becomes
// "So.  He left".
std::string join_sentences(std::string_view text)
{
    std::string joined;
    bool capital_pending = true;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (c == '\n' || c == ' ') {
            if (!joined.ends_with(' '))
                joined += ' ';
        } else if (is_sentence_mark(c)) {
            // In "Wait..." each further mark first removes the blanks of the one before, so the
            // dots stay together.
            reopen_sentence(joined);
            joined += c;
            // A quote right after the mark goes in before the blanks, and ++at keeps it from being
            // copied twice.
            if (text.substr(at + 1).starts_with('"'))
                joined += text[++at];
            joined += "  ";
            capital_pending = true;
        } else if (c == ')') {
            // In "(Stop.)" the bracket moves up to the mark and the two blanks follow it instead.
            const bool closes_sentence = reopen_sentence(joined);
            joined += closes_sentence ? ")  " : ")";
        } else if (c != '\r') {
            joined += capital_pending ? to_upper(c) : c;
            capital_pending = false;
        }
    }
    return joined;
}

} // namespace

std::string_view take_line(std::string_view& text)
{
    const std::string_view line = text.substr(0, text.find('\n'));
    text.remove_prefix(line.size());
    // The order matters, as a line end is "\n\r"; a lone '\n' is taken as well.
    for (const char line_end : {'\n', '\r'})
        if (text.starts_with(line_end))
            text.remove_prefix(1);
    return line;
}

std::string numbered_lines(std::string_view text)
{
    std::string listing;
    for (int number = 1; !text.empty(); ++number)
        append_format(listing, "%2d. %s\n\r", number, take_line(text));
    return listing;
}

std::string delete_line(std::string_view text, int number)
{
    // For an absent line the rest is empty, so the result is the whole text.
    std::string_view rest = from_line(text, number).value_or("");
    std::string result{text.substr(0, text.size() - rest.size())};
    take_line(rest);
    return result.append(rest);
}

std::string insert_line(std::string_view text, std::string_view line, int number)
{
    const std::optional<std::string_view> rest = from_line(text, number);
    if (!rest)
        return std::string{text};

    const std::string_view before = text.substr(0, text.size() - rest->size());
    // A last line without a line end gets one first, or the new line would run on from it.
    const bool line_is_open = !before.empty() && !before.ends_with('\n') && !before.ends_with("\n\r");
    return format_text("%s%s%s\n\r%s", before, line_is_open ? "\n\r" : "", line, *rest);
}

std::string replace_substring(std::string_view text, std::string_view old_part, std::string_view new_part)
{
    std::string result{text};
    if (const std::size_t at = text.find(old_part); at != NOWHERE)
        result.replace(at, old_part.size(), new_part);
    return result;
}

std::string wrap_string(std::string_view text)
{
    constexpr std::size_t LINE_WIDTH = 76;
    constexpr std::size_t FIRST_LINE_WIDTH = 73; // room descriptions are shown indented

    const std::string joined = join_sentences(text);
    std::string_view rest = joined;
    std::string wrapped;
    while (rest.size() > LINE_WIDTH) {
        // The search goes backwards from the limit, so a blank at 76 itself still counts and
        // leaves a line of 76 characters.
        const std::size_t blank = rest.rfind(' ', wrapped.empty() ? FIRST_LINE_WIDTH : LINE_WIDTH);
        // A word too long for a line, which anyone writing a note may type, is broken with a hyphen.
        if (blank == NOWHERE || blank == 0) {
            // 75 characters and the hyphen fill the 76.
            wrapped.append(rest.substr(0, LINE_WIDTH - 1)).append("-\n\r");
            rest.remove_prefix(LINE_WIDTH - 1);
        } else {
            wrapped.append(rest.substr(0, blank)).append("\n\r");
            rest = without_leading_blanks(rest.substr(blank));
        }
    }

    // When only blanks are left, npos + 1 wraps to 0 and nothing is added.
    wrapped += rest.substr(0, rest.find_last_not_of(' ') + 1);
    if (!wrapped.ends_with("\n\r"))
        wrapped += "\n\r";
    return wrapped;
}

std::string in_columns(const std::vector<std::string>& cells, std::size_t per_line)
{
    std::string text;
    for (std::size_t count = 1; count <= cells.size(); ++count) {
        text += cells[count - 1];
        // With 3 per line and 4 cells, line ends follow cells 3 and 4. per_line is a divisor and
        // must not be 0.
        if (count % per_line == 0 || count == cells.size())
            text += "\n\r";
    }
    return text;
}

std::string trim_string(std::string_view text)
{
    return std::string{without_leading_blanks(text.substr(0, text.find_last_not_of(' ') + 1))};
}

std::string capitalize_each_word(std::string_view text)
{
    std::string result{text};
    for (std::size_t at = 0; at < result.size(); ++at)
        if (at == 0 || result[at - 1] == ' ')
            result[at] = to_upper(result[at]);
    return result;
}

std::string peel_quoted_argument(std::string_view& text)
{
    text = without_leading_blanks(text);

    char end = ' ';
    if (text.find_first_of("'\"%(") == 0) {
        end = text.front() == '(' ? ')' : text.front();
        text.remove_prefix(1);
    }

    // Without an end mark the argument runs to the end of the text.
    const std::string argument{text.substr(0, text.find(end))};
    // The 1 added steps over the end mark, and min holds it back when there is none: "(big cat)
    // sat" gives "big cat" and leaves "sat".
    text = without_leading_blanks(text.substr(std::min(argument.size() + 1, text.size())));
    return argument;
}
