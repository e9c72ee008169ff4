#pragma once

#include <algorithm>
#include <climits>
#include <cstdint>
#include <iterator>

using std::int64_t;

// The nearest int to a sum or product that was made in 64 bits.
constexpr int saturate(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, INT_MIN, INT_MAX));
}

constexpr void add_saturating(int& total, int64_t amount)
{
    total = saturate(total + amount);
}

constexpr bool is_between(int64_t value, int64_t low, int64_t high)
{
    return low <= value && value <= high;
}

constexpr bool has_row(const auto& table, int64_t row)
{
    return row >= 0 && row < std::ssize(table);
}

// A table's row for a stored number, or the fallback row when the number is out of range.
constexpr auto& row_of(auto& table, int row, int fallback = 0)
{
    return table[has_row(table, row) ? row : fallback];
}

constexpr int interpolate_by_level(int level, int at_level_0, int at_level_32)
{
    return saturate(at_level_0 + (int64_t{at_level_32} - at_level_0) * level / 32);
}
