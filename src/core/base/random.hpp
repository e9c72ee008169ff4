#pragma once

#include <cstdint>
#include <iterator>

void random_init(std::int64_t seed);

// 0 to 2^24 - 1.
int random_next();

// Both ends included; `low` when the range is empty.
int random_range(int low, int high);

// 1 to 100.
int random_percent();

int random_direction();

// 0 to 2^width - 1.
int random_bits(int width);

// One less, the same (half of the time) or one more; never below 1.
int fuzz_number(int number);

int roll_dice(int count, int sides);

const auto& random_row(const auto& table)
{
    return std::data(table)[random_range(0, static_cast<int>(std::size(table)) - 1)];
}
