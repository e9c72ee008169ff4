/*
 * Keeps the constant word, combat, liquid and stat tables of the game and answers lookups between
 * words and numbers in both directions. In some tables the row position is itself the number
 * handed out, so row order is part of the data; in others the row carries its value and the
 * position means nothing outside. Word lookups go through row_by_name or index_of_name, and value
 * lookups scan for an equal field and fall back to a fixed text. The tables are constinit, so they
 * are filled before any dynamic initialisation runs and never change afterwards.
 */
#include "core/world/game_tables.hpp"

#include "core/core.hpp"

namespace {

// Pairs a text with a number that need not match its row position. name_of searches through this
// type's value member, so a table passed there must be made of these rows.
struct named_value {
    std::string_view name;
    int value;
};

// Searched both ways: item_type_by_name finds a row and then reads its value, item_type_name finds
// the value and reads the name. Rows therefore need not follow the numeric order of the ITEM_
// constants.
constexpr named_value item_type_table[] = {
    {"light", ITEM_LIGHT},
    {"scroll", ITEM_SCROLL},
    {"wand", ITEM_WAND},
    {"staff", ITEM_STAFF},
    {"weapon", ITEM_WEAPON},
    {"treasure", ITEM_TREASURE},
    {"armor", ITEM_ARMOR},
    {"potion", ITEM_POTION},
    {"clothing", ITEM_CLOTHING},
    {"furniture", ITEM_FURNITURE},
    {"trash", ITEM_TRASH},
    {"container", ITEM_CONTAINER},
    {"drink", ITEM_DRINK},
    {"key", ITEM_KEY},
    {"food", ITEM_FOOD},
    {"money", ITEM_MONEY},
    {"boat", ITEM_BOAT},
    {"npc_corpse", ITEM_NPC_CORPSE},
    {"pc_corpse", ITEM_PC_CORPSE},
    {"fountain", ITEM_FOUNTAIN},
    {"pill", ITEM_PILL},
    {"protect", ITEM_PROTECT},
    {"map", ITEM_MAP},
    {"portal", ITEM_PORTAL},
    {"warp_stone", ITEM_WARP_STONE},
    {"room_key", ITEM_ROOM_KEY},
    {"gem", ITEM_GEM},
    {"jewelry", ITEM_JEWELRY},
    {"jukebox", ITEM_JUKEBOX},
    {"quiver", ITEM_QUIVER},
    {"arrow", ITEM_ARROW},
    {"fort", ITEM_FORT},
    {"token", ITEM_TOKEN},
    {"golem_bag", ITEM_GOLEM_BAG},
    {"golem_part", ITEM_GOLEM_PART},
    {"smith_furnace", ITEM_SMITH_FURNACE},
    {"smith_hammer", ITEM_SMITH_HAMMER},
    {"smith_barrel", ITEM_SMITH_BARREL},
    {"smith_grinder", ITEM_SMITH_GRINDER},
    {"smith_anvil", ITEM_SMITH_ANVIL},
    {"smith_ore", ITEM_SMITH_ORE},
    {"sheath", ITEM_SHEATH},
};

// Read from value to text only. The text "none" stands for both APPLY_NONE and APPLY_SPELLAFFECT,
// so a text cannot always be turned back into one value. No text may be empty, because
// affect_location_name takes an empty result as a miss.
constexpr named_value apply_location_texts[] = {
    {"none", APPLY_NONE},
    {"strength", APPLY_STRENGTH},
    {"dexterity", APPLY_DEXTERITY},
    {"intelligence", APPLY_INTELLIGENCE},
    {"wisdom", APPLY_WISDOM},
    {"constitution", APPLY_CONSTITUTION},
    {"sex", APPLY_SEX},
    {"class", APPLY_CLASS},
    {"level", APPLY_LEVEL},
    {"age", APPLY_AGE},
    {"mana", APPLY_MANA},
    {"hp", APPLY_HP},
    {"moves", APPLY_MOVE},
    {"gold", APPLY_GOLD},
    {"experience", APPLY_EXPERIENCE},
    {"armor class", APPLY_AC},
    {"hit roll", APPLY_HITROLL},
    {"damage roll", APPLY_DAMROLL},
    {"saves", APPLY_SAVES},
    {"save vs rod", APPLY_SAVINGROD},
    {"save vs petrification", APPLY_SAVINGPETRI},
    {"save vs breath", APPLY_SAVINGBREATH},
    {"save vs spell", APPLY_SAVINGSPELL},
    {"none", APPLY_SPELLAFFECT},
    {"vres cold", APPLY_VRES_COLD},
    {"vres fire", APPLY_VRES_FIRE},
    {"vres acid", APPLY_VRES_ACID},
    {"vres negative", APPLY_VRES_NEGATIVE},
    {"vres holy", APPLY_VRES_HOLY},
    {"vres lightning", APPLY_VRES_LIGHTNING},
    {"vres pierce", APPLY_VRES_PIERCE},
    {"vres slash", APPLY_VRES_SLASH},
    {"vres bash", APPLY_VRES_BASH},
    {"vres poisons", APPLY_VRES_POISON},
    {"vres energy", APPLY_VRES_ENERGY},
    {"vres disease", APPLY_VRES_DISEASE},
    {"vres magic", APPLY_VRES_MAGIC},
    {"vres weapon", APPLY_VRES_WEAPON},
    {"vres mental", APPLY_VRES_MENTAL},
    {"vres light", APPLY_VRES_LIGHT},
    {"vres sound", APPLY_VRES_SOUND},
};

// Scans from the top and returns the name of the first row with an equal value. The result is a
// view, not a copy: it points at the table's text or at whatever the caller passed as fallback, so
// the fallback must outlive the result. String literals do.
std::string_view name_of(const auto& table, int value, std::string_view fallback)
{
    const auto row = std::ranges::find(table, value, &named_value::value);
    return row != std::end(table) ? row->name : fallback;
}

// Returns the position of the first name that the word abbreviates, or -1 when there is none. With
// size_table, "medium" gives 2. Where a word would fit several names, the earlier one wins, so
// reordering names changes both the numbers and which name a short word picks.
int index_of_name(std::span<const std::string_view> names, std::string_view word)
{
    const auto row = std::ranges::find_if(names, [&](std::string_view name) { return abbreviates(word, name); });
    return row != names.end() ? static_cast<int>(row - names.begin()) : -1;
}

// Values at or below SEX_NEUTRAL, negative ones included, take the neutral form. Any higher value
// other than SEX_MALE takes the female form, so there is no error case.
std::string_view by_sex(const character& ch, std::string_view neutral, std::string_view male, std::string_view female)
{
    return ch.sex <= SEX_NEUTRAL ? neutral : ch.sex == SEX_MALE ? male : female;
}

} // namespace

// attack_by_name returns a position in this table, so inserting or moving a row changes what an
// already held number refers to. Row 0 must stay the "none" entry, since unknown words land there;
// its -1 takes the place of a DAM_ constant. Two rows may show the same text and still differ in
// damage: "peck" uses DAM_PIERCE while "peckb" also reads "peck" but uses DAM_BASH.
constinit const std::array<attack_entry, 46> attack_table{{
    {"none", "hit", -1},
    {"slice", "slice", DAM_SLASH},
    {"stab", "stab", DAM_PIERCE},
    {"slash", "slash", DAM_SLASH},
    {"whip", "whip", DAM_SLASH},
    {"claw", "claw", DAM_SLASH},
    {"blast", "blast", DAM_BASH},
    {"pound", "pound", DAM_BASH},
    {"crush", "crush", DAM_BASH},
    {"grep", "grep", DAM_SLASH},
    {"bite", "bite", DAM_PIERCE},
    {"pierce", "pierce", DAM_PIERCE},
    {"suction", "suction", DAM_BASH},
    {"beating", "beating", DAM_BASH},
    {"digestion", "digestion", DAM_ACID},
    {"charge", "charge", DAM_BASH},
    {"slap", "slap", DAM_BASH},
    {"punch", "punch", DAM_BASH},
    {"wrath", "wrath", DAM_ENERGY},
    {"magic", "magic", DAM_ENERGY},
    {"divine", "divine power", DAM_HOLY},
    {"cleave", "cleave", DAM_SLASH},
    {"scratch", "scratch", DAM_PIERCE},
    {"peck", "peck", DAM_PIERCE},
    {"peckb", "peck", DAM_BASH},
    {"chop", "chop", DAM_SLASH},
    {"sting", "sting", DAM_PIERCE},
    {"smash", "smash", DAM_BASH},
    {"shbite", "shocking bite", DAM_LIGHTNING},
    {"flbite", "flaming bite", DAM_FIRE},
    {"frbite", "freezing bite", DAM_COLD},
    {"acbite", "acidic bite", DAM_ACID},
    {"chomp", "chomp", DAM_PIERCE},
    {"drain", "life drain", DAM_NEGATIVE},
    {"thrust", "thrust", DAM_PIERCE},
    {"slime", "slime", DAM_ACID},
    {"shock", "shock", DAM_LIGHTNING},
    {"thwack", "thwack", DAM_BASH},
    {"flame", "flame", DAM_FIRE},
    {"chill", "chill", DAM_COLD},
    {"warp", "{Mw{Gar{Mp{x", DAM_ENERGY},
    {"wail", "banshee wail", DAM_MENTAL},
    {"blaze", "blaze", DAM_FIRE},
    {"icicle", "icicle", DAM_COLD},
    {"lunge", "lunge", DAM_PIERCE},
    {"scythe", "wicked scythe", DAM_SLASH},
}};

// The position of a row is the liquid's number as liq_lookup gives it out, so a new liquid belongs
// at the end, with the array size raised to match. Water is row 0, which makes 0 a real answer and
// not a sign of failure.
constinit const std::array<liquid_entry, 36> liquid_table{{
    {"water", "clear", 0, 1, 10, 0, 16},
    {"beer", "amber", 12, 1, 8, 1, 12},
    {"red wine", "burgundy", 30, 1, 8, 1, 5},
    {"ale", "brown", 15, 1, 8, 1, 12},
    {"dark ale", "dark", 16, 1, 8, 1, 12},
    {"whisky", "golden", 120, 1, 5, 0, 2},
    {"lemonade", "pink", 0, 1, 9, 2, 12},
    {"firebreather", "boiling", 190, 0, 4, 0, 2},
    {"local specialty", "clear", 151, 1, 3, 0, 2},
    {"slime mold juice", "green", 0, 2, -8, 1, 2},
    {"milk", "white", 0, 2, 9, 3, 12},
    {"tea", "tan", 0, 1, 8, 0, 6},
    {"coffee", "black", 0, 1, 8, 0, 6},
    {"blood", "red", 0, 2, -1, 2, 6},
    {"salt water", "clear", 0, 1, -2, 0, 1},
    {"coke", "brown", 0, 2, 9, 2, 12},
    {"root beer", "brown", 0, 2, 9, 2, 12},
    {"elvish wine", "green", 35, 2, 8, 1, 5},
    {"white wine", "golden", 28, 1, 8, 1, 5},
    {"champagne", "golden", 32, 1, 8, 1, 5},
    {"mead", "honey-colored", 34, 2, 8, 2, 12},
    {"rose wine", "pink", 26, 1, 8, 1, 5},
    {"benedictine wine", "burgundy", 40, 1, 8, 1, 5},
    {"vodka", "clear", 130, 1, 5, 0, 2},
    {"cranberry juice", "red", 0, 1, 9, 2, 12},
    {"orange juice", "orange", 0, 2, 9, 3, 12},
    {"absinthe", "green", 200, 1, 4, 0, 2},
    {"brandy", "golden", 80, 1, 5, 0, 4},
    {"aquavit", "clear", 140, 1, 5, 0, 2},
    {"schnapps", "clear", 90, 1, 5, 0, 2},
    {"icewine", "purple", 50, 2, 6, 1, 5},
    {"amontillado", "burgundy", 35, 2, 8, 1, 5},
    {"sherry", "red", 38, 2, 7, 1, 5},
    {"framboise", "red", 50, 1, 7, 1, 5},
    {"rum", "amber", 151, 1, 4, 0, 2},
    {"cordial", "clear", 100, 1, 5, 0, 2},
}};

// The word and the class can differ: "staff" carries WCLASS_SPEAR and sn_spear, so
// weapon_class_name(WCLASS_SPEAR) answers "staff". WCLASS_EXOTIC has no row here; both class
// lookups treat it as the result of a miss.
constinit const std::array<weapon_entry, 9> weapon_table{{
    {"sword", 3702, WCLASS_SWORD, sn_sword},
    {"mace", 3700, WCLASS_MACE, sn_mace},
    {"dagger", 3701, WCLASS_DAGGER, sn_dagger},
    {"axe", 3719, WCLASS_AXE, sn_axe},
    {"staff", 3718, WCLASS_SPEAR, sn_spear},
    {"flail", 3720, WCLASS_FLAIL, sn_flail},
    {"whip", 3721, WCLASS_WHIP, sn_whip},
    {"polearm", 3722, WCLASS_POLEARM, sn_polearm},
    {"bow", 3702, WCLASS_BOW, sn_bow},
}};

// Indexed directly by the strength score, starting at 0: a score of 18 picks {2, 3, 200, 25}. If
// STAT_TABLE_SIZE grew without new rows, the added entries would silently be zeros, since an array
// accepts fewer initialisers than its size.
constinit const std::array<str_bonus_entry, STAT_TABLE_SIZE> str_bonus{{
    {-5, -4, 0, 0},      {-5, -4, 3, 1},      {-3, -2, 3, 2},      {-3, -1, 10, 3},     {-2, -1, 25, 4},
    {-2, -1, 55, 5},     {-1, 0, 80, 6},      {-1, 0, 90, 7},      {0, 0, 100, 8},      {0, 0, 100, 9},
    {0, 0, 115, 10},     {0, 0, 115, 11},     {0, 0, 130, 12},     {0, 0, 130, 13},     {0, 1, 140, 14},
    {1, 1, 150, 15},     {1, 2, 165, 16},     {2, 3, 180, 22},     {2, 3, 200, 25},     {3, 4, 225, 30},
    {3, 5, 250, 35},     {4, 6, 300, 40},     {4, 6, 350, 45},     {5, 7, 400, 50},     {5, 8, 450, 55},
    {6, 9, 500, 60},     {6, 10, 550, 65},    {7, 11, 600, 70},    {7, 12, 650, 75},    {8, 13, 700, 80},
    {8, 14, 750, 85},    {9, 15, 800, 90},    {9, 16, 850, 95},    {10, 17, 900, 100},  {10, 18, 950, 105},
    {11, 19, 1000, 110}, {12, 20, 1050, 115}, {12, 21, 1100, 120}, {13, 22, 1150, 125}, {13, 23, 1200, 130},
    {14, 24, 1250, 135}, {15, 25, 1300, 140}, {16, 26, 1350, 145}, {17, 27, 1400, 150}, {18, 28, 1450, 155},
    {19, 29, 1500, 160}, {20, 30, 1550, 165}, {21, 31, 1600, 170}, {22, 32, 1650, 175}, {23, 33, 1700, 180},
    {24, 34, 1750, 185},
}};

// One entry per score from 0. The values climb from 3 to 80 at score 24 and stay at 80 from there
// on, so a higher score adds nothing.
constinit const std::array<int, STAT_TABLE_SIZE> int_bonus{
    3,  5,  7,  8,  9,  10, 11, 12, 13, 15, 17, 19, 22, 25, 28, 31, 34, 37, 40, 44, 49, 55, 60, 70, 80, 80,
    80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80, 80};

// Rises in steps and never falls: 0 at score 0, 3 at scores 11 to 15, 11 from score 46 up.
constinit const std::array<int, STAT_TABLE_SIZE> wis_bonus{0, 1, 1, 1, 1, 1, 2, 2,  2,  2,  2,  3,  3,  3,  3,  3,  4,
                                                           4, 4, 4, 4, 5, 5, 5, 5,  5,  6,  6,  6,  6,  7,  8,  8,  8,
                                                           8, 8, 9, 9, 9, 9, 9, 10, 10, 10, 10, 10, 11, 11, 11, 11, 11};

// A higher score gives a lower number here, opposite to con_bonus: 60 at score 0, 0 from 7 to 14,
// -10 at 15 and -500 at 40.
constinit const std::array<int, STAT_TABLE_SIZE> dex_bonus{
    60,   50,   50,   40,   30,   20,   10,   0,    0,    0,    0,    0,    0,    0,    0,    -10,  -15,
    -20,  -30,  -40,  -50,  -60,  -75,  -90,  -105, -125, -150, -175, -200, -225, -250, -275, -300, -325,
    -350, -375, -400, -425, -450, -475, -500, 0,    0,    0,    0,    0,    0,    0,    0,    0,    0};

// Negative below score 7, zero from 7 to 14, then rising: 3 at score 18, 8 at 25 and 23 at 40.
constinit const std::array<int, STAT_TABLE_SIZE> con_bonus{
    -4, -3, -2, -2, -1, -1, -1, 0,  0,  0,  0,  0,  0,  0,  0,  1, 2, 2, 3, 3, 4, 4, 5, 6, 7, 8,
    9,  10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};

// position_by_name returns the row number, so the order from "dead" at 0 to "standing" at 8 is the
// numbering itself.
constinit const std::array<position_entry, 9> position_table{{
    {"dead", "dead"},
    {"mortally wounded", "mort"},
    {"incapacitated", "incap"},
    {"stunned", "stun"},
    {"sleeping", "sleep"},
    {"resting", "rest"},
    {"sitting", "sit"},
    {"fighting", "fight"},
    {"standing", "stand"},
}};

// The index is the value that sex_by_name returns: "none" is 0 and "either" is 3.
constinit const std::array<std::string_view, 4> sex_table{"none", "male", "female", "either"};
constinit const std::array<std::string_view, 6> size_table{"tiny", "small", "medium", "large", "huge", "giant"};

// row_by_name reports a miss as a negative number, which the max turns into row 0. The result can
// always index attack_table, but a caller cannot tell an unknown word from "none".
int attack_by_name(std::string_view word)
{
    return std::max(row_by_name(attack_table, word), 0);
}

// Passes a miss on as a negative number, unlike attack_by_name, so check the result before using
// it as an index into liquid_table.
int liq_lookup(std::string_view word)
{
    return row_by_name(liquid_table, word);
}

int weapon_by_name(std::string_view word)
{
    return row_by_name(weapon_table, word);
}

// The row must be tested before it is used as an index, because a miss is negative. A word without
// a row yields WCLASS_EXOTIC, so the caller gets a class either way.
int weapon_class_by_name(std::string_view word)
{
    const int row = weapon_by_name(word);
    return row < 0 ? WCLASS_EXOTIC : weapon_table[row].weapon_class;
}

// Reverse of weapon_class_by_name, matching the class exactly. A number that belongs to no row
// also reads "exotic", so this text does not prove that the class is WCLASS_EXOTIC.
std::string_view weapon_class_name(int weapon_class)
{
    const auto row = std::ranges::find(weapon_table, weapon_class, &weapon_entry::weapon_class);
    return row != weapon_table.end() ? row->name : "exotic";
}

// Hands out a reference into the constant table, which stays valid for the whole run. The
// subscript does no range check, so this relies on effective_stat giving 0 to STAT_TABLE_SIZE - 1.
const str_bonus_entry& str_bonus_of(const character& ch)
{
    return str_bonus[effective_stat(ch, STAT_STR)];
}

int position_by_name(std::string_view word)
{
    return row_by_name(position_table, word);
}

int sex_by_name(std::string_view word)
{
    return index_of_name(sex_table, word);
}

int size_by_name(std::string_view word)
{
    return index_of_name(size_table, word);
}

// Returns the ITEM_ value stored in the row, not the row number, and -1 when no row fits.
int item_type_by_name(std::string_view word)
{
    const int row = row_by_name(item_type_table, word);
    return row < 0 ? -1 : item_type_table[row].value;
}

std::string_view item_type_name(int item_type)
{
    return name_of(item_type_table, item_type, "none");
}

// The empty fallback marks a miss, which is logged and answered with a printable text. APPLY_NONE
// is a known location: it returns "none" and logs nothing.
std::string_view affect_location_name(int location)
{
    if (const std::string_view name = name_of(apply_location_texts, location, ""); !name.empty())
        return name;
    log_bug("Affect_location_name: unknown location %d.", location);
    return "(unknown)";
}

// A miss gives 0 here, as flag_bit_by_name defines it, and not the -1 that the sex, size and item
// type lookups use.
int golem_part_by_name(std::string_view word)
{
    return flag_bit_by_name(word, golem_part_names);
}

// Compares the whole number with each row's bit, so several bits combined match no single-bit row.
// A part without a row is called "heart" and nothing is logged. The rows are flag_entry, which is
// why name_of cannot serve here.
std::string_view golem_part_name(int part)
{
    const auto row = std::ranges::find(golem_part_names.rows, part, &flag_entry::bit);
    return row != golem_part_names.rows.end() ? row->name : "heart";
}

// The three pronoun functions differ in their words alone and leave the choice to by_sex, so a
// change there reaches them all.
std::string_view subject_pronoun(const character& ch)
{
    return by_sex(ch, "it", "he", "she");
}

std::string_view object_pronoun(const character& ch)
{
    return by_sex(ch, "it", "him", "her");
}

std::string_view possessive_pronoun(const character& ch)
{
    return by_sex(ch, "its", "his", "her");
}
