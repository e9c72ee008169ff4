#pragma once

#include <iterator>
#include <string>
#include <string_view>

// Case is folded for the letters A to Z only, whatever the locale.

constexpr bool is_upper(char c)
{
    return c >= 'A' && c <= 'Z';
}

constexpr bool is_lower(char c)
{
    return c >= 'a' && c <= 'z';
}

constexpr bool is_letter(char c)
{
    return is_upper(c) || is_lower(c);
}

constexpr bool is_digit(char c)
{
    return c >= '0' && c <= '9';
}

constexpr bool is_space(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

constexpr char to_lower(char c)
{
    return is_upper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

constexpr char to_upper(char c)
{
    return is_lower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

// These ignore case, and an empty text is a prefix, a part and a suffix of every text.
bool same_text(std::string_view a, std::string_view b);
bool is_prefix(std::string_view prefix, std::string_view text);
bool occurs_in(std::string_view part, std::string_view text);
bool is_suffix(std::string_view suffix, std::string_view text);

// Their opposites: true when the texts differ.
bool str_cmp(std::string_view a, std::string_view b);
bool strn_cmp(std::string_view prefix, std::string_view text);
bool substr_cmp(std::string_view part, std::string_view text);
bool suffix_cmp(std::string_view suffix, std::string_view text);

// Like is_prefix, but an empty word abbreviates nothing.
bool abbreviates(std::string_view word, std::string_view name);

// The index of the first row whose `name` the word abbreviates, or -1.
int row_by_name(const auto& table, std::string_view word)
{
    for (int row = 0; row < std::ssize(table); ++row)
        if (abbreviates(word, table[row].name))
            return row;
    return -1;
}

// True when the whole text, or else each of its words, begins a keyword of the list.
bool name_match(std::string_view text, std::string_view keywords);
// True when the text, taken whole, begins a keyword of the list; an empty text begins any.
bool begins_a_keyword(std::string_view text, std::string_view keywords);
bool name_match_exact(std::string_view word, std::string_view keywords);

std::string lower_case(std::string_view text);
std::string capitalize_word(std::string_view text);  // "bOB" -> "Bob"
std::string capitalize_first(std::string_view text); // "a Sword" -> "A Sword"
[[nodiscard]] std::string replace_tildes(std::string_view text);
std::string_view skip_spaces(std::string_view text);

// Takes the first word, or quoted phrase, off the front of `text` together with the blanks after it.
std::string peel_argument(std::string_view& text);
std::string peel_argument_keep_case(std::string_view& text);

// The word that peel_argument would take.
std::string first_word(std::string_view text);

// An optional sign and nothing but digits.
bool is_integer_text(std::string_view text);

// The number that the text begins with, after blanks and a sign; 0 without one. It stops at the limits of int.
int to_number(std::string_view text);

struct counted_name {
    int count;
    std::string_view name;
};

counted_name split_ordinal_name(std::string_view text);  // "2.sword"
counted_name split_quantity_name(std::string_view text); // "2*bread"
