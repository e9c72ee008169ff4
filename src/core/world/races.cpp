/*
 * Holds the fixed data of the races and finds a character's row in it. race_table describes the
 * races of players and mobiles alike, and pc_race_table adds what applies to the playable ones.
 * Both are indexed by the same number, character::race, so rows 1 to 13 have to be the same races
 * in the same order. race_of and pc_race_of go from a character to its row, and race_by_name goes
 * from a word to the number. The tables are constant and shared by all characters, so nothing
 * about a single character can be kept in them.
 */
#include "core/world/game_tables.hpp"

#include "core/base/words.hpp"

namespace {

// The form of the playable races and of some others, such as goblin and orc. A row that needs more
// adds to it with |, as troll does with FORM_POISON. A flag added here reaches all those rows at
// once, plant among them, whose row takes the folk form and parts unchanged.
constexpr flags<form_flag> FOLK_FORM = FORM_EDIBLE | FORM_SENTIENT | FORM_BIPED | FORM_MAMMAL;
// Has FORM_ANIMAL where FOLK_FORM has FORM_SENTIENT and FORM_BIPED. As | can only add flags, a
// race that is no mammal cannot start from it: lizard, snake and the birds spell out their form.
// So does school monster, a mammal that has FORM_BIPED but not FORM_ANIMAL.
constexpr flags<form_flag> BEAST_FORM = FORM_EDIBLE | FORM_ANIMAL | FORM_MAMMAL;
// Twelve parts: the nine of BEAST_PARTS, and arms, hands and fingers. The human row has exactly
// this set; the remort races add PART_TUSKS to it, kobold a tail, and troll claws and fangs.
constexpr flags<part_flag> FOLK_PARTS = PART_HEAD | PART_ARMS | PART_LEGS | PART_HEART | PART_BRAINS | PART_GUTS | PART_HANDS | PART_FEET | PART_FINGERS | PART_EAR | PART_EYE | PART_FACE;
// Has no arms, hands or fingers, so a row that wants them names them: bear adds PART_ARMS, and
// dragon adds PART_HANDS and PART_FINGERS. A race that lacks a part of this set has to list its
// parts one by one: wolf leaves out PART_FEET, and snake leaves out PART_LEGS, PART_FEET and
// PART_EAR.
constexpr flags<part_flag> BEAST_PARTS = PART_HEAD | PART_LEGS | PART_HEART | PART_BRAINS | PART_GUTS | PART_FEET | PART_EAR | PART_EYE | PART_FACE;

} // namespace

// A race's number is its position here, so order matters: a row put in before bat, number 14,
// would make a character whose race is 15 read as a bat instead of a bear. Rows 1 to 13 are the
// playable races and have to match pc_race_table. Fields must keep the order in which race_entry
// declares them, and one left out takes its default. imm_flags, res_flags and vuln_flags share the
// IMM_ names, and the word decides the meaning: IMM_COLD is a resistance for giant and a
// vulnerability for ogre.
constinit const std::array<race_entry, 40> race_table{{
{.name = "unique"},
{.name = "human", .pc_race = true, .regen_factor = 1, .form = FOLK_FORM, .parts = FOLK_PARTS},
{.name = "elf", .pc_race = true, .affected_by = AFF_INFRARED, .res_flags = IMM_CHARM, .vuln_flags = IMM_IRON, .form = FOLK_FORM, .parts = FOLK_PARTS},
{.name = "dwarf", .pc_race = true, .regen_factor = 1, .affected_by = AFF_INFRARED, .res_flags = IMM_POISON | IMM_DISEASE, .vuln_flags = IMM_DROWNING, .form = FOLK_FORM, .parts = FOLK_PARTS},
{.name = "giant", .pc_race = true, .regen_factor = 2, .res_flags = IMM_FIRE | IMM_COLD, .vuln_flags = IMM_LIGHTNING | IMM_MENTAL, .form = FOLK_FORM, .parts = FOLK_PARTS},
{.name = "gargoyle", .pc_race = true, .remort_only = true, .regen_factor = 2, .affected_by = AFF_DETECT_MAGIC | AFF_FLYING, .imm_flags = IMM_POISON, .res_flags = IMM_BASH | IMM_COLD | IMM_DISEASE, .vuln_flags = IMM_PIERCE | IMM_ACID, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "vampire", .pc_race = true, .remort_only = true, .regen_factor = 2, .affected_by = AFF_DETECT_EVIL | AFF_DETECT_GOOD | AFF_INFRARED, .imm_flags = IMM_NEGATIVE, .res_flags = IMM_PIERCE | IMM_COLD | IMM_SOUND, .vuln_flags = IMM_BASH | IMM_FIRE | IMM_HOLY, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "ogre", .pc_race = true, .remort_only = true, .regen_factor = 3, .affected_by = AFF_INFRARED | AFF_REGENERATION, .imm_flags = IMM_MENTAL, .res_flags = IMM_BASH | IMM_FIRE | IMM_POISON, .vuln_flags = IMM_SLASH | IMM_COLD, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "gnome", .pc_race = true, .remort_only = true, .regen_factor = 1, .affected_by = AFF_DETECT_MAGIC | AFF_HASTE, .res_flags = IMM_BASH | IMM_ACID | IMM_MENTAL, .vuln_flags = IMM_SLASH | IMM_POISON | IMM_DISEASE, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "mordhel", .pc_race = true, .remort_only = true, .regen_factor = 1, .affected_by = AFF_DETECT_EVIL | AFF_DETECT_MAGIC | AFF_HASTE, .res_flags = IMM_BASH | IMM_SLASH | IMM_COLD, .vuln_flags = IMM_PIERCE | IMM_FIRE | IMM_SOUND, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "angel", .pc_race = true, .remort_only = true, .regen_factor = 2, .affected_by = AFF_DETECT_EVIL | AFF_DETECT_MAGIC | AFF_FLYING, .imm_flags = IMM_HOLY, .res_flags = IMM_COLD | IMM_LIGHTNING, .vuln_flags = IMM_FIRE | IMM_NEGATIVE, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "leprechaun", .pc_race = true, .remort_only = true, .regen_factor = 2, .affected_by = AFF_DETECT_INVIS | AFF_DETECT_HIDDEN | AFF_HASTE, .res_flags = IMM_PIERCE | IMM_NEGATIVE | IMM_HOLY, .vuln_flags = IMM_SLASH | IMM_LIGHTNING, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "alarihel", .pc_race = true, .remort_only = true, .regen_factor = 1, .affected_by = AFF_DETECT_HIDDEN | AFF_HASTE, .imm_flags = IMM_DISEASE, .res_flags = IMM_ACID | IMM_MENTAL, .vuln_flags = IMM_PIERCE | IMM_POISON, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "demogorgon", .pc_race = true, .remort_only = true, .regen_factor = 1, .affected_by = AFF_DETECT_INVIS | AFF_DETECT_GOOD | AFF_FLYING, .imm_flags = IMM_FIRE, .res_flags = IMM_BASH | IMM_SLASH | IMM_LIGHTNING, .vuln_flags = IMM_PIERCE | IMM_COLD | IMM_ACID, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "bat", .regen_factor = 1, .affected_by = AFF_FLYING | AFF_DARK_VISION, .off_flags = OFF_DODGE | OFF_FAST, .vuln_flags = IMM_LIGHT, .form = BEAST_FORM, .parts = BEAST_PARTS | PART_WINGS},
{.name = "bear", .regen_factor = 1, .off_flags = OFF_BERSERK | OFF_DISARM | OFF_CRUSH, .res_flags = IMM_BASH | IMM_COLD, .form = BEAST_FORM, .parts = BEAST_PARTS | PART_ARMS | PART_CLAWS | PART_FANGS},
{.name = "cat", .regen_factor = 1, .affected_by = AFF_DARK_VISION, .off_flags = OFF_DODGE | OFF_FAST, .form = BEAST_FORM, .parts = BEAST_PARTS | PART_TAIL | PART_CLAWS | PART_FANGS},
{.name = "centipede", .regen_factor = 1, .affected_by = AFF_DARK_VISION, .res_flags = IMM_PIERCE | IMM_COLD, .vuln_flags = IMM_BASH, .form = FORM_EDIBLE | FORM_POISON | FORM_ANIMAL | FORM_INSECT, .parts = PART_HEAD | PART_LEGS | PART_EYE | PART_FACE},
{.name = "dog", .regen_factor = 1, .off_flags = OFF_FAST, .form = BEAST_FORM, .parts = BEAST_PARTS | PART_CLAWS | PART_FANGS},
{.name = "doll", .regen_factor = 1, .imm_flags = IMM_COLD | IMM_POISON | IMM_NEGATIVE | IMM_HOLY | IMM_MENTAL | IMM_DISEASE | IMM_DROWNING, .res_flags = IMM_BASH | IMM_LIGHT, .vuln_flags = IMM_SLASH | IMM_FIRE | IMM_LIGHTNING | IMM_ACID | IMM_ENERGY, .form = FORM_OTHER | FORM_CONSTRUCT | FORM_BIPED | FORM_COLD_BLOOD, .parts = PART_HEAD | PART_ARMS | PART_LEGS | PART_HANDS | PART_FEET | PART_EYE | PART_FACE},
{.name = "dragon", .regen_factor = 1, .affected_by = AFF_INFRARED | AFF_FLYING, .res_flags = IMM_CHARM | IMM_BASH | IMM_FIRE, .vuln_flags = IMM_PIERCE | IMM_COLD, .form = FORM_EDIBLE | FORM_SENTIENT | FORM_DRAGON, .parts = BEAST_PARTS | PART_HANDS | PART_FINGERS | PART_WINGS | PART_TAIL | PART_CLAWS | PART_FANGS | PART_SCALES},
{.name = "fido", .regen_factor = 1, .off_flags = OFF_DODGE | OFF_ASSIST_RACE, .vuln_flags = IMM_MAGIC, .form = BEAST_FORM | FORM_POISON, .parts = BEAST_PARTS | PART_TAIL | PART_FANGS},
{.name = "fox", .regen_factor = 1, .affected_by = AFF_DARK_VISION, .off_flags = OFF_DODGE | OFF_FAST, .form = BEAST_FORM, .parts = BEAST_PARTS | PART_TAIL | PART_FANGS},
{.name = "goblin", .regen_factor = 1, .affected_by = AFF_INFRARED, .res_flags = IMM_DISEASE, .vuln_flags = IMM_MAGIC, .form = FOLK_FORM, .parts = FOLK_PARTS},
{.name = "hobgoblin", .regen_factor = 1, .affected_by = AFF_INFRARED, .res_flags = IMM_POISON | IMM_DISEASE, .form = FOLK_FORM, .parts = FOLK_PARTS | PART_TUSKS},
{.name = "kobold", .regen_factor = 1, .affected_by = AFF_INFRARED, .res_flags = IMM_POISON, .vuln_flags = IMM_MAGIC, .form = FOLK_FORM | FORM_POISON, .parts = FOLK_PARTS | PART_TAIL},
{.name = "lizard", .regen_factor = 1, .res_flags = IMM_POISON, .vuln_flags = IMM_COLD, .form = FORM_EDIBLE | FORM_ANIMAL | FORM_REPTILE | FORM_COLD_BLOOD, .parts = PART_HEAD | PART_LEGS | PART_HEART | PART_BRAINS | PART_GUTS | PART_FEET | PART_EYE | PART_TAIL | PART_FANGS | PART_FACE},
{.name = "modron", .regen_factor = 1, .affected_by = AFF_INFRARED, .off_flags = OFF_ASSIST_ALIGN | OFF_ASSIST_RACE, .imm_flags = IMM_CHARM | IMM_NEGATIVE | IMM_HOLY | IMM_MENTAL | IMM_DISEASE, .res_flags = IMM_FIRE | IMM_COLD | IMM_ACID, .form = FORM_SENTIENT, .parts = PART_HEAD | PART_ARMS | PART_LEGS | PART_HANDS | PART_FEET | PART_EAR | PART_EYE | PART_FACE},
{.name = "orc", .regen_factor = 1, .affected_by = AFF_INFRARED, .res_flags = IMM_DISEASE, .vuln_flags = IMM_LIGHT, .form = FOLK_FORM, .parts = FOLK_PARTS},
{.name = "pig", .regen_factor = 1, .form = BEAST_FORM, .parts = BEAST_PARTS},
{.name = "rabbit", .regen_factor = 1, .off_flags = OFF_DODGE | OFF_FAST, .form = BEAST_FORM, .parts = BEAST_PARTS},
{.name = "school monster", .regen_factor = 1, .act = ACT_NOALIGN, .imm_flags = IMM_SUMMON | IMM_CHARM, .vuln_flags = IMM_MAGIC, .form = FORM_EDIBLE | FORM_BIPED | FORM_MAMMAL, .parts = BEAST_PARTS | PART_ARMS | PART_TAIL | PART_CLAWS},
{.name = "snake", .regen_factor = 1, .res_flags = IMM_POISON, .vuln_flags = IMM_COLD, .form = FORM_EDIBLE | FORM_ANIMAL | FORM_REPTILE | FORM_SNAKE | FORM_COLD_BLOOD, .parts = PART_HEAD | PART_HEART | PART_BRAINS | PART_GUTS | PART_EYE | PART_LONG_TONGUE | PART_TAIL | PART_FANGS | PART_SCALES | PART_FACE},
{.name = "song bird", .regen_factor = 1, .affected_by = AFF_FLYING, .off_flags = OFF_DODGE | OFF_FAST, .form = FORM_EDIBLE | FORM_ANIMAL | FORM_BIRD, .parts = PART_HEAD | PART_LEGS | PART_HEART | PART_BRAINS | PART_GUTS | PART_FEET | PART_EYE | PART_WINGS | PART_FACE},
{.name = "troll", .regen_factor = 1, .affected_by = AFF_DETECT_HIDDEN | AFF_INFRARED | AFF_REGENERATION, .off_flags = OFF_BERSERK, .res_flags = IMM_CHARM | IMM_BASH, .vuln_flags = IMM_FIRE | IMM_ACID, .form = FOLK_FORM | FORM_POISON, .parts = FOLK_PARTS | PART_CLAWS | PART_FANGS},
{.name = "water fowl", .regen_factor = 1, .affected_by = AFF_FLYING | AFF_SWIM, .res_flags = IMM_DROWNING, .form = FORM_EDIBLE | FORM_ANIMAL | FORM_BIRD, .parts = PART_HEAD | PART_LEGS | PART_HEART | PART_BRAINS | PART_GUTS | PART_FEET | PART_EYE | PART_WINGS | PART_FACE},
{.name = "wolf", .regen_factor = 1, .affected_by = AFF_DARK_VISION, .off_flags = OFF_DODGE | OFF_FAST, .form = BEAST_FORM, .parts = PART_HEAD | PART_LEGS | PART_HEART | PART_BRAINS | PART_GUTS | PART_EAR | PART_EYE | PART_TAIL | PART_FANGS | PART_FACE},
{.name = "wyvern", .regen_factor = 1, .affected_by = AFF_DETECT_INVIS | AFF_DETECT_HIDDEN | AFF_FLYING, .off_flags = OFF_BASH | OFF_DODGE | OFF_FAST, .imm_flags = IMM_POISON, .vuln_flags = IMM_LIGHT, .form = FORM_EDIBLE | FORM_POISON | FORM_ANIMAL | FORM_DRAGON, .parts = BEAST_PARTS | PART_TAIL | PART_FANGS | PART_SCALES},
{.name = "plant", .regen_factor = 1, .affected_by = AFF_INFRARED, .vuln_flags = IMM_FIRE, .form = FOLK_FORM, .parts = FOLK_PARTS},
{.name = "unique"},
}};

// Row n belongs to row n of race_table, from human at 1 to demogorgon at 13; row 0 keeps the
// numbering in step. The five stats add up to 65 for human, elf, dwarf and giant (elf: 12 + 14 +
// 13 + 15 + 11), and to between 84 and 94 for the remort races. The imm, res and vuln texts are
// not derived from the flags: if giant lost IMM_COLD from its res_flags, its res_text would still
// name Cold until edited too. Skills are given by name, so the compiler does not notice a misspelt
// one.
constinit const std::array<pc_race_entry, 14> pc_race_table{{
{.name = "null race", .who_name = "", .points = 0, .class_mult = {100, 100, 100, 100, 0, 0, 0, 0, 0, 0, 0}, .stats = {13, 13, 13, 13, 13}, .size = SIZE_TINY},
{.name = "human", .who_name = "Human", .points = 0, .class_mult = {100, 100, 100, 100, 100, 100, 100, 100, 100, 100, 100}, .stats = {13, 13, 13, 13, 13}, .size = SIZE_MEDIUM, .imm_text = "None", .res_text = "None\t", .vuln_text = "None", .talent_aptitude = {5, 5, 5, 5, 5}},
{.name = "elf", .who_name = " Elf ", .points = 5, .class_mult = {100, 125, 100, 120, 100, 100, 100, 100, 100, 100, 100}, .skills = {"sneak", "hide"}, .stats = {12, 14, 13, 15, 11}, .size = SIZE_SMALL, .imm_text = "None ", .res_text = "{mCharm\t", .vuln_text = "None", .talent_aptitude = {3, 5, 5, 5, 5}},
{.name = "dwarf", .who_name = "Dwarf", .points = 8, .class_mult = {150, 100, 125, 100, 100, 100, 100, 100, 100, 100, 100}, .skills = {"berserk"}, .stats = {14, 12, 14, 10, 15}, .size = SIZE_MEDIUM, .imm_text = "None", .res_text = "{GPoison {yDisease", .vuln_text = "{cDrowning", .talent_aptitude = {6, 5, 5, 5, 5}},
{.name = "giant", .who_name = "Giant", .points = 6, .class_mult = {200, 150, 150, 105, 100, 100, 100, 100, 100, 100, 100}, .skills = {"bash", "fast healing"}, .stats = {16, 11, 13, 11, 14}, .size = SIZE_LARGE, .imm_text = "None", .res_text = "{RFire {BCold", .vuln_text = "{MMental {YLightning", .talent_aptitude = {8, 5, 5, 5, 5}},
{.name = "gargoyle", .who_name = "Grgle", .points = 9, .class_mult = {175, 90, 200, 100, 100, 175, 100, 90, 175, 200, 100}, .skills = {"stone skin"}, .stats = {19, 17, 22, 15, 18}, .size = SIZE_LARGE, .imm_text = "{GPoison{W", .res_text = "{yDisease {DBash {BCold", .vuln_text = "{gAcid {DPierce", .talent_aptitude = {5, 5, 5, 5, 5}},
{.name = "vampire", .who_name = "Vampe", .points = 11, .class_mult = {90, 200, 175, 125, 125, 90, 125, 200, 90, 100, 100}, .stats = {19, 20, 15, 18, 14}, .size = SIZE_MEDIUM, .imm_text = "{wNegative", .res_text = "{cSound {DPierce {BCold", .vuln_text = "{RFire {DBash {YHOLY", .talent_aptitude = {5, 5, 5, 5, 5}},
{.name = "ogre", .who_name = "Ogre ", .points = 10, .class_mult = {200, 200, 200, 50, 75, 200, 100, 200, 200, 200, 100}, .skills = {"berserk", "fast healing"}, .stats = {22, 15, 15, 16, 22}, .size = SIZE_LARGE, .imm_text = "{MMental", .res_text = "{GPoison {RFire", .vuln_text = "{DSlash {BCold", .talent_aptitude = {10, 5, 5, 5, 5}},
{.name = "gnome", .who_name = " Gnome", .points = 8, .class_mult = {70, 125, 80, 200, 200, 80, 200, 125, 80, 100, 100}, .skills = {"berserk", "fast healing"}, .stats = {16, 22, 19, 17, 15}, .size = SIZE_SMALL, .imm_text = "None", .res_text = "{MMental {DBash {gAcid", .vuln_text = "{yDisease {GPoison {DSlash", .talent_aptitude = {2, 5, 5, 5, 5}},
{.name = "mordhel", .who_name = "Mrdhl", .points = 10, .class_mult = {50, 200, 100, 100, 100, 75, 100, 200, 75, 125, 100}, .skills = {"energy drain"}, .stats = {17, 22, 16, 18, 14}, .size = SIZE_MEDIUM, .imm_text = "None", .res_text = "{DSlash {DBash {BCold", .vuln_text = "{DPierce {RFire {cSound", .talent_aptitude = {7, 5, 5, 5, 5}},
{.name = "angel", .who_name = "Angel", .points = 11, .class_mult = {100, 50, 200, 175, 175, 100, 175, 50, 100, 150, 100}, .skills = {"protection evil"}, .stats = {15, 16, 22, 16, 15}, .size = SIZE_MEDIUM, .imm_text = "{YHoly", .res_text = "{YLightning {BCold", .vuln_text = "{RFire {wNegative", .talent_aptitude = {5, 5, 5, 5, 5}},
{.name = "leprechaun", .who_name = "Lprcn", .points = 8, .class_mult = {150, 175, 50, 100, 200, 175, 80, 175, 175, 75, 100}, .skills = {"sneak", "hide"}, .stats = {19, 17, 17, 23, 18}, .size = SIZE_MEDIUM, .imm_text = "None", .res_text = "{DPierce {wNegative {YHoly", .vuln_text = "{DSlash {YLightning", .talent_aptitude = {3, 5, 5, 5, 5}},
{.name = "alarihel", .who_name = "Alrhl", .points = 10, .class_mult = {150, 175, 50, 100, 75, 200, 75, 175, 200, 75, 100}, .skills = {"frenzy", "sneak"}, .stats = {19, 16, 15, 20, 16}, .size = SIZE_MEDIUM, .imm_text = "{yDisease", .res_text = "{MMental {gAcid", .vuln_text = "{DPierce {GPoison", .talent_aptitude = {5, 5, 5, 5, 5}},
{.name = "demogorgon", .who_name = "Dmgrg", .points = 10, .class_mult = {200, 200, 200, 50, 75, 200, 100, 200, 200, 200, 100}, .skills = {"berserk", "fast healing"}, .stats = {22, 15, 15, 16, 22}, .size = SIZE_LARGE, .imm_text = "{RFire{x", .res_text = "{DSlash Bash {YLightning{x", .vuln_text = "{BCold {gAcid {DPierce{x", .talent_aptitude = {8, 5, 5, 5, 5}},
}};

// Serves mobiles as well as players. The result is a row of the table and not a view of the
// character, so a caller that changes ch.race has to ask again to get the new race's row.
const race_entry& race_of(const character& ch)
{
    // No other row is named to fall back on, unlike in pc_race_of: the numbers 0 to 39 all have a
    // row here.
    return row_of(race_table, ch.race);
}

// The table ends at 13, while the races of mobiles go on to 38 and beyond. The human row is
// therefore no proof that the character is human or of a playable race; pc_race in the row from
// race_of tells whether the race is playable.
const pc_race_entry& pc_race_of(const character& ch)
{
    // RACE_HUMAN is the row to fall back on: a dragon, number 20, lies past the fourteen rows and
    // is treated as human.
    return row_of(pc_race_table, ch.race, RACE_HUMAN);
}

// The result is never negative, so it can be stored as a race without a check. In return, 0 stands
// both for the unique race in the first row and for a word that matches nothing. A caller that has
// to refuse unknown races must treat 0 as a miss, and one that wants a player's race must still
// look at pc_race.
int race_by_name(std::string_view word)
{
    // A miss comes back below 0 and is raised to 0; a match is passed on unchanged, so dwarf gives
    // 3.
    return std::max(row_by_name(race_table, word), 0);
}
