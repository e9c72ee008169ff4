#include "core/core.hpp"

// What holds wherever a class file is silent. The columns are those of class_entry:
//   name, who, prime, weapon, guild rooms, adept, thac0 at 0 and 32, hit points, mana, caster,
//   base group, default group, remort, talent aptitudes
// clang-format off
std::array<class_entry, CLASS_COUNT> class_table{{
    {"mage", "Mag", STAT_INT, 3701, 3018, 9618, 75, 20, 6, 6, 8, 1, 8, 8,
     "mage basics", "mage default", false, {3, 2, 6, 7, 4}},
    {"cleric", "Cle", STAT_WIS, 3700, 3003, 9619, 75, 20, 2, 7, 10, 1, 8, 8,
     "cleric basics", "cleric default", false, {4, 2, 4, 5, 7}},
    {"thief", "Thi", STAT_DEX, 3701, 3028, 9639, 75, 20, -4, 8, 13, 0, 8, 8,
     "thief basics", "thief default", false, {4, 7, 3, 2, 2}},
    {"warrior", "War", STAT_STR, 3702, 3022, 9633, 75, 20, -10, 11, 15, 0, 8, 8,
     "warrior basics", "warrior default", false, {8, 3, 3, 2, 2}},
    {"legionare", "Leg", STAT_STR, 3702, 3022, 9633, 80, 60, 10, 11, 15, 1, 8, 8,
     "legionare basics", "legionare default", true, {10, 3, 4, 3, 4}},
    {"draconian", "Drc", STAT_INT, 3701, 3018, 9618, 80, 50, 10, 11, 15, 1, 8, 8,
     "draconian basics", "draconian default", true, {6, 2, 10, 8, 5}},
    {"sensei", "Sen", STAT_STR, 3702, 3022, 9633, 80, 50, 10, 11, 15, 1, 8, 8,
     "sensei basics", "sensei default", true, {7, 6, 3, 3, 3}},
    {"zealot", "Zlt", STAT_STR, 3702, 3022, 9633, 80, 50, 10, 11, 15, 1, 8, 8,
     "zealot basics", "zealot default", true, {6, 2, 6, 4, 10}},
    {"taomaster", "Tao", STAT_INT, 3701, 3018, 9618, 80, 50, 10, 11, 15, 1, 8, 8,
     "tao basics", "tao default", true, {5, 3, 8, 10, 6}},
    {"dagashi", "Dag", STAT_DEX, 3701, 3028, 9639, 80, 50, 10, 11, 15, 1, 8, 8,
     "dagashi basics", "dagashi default", true, {7, 10, 3, 3, 2}},
    {"esper", "Esp", STAT_INT, 3701, 3018, 9618, 75, 20, 6, 6, 8, 1, 8, 8,
     "esper basics", "esper default", false, {3, 2, 7, 6, 4}},
}};
// clang-format on
