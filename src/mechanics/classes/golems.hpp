#pragma once

#include "core/world/records.hpp"

bool golem_component_drop(character& victim, room_index& room);

void do_create_golem(character& ch, std::string_view argument);
