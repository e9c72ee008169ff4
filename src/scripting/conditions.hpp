#pragma once

#include "scripting/program_owner.hpp"

#include <optional>

// Evaluates what follows "if", "or" or "and"; empty when its first word is no condition keyword. Any other fault is
// logged and makes it false. An owner without a target takes the actor as its target on the way.
std::optional<bool> cmd_eval(const prog_context& run, std::string_view condition);
