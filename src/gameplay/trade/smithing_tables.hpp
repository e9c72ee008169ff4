#pragma once

#include "core/world/records.hpp"
#include "core/world/vnums.hpp"

struct smith_material {
    std::string_view keyword; // begins the name of its ore
    std::string_view display_name;
    std::string_view adjective;
    int armor_bonus;
    int hitroll;
    int damroll;
    int quiver_size;
    int arrow_vnum;
};

struct smith_weapon {
    int weapon_class = WCLASS_EXOTIC;
    int dice_number = 0;
    int dice_size = 0;
    std::string_view attack;
};

struct smith_item {
    std::string_view keyword;
    std::string_view article;
    int min_level;
    int item_type;
    wear_flag worn;
    int difficulty; // the skill that it needs
    int cost;       // it needs half as much ore, by weight
    smith_weapon weapon{};
    int armor = 0; // against each kind of blow
    int lag = 1;
    int prototype = OBJ_VNUM_SMITHING_BLANK;
    std::string_view display_name = keyword;
};

extern const std::array<smith_material, 12> smith_material_table;
extern const std::array<smith_item, 30> smith_item_table;

// The first whose keyword begins the text; null for none.
const smith_material* smith_material_of(std::string_view text);
