/*
 * Compares names and keywords without regard to case, and takes words and numbers off the front of
 * a text. take_word does the splitting for both keyword matching and argument peeling, so quotes
 * group words in either. The functions ending in _cmp answer the reverse of their counterparts:
 * true means no match, like a nonzero strcmp.
 */
#include "core/base/words.hpp"

#include "core/base/numbers.hpp"

#include <algorithm>

namespace {

bool same_letter(char a, char b)
{
    return to_lower(a) == to_lower(b);
}

// The word is a view into the caller's text, which is moved past the word, its end mark and the
// spaces behind.
std::string_view take_word(std::string_view& text)
{
    text = skip_spaces(text);
    char end_mark = ' ';
    if (text.starts_with('\'') || text.starts_with('"')) {
        end_mark = text.front();
        text.remove_prefix(1);
    }

    const std::string_view word = text.substr(0, text.find(end_mark));
    text = skip_spaces(text.substr(std::min(word.size() + 1, text.size())));
    return word;
}

bool any_keyword(std::string_view keywords, auto&& wanted)
{
    // An empty word ends the walk, be it the end of the list or a pair of quotes with nothing
    // between.
    for (std::string_view keyword; !(keyword = take_word(keywords)).empty();)
        if (wanted(keyword))
            return true;
    return false;
}

counted_name split_count(std::string_view text, char mark)
{
    const std::size_t at = text.find(mark);
    // "2.sword" split at '.' gives 2 and "sword"; plain "sword" counts as 1.
    if (at == text.npos)
        return {1, text};
    return {to_number(text.substr(0, at)), text.substr(at + 1)};
}

} // namespace

bool same_text(std::string_view a, std::string_view b)
{
    return std::ranges::equal(a, b, same_letter);
}

bool is_prefix(std::string_view prefix, std::string_view text)
{
    // substr stops at the end of a shorter text, so the lengths then differ and the answer is
    // false. An empty prefix fits any text.
    return same_text(prefix, text.substr(0, prefix.size()));
}

bool occurs_in(std::string_view part, std::string_view text)
{
    // A search for nothing returns an empty range, which would read as not found, so the empty
    // part is answered first.
    return part.empty() || !std::ranges::search(text, part, same_letter).empty();
}

bool is_suffix(std::string_view suffix, std::string_view text)
{
    // The size test has to come first, or the subtraction would wrap around.
    return suffix.size() <= text.size() && same_text(suffix, text.substr(text.size() - suffix.size()));
}

bool str_cmp(std::string_view a, std::string_view b)
{
    return !same_text(a, b);
}

bool strn_cmp(std::string_view prefix, std::string_view text)
{
    return !is_prefix(prefix, text);
}

bool substr_cmp(std::string_view part, std::string_view text)
{
    return !occurs_in(part, text);
}

bool suffix_cmp(std::string_view suffix, std::string_view text)
{
    return !is_suffix(suffix, text);
}

bool abbreviates(std::string_view word, std::string_view name)
{
    // Unlike is_prefix, an empty word matches nothing here.
    return !word.empty() && is_prefix(word, name);
}

bool begins_a_keyword(std::string_view text, std::string_view keywords)
{
    return any_keyword(keywords, [&](std::string_view keyword) { return is_prefix(text, keyword); });
}

bool name_match(std::string_view text, std::string_view keywords)
{
    if (text.empty() || keywords.empty())
        return false;
    // The text as a whole may begin a quoted keyword of several words.
    if (begins_a_keyword(text, keywords))
        return true;
    // Otherwise each word must begin some keyword, in any order: "sw ir" matches "iron sword", and
    // "sw ax" does not.
    return !any_keyword(text, [&](std::string_view word) { return !begins_a_keyword(word, keywords); });
}

bool name_match_exact(std::string_view word, std::string_view keywords)
{
    return any_keyword(keywords, [&](std::string_view keyword) { return same_text(word, keyword); });
}

std::string lower_case(std::string_view text)
{
    std::string result{text};
    std::ranges::transform(result, result.begin(), to_lower);
    return result;
}

std::string capitalize_word(std::string_view text)
{
    return capitalize_first(lower_case(text));
}

std::string capitalize_first(std::string_view text)
{
    std::string result{text};
    if (!result.empty())
        result.front() = to_upper(result.front());
    return result;
}

std::string replace_tildes(std::string_view text)
{
    std::string result{text};
    std::ranges::replace(result, '~', '-');
    return result;
}

std::string_view skip_spaces(std::string_view text)
{
    while (!text.empty() && is_space(text.front()))
        text.remove_prefix(1);
    return text;
}

std::string peel_argument(std::string_view& text)
{
    return lower_case(take_word(text));
}

std::string peel_argument_keep_case(std::string_view& text)
{
    return std::string{take_word(text)};
}

std::string first_word(std::string_view text)
{
    // The view is this function's own copy, so the caller's text stays whole.
    return peel_argument(text);
}

bool is_integer_text(std::string_view text)
{
    if (text.empty())
        return false;
    if (text.front() == '+' || text.front() == '-')
        text.remove_prefix(1);
    return std::ranges::all_of(text, is_digit);
}

int to_number(std::string_view text)
{
    text = skip_spaces(text);
    const bool negative = text.starts_with('-');
    if (negative || text.starts_with('+'))
        text.remove_prefix(1);

    int64_t value = 0;
    // Stops once the value passes INT_MAX, long before 64 bits run out, and saturate brings it
    // back: "99999999999" gives 2147483647. Text without leading digits gives 0.
    for (; !text.empty() && is_digit(text.front()) && value <= INT_MAX; text.remove_prefix(1))
        value = value * 10 + (text.front() - '0');
    return saturate(negative ? -value : value);
}

counted_name split_ordinal_name(std::string_view text)
{
    return split_count(text, '.');
}

counted_name split_quantity_name(std::string_view text)
{
    return split_count(text, '*');
}
