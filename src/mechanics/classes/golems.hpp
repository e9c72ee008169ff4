#pragma once

#include "core/world/records.hpp"

// Now and then a death leaves a golem part on the floor. True when it did.
bool golem_component_drop(character& victim, room_index& room);

void do_create_golem(character& ch, std::string_view argument);
