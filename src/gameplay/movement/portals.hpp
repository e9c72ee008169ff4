#pragma once

#include "core/world/records.hpp"

// Any room that the character may fairly be sent to; its own when there is none.
room_index* random_room(character& ch);

void do_enter(character& ch, std::string_view argument);
