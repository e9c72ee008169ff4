/*
 * Defines five updates as weak empty bodies, which strong definitions replace at link time.
 */
#include "core/server/updates.hpp"

[[gnu::weak]] void weather_update() {}
[[gnu::weak]] void character_tick() {}
[[gnu::weak]] void object_tick() {}
[[gnu::weak]] void mobile_activity() {}
[[gnu::weak]] void aggression_check() {}
