#pragma once

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <time.h>
#include <vector>

// All times in the bench are milliseconds.
constexpr double SECOND = 1000;
constexpr double PULSE = 250;

inline double read_clock(clockid_t clock)
{
    timespec time{};
    clock_gettime(clock, &time);
    return time.tv_sec * SECOND + time.tv_nsec / 1e6;
}

inline double now()
{
    return read_clock(CLOCK_MONOTONIC);
}

// A run that goes wrong has no figures worth giving. Its child processes end with it.
[[noreturn]] inline void give_up(const std::string& complaint)
{
    std::fprintf(stderr, "bench: %s\n", complaint.c_str());
    std::exit(1);
}

inline void require(bool holds, const std::string& complaint)
{
    if (!holds)
        give_up(complaint);
}

inline double percentile(std::vector<double> values, int percent)
{
    const auto place = values.begin() + (values.size() - 1) * percent / 100;
    std::ranges::nth_element(values, place);
    return *place;
}
