#pragma once

#include "core/base/prefetch.hpp"
#include "core/world/records.hpp"

// How objects and characters look to one viewer.

// Its marks, then its short description or else its line on the floor. Empty for an object without the latter.
std::string object_display_text(const object& obj, const character& viewer, bool short_form);
// Paged, and without what is worn.
void show_object_list(const content_list& objects, character& viewer, bool short_form, bool show_nothing);
// A line of an equipment list.
void show_worn_object(const object& obj, const character& viewer);

// Asks for what show_object_list and show_room_occupants read of the room's objects and occupants, so that it has come
// in by the time they read it. Their walks read several lines of each record, each read waiting for the one before;
// this one only follows the links and asks for the rest, so that those lines come in together while it goes on.
// Inlined, as it only asks for memory.
[[gnu::always_inline]] inline void read_ahead_room(const room_index& room)
{
    for (const object& obj : room.contents)
        prefetch_fields(obj.obj_index, obj.description, obj.extra_flags, obj.value, *obj.description.view().data());
    for (const character& occupant : room.characters) {
        prefetch_fields(occupant.act, occupant.fighting, occupant.long_descr, occupant.invis_level, occupant.position,
                        occupant.alignment, occupant.affected_by, occupant.start_pos,
                        *occupant.long_descr.view().data());
    }
}

void show_room_occupants(const occupant_list& occupants, const character& viewer);
void show_char_closely(character& victim, character& viewer);
