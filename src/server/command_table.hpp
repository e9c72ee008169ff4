#pragma once

#include "core/commands.hpp"

#include <cstddef>
#include <span>

// Every word that can be typed. An abbreviation picks the earliest row that it fits.
extern const std::span<const command_entry> command_table;

// The most letters a keyword may have: the interpreter's index of the table holds them in rows of this width.
constexpr std::size_t KEYWORD_MOST = 15;
