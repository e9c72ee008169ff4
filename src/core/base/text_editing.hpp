#pragma once

#include <string>
#include <string_view>
#include <vector>

// Lines end in "\n" or "\n\r" and are numbered from 1.

// Takes the first line off the text and gives it without its line end.
std::string_view take_line(std::string_view& text);
std::string numbered_lines(std::string_view text);

// Both leave the text as it is when it has no such line. The line after the last may be inserted.
std::string delete_line(std::string_view text, int number);
std::string insert_line(std::string_view text, std::string_view line, int number);

// Only the first occurrence.
std::string replace_substring(std::string_view text, std::string_view old_part, std::string_view new_part);

// One paragraph of lines that fit the screen, with a capital to start each sentence and two blanks to end it.
std::string wrap_string(std::string_view text);

// The cells as they are, with a line end after every so many and after the last.
std::string in_columns(const std::vector<std::string>& cells, std::size_t per_line);

std::string trim_string(std::string_view text);
std::string capitalize_each_word(std::string_view text);

// Like peel_argument_keep_case, but percent signs and brackets quote too.
std::string peel_quoted_argument(std::string_view& text);
