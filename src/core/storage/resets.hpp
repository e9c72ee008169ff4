#pragma once

#include "core/world/records.hpp"

void reset_room(room_index* room);
void reset_area(area& region);
void age_areas();
void add_room_reset(room_index* room, reset& command);
