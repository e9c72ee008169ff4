#pragma once

#include "core/commands.hpp"

#include <span>

// Every word that can be typed. An abbreviation picks the earliest row that it fits.
extern const std::span<const command_entry> command_table;
