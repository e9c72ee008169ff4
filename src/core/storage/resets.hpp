#pragma once

#include "core/world/prototypes.hpp"

// A faulty reset is logged and passed over.
void reset_room(room_index* room);
void reset_area(area& region);

// The area update: resets the areas that are due, and runs the timed and random programs of rooms.
void age_areas();

// Appends it; nothing for no room.
void add_room_reset(room_index* room, reset& command);

// The records whose vnums lie in the area's range, in ascending order.
template <class Record>
void for_each_in_range(const vnum_table<Record>& table, const area& region, auto&& visit)
{
    for (int vnum = std::max(region.min_vnum, 0); vnum <= std::min(region.max_vnum, table.top()); ++vnum)
        if (Record* record = table.find(vnum))
            visit(*record);
}
