#pragma once

#include "core/world/constants.hpp"

#include <array>
#include <string_view>

// The dotted path of each talent, by its slot in a player's `talent_level` and `talent_bonus`.
extern const std::array<std::string_view, TALENT_COUNT> tree_skill_table;

// Stands for "uber", the root of all trees, which has no slot.
constexpr int TALENT_UBER = 5000;

// TALENT_UBER, or the first slot whose path begins with the text, or -1.
int match_skill(std::string_view path);
