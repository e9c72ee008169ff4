#pragma once

#include "scripting/program_owner.hpp"

constexpr int MAX_CALL_LEVEL = 5;

// The programs in progress in the whole world, sleeping ones included.
inline int prog_call_level = 0;

// Runs a program, which can kill. Lines count from 1, without the blank ones. A later start line resumes a program
// that slept, and takes over its unit of prog_call_level.
void program_flow(const prog_context& run, std::string_view code, int start_line = 1);
