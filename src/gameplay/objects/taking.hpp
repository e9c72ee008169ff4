#pragma once

#include "core/world/records.hpp"

// True, with the reason told, for what is fixed, too much to carry or somebody else's corpse.
bool refuse_to_lift(character& ch, const object& obj);
// For an object that leaves the container: the decay that the donation pit started stops.
void end_shelf_life(object& obj, const object& container);

void pick_up_object(character& ch, object& obj, object* container);
bool may_loot_corpse(const character& ch, const object& corpse);

void do_drop(character& ch, std::string_view argument);
void do_get(character& ch, std::string_view argument);
void do_give(character& ch, std::string_view argument);
void do_put(character& ch, std::string_view argument);
