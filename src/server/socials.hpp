#pragma once

#include "core/world/records.hpp"

// False when the word names no social.
bool run_social(character& ch, std::string_view word, std::string_view argument);
