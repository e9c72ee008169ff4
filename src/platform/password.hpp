#pragma once

#include <optional>
#include <string>
#include <string_view>

// Hashing is slow on purpose: each of the first two takes some tens of milliseconds.
namespace platform {

// One token without blanks or tildes, by the system's default method and with a fresh salt. Empty on failure.
std::optional<std::string> hash_password(std::string_view typed);

// A stored value that is no hash is an old clear-text password, and matches only itself.
bool password_matches(std::string_view typed, std::string_view stored);

bool is_password_hash(std::string_view stored);

} // namespace platform
