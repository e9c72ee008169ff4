#pragma once

#include "core/world/flag_words.hpp"

#include <span>
#include <string>
#include <string_view>

struct flag_entry {
    std::string_view name;
    int bit; // the whole value, in a value table
    bool settable;

    constexpr flag_entry(std::string_view row_name, auto value, bool may_set = true)
        : name(row_name), bit(static_cast<int>(value)), settable(may_set)
    {
    }
};

// The names under which files and staff know the bits of one word, or the values of one field.
struct flag_table {
    std::span<const flag_entry> rows;
    bool is_value = false;
};

constexpr int FLAG_NOT_FOUND = -99;

extern const flag_table act_flag_names;
extern const flag_table affect2_flag_names;
extern const flag_table affect_flag_names;
extern const flag_table affect_where_names;
extern const flag_table apply_location_names;
extern const flag_table area_flag_names;
extern const flag_table armor_type_names;
extern const flag_table comm_flag_names;
extern const flag_table container_flag_names;
extern const flag_table door_state_names;
extern const flag_table exit_flag_names;
extern const flag_table extra_flag_names;
extern const flag_table form_flag_names;
extern const flag_table furniture_flag_names;
extern const flag_table golem_part_names;
extern const flag_table guild_flag_names;
extern const flag_table imm_flag_names;
extern const flag_table item_type_names;
extern const flag_table mprog_trigger_names;
extern const flag_table off_flag_names;
extern const flag_table oprog_trigger_names;
extern const flag_table part_flag_names;
extern const flag_table plr_flag_names;
extern const flag_table portal_flag_names;
extern const flag_table position_type_names;
extern const flag_table res_flag_names;
extern const flag_table room_flag_names;
extern const flag_table rprog_trigger_names;
extern const flag_table sector_type_names;
extern const flag_table sex_type_names;
extern const flag_table size_type_names;
extern const flag_table teach_flag_names;
extern const flag_table vuln_flag_names;
extern const flag_table weapon_class_names;
extern const flag_table weapon_flag_names;
extern const flag_table wear_flag_names;
extern const flag_table wear_loc_names;
extern const flag_table wear_loc_phrases;

bool is_value_table(const flag_table& table);

// The first row that the word abbreviates; 0 for none.
int flag_bit_by_name(std::string_view word, const flag_table& table);

// The value of the first word, or the bits of all known words. FLAG_NOT_FOUND when that is 0, so a row whose value is 0
// cannot be named.
int flag_names_to_bits(const flag_table& table, std::string_view text);

// "none" when no row applies.
std::string flag_bits_to_names(const flag_table& table, int value);

template <class... Enums>
std::string flag_bits_to_names(const flag_table& table, flags<Enums...> word)
{
    return flag_bits_to_names(table, static_cast<int>(word.bits()));
}

// The words as stat and identify print them, with names and an order of their own.
std::string act_flags_text(act_word word);
std::string affect_flags_text(flags<affect_flag> word);
std::string affect2_flags_text(flags<affect2_flag> word);
std::string comm_flags_text(flags<comm_flag> word);
std::string extra_flags_text(flags<extra_flag> word);
std::string form_flags_text(flags<form_flag> word);
std::string imm_flags_text(flags<imm_flag> word);
std::string off_flags_text(flags<off_flag> word);
std::string part_flags_text(flags<part_flag> word);
std::string talent_flags_text(flags<teach_flag> word);
std::string wear_flags_text(flags<wear_flag> word);

// These two words are values of an object.
std::string container_flags_text(int word);
std::string wtype_flags_text(int word);
