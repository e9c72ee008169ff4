#pragma once

#include "core/world/records.hpp"

#include <set>
#include <vector>

// Which area a number belongs to, and which areas have to be saved. Areas are never deleted.

// Null for none.
area* area_by_number(int number);
area* area_of_vnum(int vnum);

// Those with a room or mobile of that guild.
std::set<area*> areas_naming_guild(int number);

// At most one area has an end of its range in there.
bool vnum_range_clear(int lower, int upper);

// No other area, listed file or file in the area folder has that name.
bool file_name_is_free(std::string_view file_name, const area& region);

// Sets AREA_CHANGED.
void mark_changed(area& region);

// One area's file has begun, or ceased, to name a record of the other, so that writing only one of the two could leave
// a world that does not boot. Tying marks neither, and an area is never tied to itself.
void tie_areas(area& region, area& partner);

// Both mark the area. A deleted record stays in its area's file until that is written. An area that takes over the vnum
// before then is tied to the old one, or both files could hold it.
void note_vnum_vacated(area& region, int vnum);
void note_vnum_taken(area& region, int vnum);

// The area itself first, then every changed area that is tied to it, directly or through other changed ones.
std::vector<area*> areas_to_save_with(area& region);

// Its file is up to date, so its ties to other such areas end. AREA_CHANGED is left to the caller.
void note_area_written(area& region);

void do_alist(character& ch, std::string_view argument);
