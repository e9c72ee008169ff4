#pragma once

#include "core/world/records.hpp"

void pick_up_object(character& ch, object& obj, object* container);
bool may_loot_corpse(const character& ch, const object& corpse);

void do_drop(character& ch, std::string_view argument);
void do_get(character& ch, std::string_view argument);
void do_give(character& ch, std::string_view argument);
void do_put(character& ch, std::string_view argument);
