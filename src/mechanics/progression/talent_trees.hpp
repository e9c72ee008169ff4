#pragma once

#include "core/world/constants.hpp"

#include <array>
#include <string_view>
#include <vector>

// The shape of the five talent trees. A player's levels and bonuses are in its pcdata, by slot.

struct talent_root_entry {
    std::string_view name;
    int column; // of a race's aptitudes
    int stat;   // the attribute that counts, and also the column of a class's aptitudes
};

struct talent_node {
    std::string_view name;   // as listed
    std::string_view prefix; // the branch drawn before the name
    std::string_view path;
    int slot = 0;
    const talent_root_entry* root = nullptr;
    std::vector<talent_node> children;
};

// In the order of listing. Three slots belong to no node, so nothing raises or recalculates them.
const std::array<talent_node, TALENT_TREE_COUNT>& talent_forest();

// By its whole path, case ignored; null for none.
const talent_node* find_talent_node(std::string_view path);
