#pragma once

#include <cstdint>

namespace platform {

// Since 1970. It can jump, so it measures nothing.
std::int64_t calendar_seconds();

// From an arbitrary start, and never set.
std::int64_t monotonic_milliseconds();

// Until the monotonic clock shows that time, or a signal arrives.
void sleep_until(std::int64_t milliseconds);

} // namespace platform
