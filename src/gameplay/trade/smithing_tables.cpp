/*
 * Holds the constant data for forging: a table of materials, a table of items to make from them,
 * and a lookup that turns a text into a material row. Rows are aggregates filled by position, so
 * the field order of the structs decides what each number means. The header repeats both array
 * sizes in its extern declarations, so adding a row means changing the size in both places.
 * Nothing here changes at run time, and a pointer to a row stays valid for the life of the
 * program.
 */
#include "gameplay/trade/smithing_tables.hpp"

#include "core/core.hpp"

// Refined rows reuse the display name of the bare metal and put "refined" in the adjective, so the
// display name alone does not tell the two apart. Arrow vnums follow row order, from +0 for steel
// to +11 for refined starfire.
const std::array<smith_material, 12> smith_material_table{{
    {"steel", "steel", "polished", 5, 0, 1, 50, OBJ_VNUM_FIRST_FORGED_ARROW},
    {"bronze", "bronze", "burnished", 10, 1, 1, 90, OBJ_VNUM_FIRST_FORGED_ARROW + 1},
    {"silver", "silver", "gleaming", 15, 2, 2, 130, OBJ_VNUM_FIRST_FORGED_ARROW + 2},
    {"gold", "gold", "tawny", 20, 3, 3, 170, OBJ_VNUM_FIRST_FORGED_ARROW + 3},
    {"platinum", "platinum", "the purest", 30, 4, 4, 210, OBJ_VNUM_FIRST_FORGED_ARROW + 4},
    {"starfire", "{cst{Ca{Yrf{Ci{cre{x", "shimmering", 300, 20, 20, 250, OBJ_VNUM_FIRST_FORGED_ARROW + 5},
    {"refined steel", "steel", "refined{D", 40, 5, 5, 90, OBJ_VNUM_FIRST_FORGED_ARROW + 6},
    {"refined bronze", "bronze", "refined{y", 50, 6, 6, 130, OBJ_VNUM_FIRST_FORGED_ARROW + 7},
    {"refined silver", "silver", "refined{w", 60, 7, 7, 170, OBJ_VNUM_FIRST_FORGED_ARROW + 8},
    {"refined gold", "gold", "refined{Y", 70, 8, 8, 210, OBJ_VNUM_FIRST_FORGED_ARROW + 9},
    {"refined platinum", "platinum", "refined{W", 90, 10, 10, 250, OBJ_VNUM_FIRST_FORGED_ARROW + 10},
    {"refined starfire", "{cst{Ca{Yrf{Ci{cre{x", "refined", 600, 40, 40, 300, OBJ_VNUM_FIRST_FORGED_ARROW + 11},
}};

// Fields left off the end of a row take the struct's defaults: the leather quiver stops at its
// cost and so gets armor 0, lag 1, the blank prototype and its keyword as display name. Armour
// rows write {} for the weapon only to reach the armor field behind it, and the serrated
// broadsword spells out three defaults to reach its own display name.
const std::array<smith_item, 30> smith_item_table{{
    {"sword", "a", 5, ITEM_WEAPON, WEAR_WIELD, 25, 5, {WCLASS_SWORD, 1, 4, "slash"}},
    {"mace", "a", 5, ITEM_WEAPON, WEAR_WIELD, 25, 5, {WCLASS_MACE, 1, 4, "crush"}},
    {"flail", "a", 5, ITEM_WEAPON, WEAR_WIELD, 25, 5, {WCLASS_FLAIL, 1, 4, "smash"}},
    {"dagger", "a", 5, ITEM_WEAPON, WEAR_WIELD, 25, 5, {WCLASS_DAGGER, 1, 4, "pierce"}},
    {"axe", "a", 5, ITEM_WEAPON, WEAR_WIELD, 25, 5, {WCLASS_AXE, 1, 4, "chop"}},
    {"whip", "a", 5, ITEM_WEAPON, WEAR_WIELD, 25, 5, {WCLASS_WHIP, 1, 4, "whip"}},
    {"bardiche", "a", 5, ITEM_WEAPON, WEAR_WIELD, 25, 5, {WCLASS_POLEARM, 1, 4, "cleave"}},
    {"spear", "a", 5, ITEM_WEAPON, WEAR_WIELD, 25, 5, {WCLASS_EXOTIC, 1, 4, "thrust"}},
    {"battle lance", "a", 70, ITEM_WEAPON, WEAR_WIELD, 80, 40, {WCLASS_SPEAR, 3, 8, "charge"}},
    {"greatsword", "a", 70, ITEM_WEAPON, WEAR_WIELD, 80, 40, {WCLASS_SWORD, 3, 8, "slice"}},
    {"morning star", "a", 70, ITEM_WEAPON, WEAR_WIELD, 80, 40, {WCLASS_FLAIL, 3, 8, "crush"}},
    {"great maul", "a", 70, ITEM_WEAPON, WEAR_WIELD, 80, 40, {WCLASS_MACE, 3, 8, "pound"}},
    {"misericord", "a", 70, ITEM_WEAPON, WEAR_WIELD, 80, 40, {WCLASS_DAGGER, 3, 8, "stab"}},
    {"great helm", "a", 50, ITEM_ARMOR, WEAR_HEAD, 25, 5, {}, 5},
    {"greaves", "a pair of", 50, ITEM_ARMOR, WEAR_LEGS, 50, 5, {}, 5},
    {"gauntlets", "a pair of", 50, ITEM_ARMOR, WEAR_HANDS, 50, 5, {}, 5},
    {"arm guards", "a set of", 50, ITEM_ARMOR, WEAR_ARMS, 50, 5, {}, 5},
    {"boots", "some", 50, ITEM_ARMOR, WEAR_FEET, 25, 5, {}, 5},
    {"vambrace", "a", 50, ITEM_ARMOR, WEAR_WRIST, 50, 5, {}, 5},
    {"grand crown", "a", 80, ITEM_ARMOR, WEAR_HEAD, 90, 25, {}, 30, 5},
    {"spiked vambrace", "a", 80, ITEM_ARMOR, WEAR_WRIST, 90, 20, {}, 35},
    {"war boots", "some", 80, ITEM_ARMOR, WEAR_FEET, 90, 25, {}, 30},
    {"plated arm guards", "a set of", 80, ITEM_ARMOR, WEAR_ARMS, 90, 35, {}, 50},
    {"leafmail greaves", "a pair of", 80, ITEM_ARMOR, WEAR_LEGS, 90, 40, {}, 50},
    {"chainmail", "a shirt of", 50, ITEM_ARMOR, WEAR_BODY, 65, 90, {}, 30},
    {"platemail", "a set of", 80, ITEM_ARMOR, WEAR_BODY, 95, 200, {}, 300},
    {"elite harness", "an", 80, ITEM_SHEATH, WEAR_ABOUT, 80, 20, {}, 0, 1, OBJ_VNUM_ELITE_HARNESS},
    {"battle rig", "a", 40, ITEM_SHEATH, WEAR_ABOUT, 40, 20, {}, 0, 1, OBJ_VNUM_BATTLE_RIG},
    {"leather quiver", "a", 20, ITEM_QUIVER, WEAR_WAIST, 40, 20},
    {"serrated broadsword",
     "a",
     95,
     ITEM_WEAPON,
     WEAR_WIELD,
     200,
     200,
     {WCLASS_SWORD, 14, 16, "scythe"},
     0,
     1,
     OBJ_VNUM_SMITHING_BLANK,
     "{rs{Der{rra{Dte{rd {rb{Droa{rds{Dwor{rd"},
}};

// The match is anchored at the start of the text, so "refined steel ore" passes over "steel" and
// stops at "refined steel". A new keyword that begins another one has to stand after it, because
// the first hit wins.
const smith_material* smith_material_of(std::string_view text)
{
    for (const smith_material& material : smith_material_table)
        if (is_prefix(material.keyword, text))
            return &material;
    return nullptr;
}
