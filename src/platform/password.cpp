#include "platform/password.hpp"

#include <algorithm>
#include <crypt.h>
#include <memory>

namespace platform {
namespace {

std::optional<std::string> hash_with(std::string_view typed, const std::string& setting)
{
    const auto work_area = std::make_unique<crypt_data>();
    const char* hash = ::crypt_rn(std::string{typed}.c_str(), setting.c_str(), work_area.get(), sizeof(crypt_data));
    if (!hash)
        return std::nullopt;
    return hash;
}

} // namespace

std::optional<std::string> hash_password(std::string_view typed)
{
    // Without a method and random bytes, the library takes its default and a salt from the operating system.
    char setting[CRYPT_GENSALT_OUTPUT_SIZE];
    if (!::crypt_gensalt_rn(nullptr, 0, nullptr, 0, setting, sizeof setting))
        return std::nullopt;
    return hash_with(typed, setting);
}

bool password_matches(std::string_view typed, std::string_view stored)
{
    if (!is_password_hash(stored))
        return typed == stored;
    return hash_with(typed, std::string{stored}) == stored;
}

// The form is "$method$...$salt$digest". It is judged by its shape alone, so that a hash by a method which this system
// lacks matches nothing, instead of serving as its own password.
bool is_password_hash(std::string_view stored)
{
    constexpr std::size_t SHORTEST_DIGEST = 22;
    return stored.starts_with('$') && std::ranges::count(stored, '$') >= 3 && stored.find(' ') == stored.npos &&
           stored.size() - stored.rfind('$') > SHORTEST_DIGEST;
}

} // namespace platform
