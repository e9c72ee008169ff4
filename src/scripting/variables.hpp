#pragma once

#include "scripting/program_owner.hpp"

// The line with each "$" code replaced by a word for somebody or something that the program knows of. A code that means
// nothing is logged and leaves a mark.
std::string expand_arg(const prog_context& run, std::string_view line);
