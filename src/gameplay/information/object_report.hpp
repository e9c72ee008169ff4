#pragma once

#include "core/base/format.hpp"
#include "core/world/records.hpp"

// The full account of an object, which the identify spell and the auction give in words of their own.

using name_format = format_for<std::string_view>;

// Each takes the names of the bits that an affect grants.
struct affect_bit_wording {
    name_format affect;
    name_format object_flag;
    name_format immunity;
    name_format resistance;
    name_format vulnerability;
};

struct report_wording {
    // Keywords, type, extra flags, pounds, cost and level.
    format_for<std::string_view, std::string_view, std::string_view, int, int, int> heading;

    format_for<int> spell_level;
    format_for<int, int> charges;
    name_format spell;
    std::string_view end_of_spells;
    name_format weapon_kind;
    format_for<int, int, int> damage_dice;
    format_for<int, int, int> damage_range;
    name_format weapon_flags;
    format_for<int, int, int, int> armor;
    format_for<int, int, std::string_view> capacity;
    format_for<int> weight_multiplier;
    format_for<std::string_view, std::string_view> liquid;
    void (*show_other_type)(const object& obj, const character& reader);

    format_for<std::string_view, int> prototype_affect;
    format_for<std::string_view, int> lasting_affect;
    format_for<std::string_view, int, int> passing_affect;
    affect_bit_wording prototype_bits;
    affect_bit_wording own_bits;
    name_format weapon_bits;
    format_for<int, int> unknown_bits;
};

void show_object_report(const object& obj, const report_wording& words, const character& reader);

constexpr int64_t dice_average(int count, int sides)
{
    return (int64_t{sides} + 1) * count / 2;
}
