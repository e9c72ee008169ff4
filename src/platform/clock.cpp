/*
 * Reads the system's clocks and sleeps until a deadline on the monotonic one.
 */
#include "platform/clock.hpp"

#include <time.h>

namespace platform {
namespace {

constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;
constexpr std::int64_t NANOSECONDS_PER_MILLISECOND = 1'000'000;

} // namespace

std::int64_t calendar_seconds()
{
    return ::time(nullptr);
}

std::int64_t monotonic_milliseconds()
{
    timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // Drops the part millisecond: 2 s and 1,999,999 ns give 2001.
    return now.tv_sec * MILLISECONDS_PER_SECOND + now.tv_nsec / NANOSECONDS_PER_MILLISECOND;
}

void sleep_until(std::int64_t milliseconds)
{
    // An absolute time, so a deadline already past returns at once; 2001 becomes 2 s and 1,000,000
    // ns.
    const timespec until{.tv_sec = milliseconds / MILLISECONDS_PER_SECOND,
                         .tv_nsec = milliseconds % MILLISECONDS_PER_SECOND * NANOSECONDS_PER_MILLISECOND};
    ::clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr);
}

} // namespace platform
