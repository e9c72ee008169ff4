// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "mechanics/specials/specials.hpp"

[[gnu::weak]] std::string_view special_name(spec_fun special)
{
    return {};
}
[[gnu::weak]] std::vector<std::string_view> special_names()
{
    return {};
}
[[gnu::weak]] bool spec_questmaster(character& mob)
{
    return {};
}
[[gnu::weak]] bool spec_exp_changer(character& mob)
{
    return {};
}
[[gnu::weak]] spec_fun special_by_name(std::string_view name)
{
    return [](character&) { return false; };
}
