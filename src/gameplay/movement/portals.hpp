#pragma once

#include "core/world/records.hpp"

room_index* random_room(character& ch);

void do_enter(character& ch, std::string_view argument);
