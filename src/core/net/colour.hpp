#pragma once

#include "core/world/records.hpp"

// A colour code is this mark and the character after it.
constexpr char COLOUR_MARK = '{';

// Never true of a mobile, in whose act word the bit means something else.
bool wants_colour(const character& ch);

// What a terminal is sent for one code.
std::string_view translate_colour(char code);

// Appends the text with each code translated or, without colour, left out.
void expand_colour(std::string& out, std::string_view text, bool colour);

// Where the text starts to show: past the codes at its front that print nothing.
std::size_t past_leading_colour(std::string_view text);
