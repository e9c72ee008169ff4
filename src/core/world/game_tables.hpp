#pragma once

#include "core/world/records.hpp"

// Rows are numbered by what files and staff store, so read them through row_of or the accessors here. Each _by_name
// lookup takes the first row that the word abbreviates.

struct race_entry {
    std::string_view name;
    bool pc_race = false;
    bool remort_only = false;
    int regen_factor = 0;
    flags<act_flag> act;
    flags<affect_flag> affected_by;
    flags<off_flag> off_flags;
    flags<imm_flag> imm_flags;
    flags<imm_flag> res_flags;
    flags<imm_flag> vuln_flags;
    flags<form_flag> form;
    flags<part_flag> parts;
};

// Shares its row numbers with race_table.
struct pc_race_entry {
    std::string_view name;
    std::string_view who_name;
    int points = 0;
    std::array<int, CLASS_COUNT> class_mult{}; // percent of the experience needed per level
    std::array<std::string_view, 5> skills;
    std::array<int, STAT_COUNT> stats{};
    int size = 0;
    std::string_view imm_text;
    std::string_view res_text;
    std::string_view vuln_text;
    std::array<int, TALENT_TREE_COUNT> talent_aptitude{};
};

constexpr int RACE_HUMAN = 1;
extern const std::array<race_entry, 40> race_table;
extern const std::array<pc_race_entry, 14> pc_race_table;

const race_entry& race_of(const character& ch);
const pc_race_entry& pc_race_of(const character& ch);
int race_by_name(std::string_view word); // 0 for none

struct attack_entry {
    std::string_view name;
    std::string_view noun;
    int damage_class;
};

extern const std::array<attack_entry, 46> attack_table;
int attack_by_name(std::string_view word); // 0 for none

struct liquid_entry {
    std::string_view name;
    std::string_view colour;
    int proof;
    int full;
    int thirst;
    int food;
    int serving;
};

extern const std::array<liquid_entry, 36> liquid_table;
int liq_lookup(std::string_view word); // -1 for none

struct weapon_entry {
    std::string_view name;
    int vnum; // of the starting weapon
    int weapon_class;
    int sn;
};

extern const std::array<weapon_entry, 9> weapon_table;
int weapon_by_name(std::string_view word);       // -1 for none
int weapon_class_by_name(std::string_view word); // exotic for none
std::string_view weapon_class_name(int weapon_class);

// Indexed by effective_stat.
constexpr int STAT_TABLE_SIZE = 51;

struct str_bonus_entry {
    int tohit;
    int todam;
    int carry;
    int wield;
};

extern const std::array<str_bonus_entry, STAT_TABLE_SIZE> str_bonus;
extern const std::array<int, STAT_TABLE_SIZE> int_bonus; // learning rate
extern const std::array<int, STAT_TABLE_SIZE> wis_bonus; // practices per level
extern const std::array<int, STAT_TABLE_SIZE> dex_bonus; // added to armour
extern const std::array<int, STAT_TABLE_SIZE> con_bonus; // hit points per level

const str_bonus_entry& str_bonus_of(const character& ch);

struct position_entry {
    std::string_view name;
    std::string_view short_name;
};

extern const std::array<position_entry, 9> position_table;
extern const std::array<std::string_view, 4> sex_table;
extern const std::array<std::string_view, 6> size_table;

// -1 for none.
int position_by_name(std::string_view word);
int sex_by_name(std::string_view word);
int size_by_name(std::string_view word);
int item_type_by_name(std::string_view word);

std::string_view item_type_name(int item_type);
std::string_view affect_location_name(int location);
int golem_part_by_name(std::string_view word); // the heart for none
std::string_view golem_part_name(int part);

std::string_view subject_pronoun(const character& ch);
std::string_view object_pronoun(const character& ch);
std::string_view possessive_pronoun(const character& ch);

constexpr std::array<std::string_view, DIRECTION_COUNT> direction_names{"north", "east", "south", "west", "up", "down"};
constexpr std::array<int, DIRECTION_COUNT> reverse_direction{DIR_SOUTH, DIR_WEST, DIR_NORTH,
                                                             DIR_EAST,  DIR_DOWN, DIR_UP};
