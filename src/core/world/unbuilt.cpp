// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "core/world/conditions.hpp"
#include "core/world/instances.hpp"

[[gnu::weak]] void adjust_condition(character& ch, int condition, int change) {}
[[gnu::weak]] character* spawn_mobile(mob_index* prototype)
{
    return {};
}
[[gnu::weak]] object* create_object(obj_index* prototype, int level)
{
    return {};
}
[[gnu::weak]] void duplicate_mobile(const character& parent, character& clone) {}
[[gnu::weak]] void duplicate_object(const object& parent, object& clone) {}
