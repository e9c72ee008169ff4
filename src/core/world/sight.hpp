#pragma once

#include "core/base/prefetch.hpp"
#include "core/world/records.hpp"

// Against a sneaking victim this draws a random number, so two calls can disagree.
bool sees_char(const character& viewer, const character& victim);
bool sees_obj(const character& viewer, const object& obj);

// Asks for what sight reads of the viewer and of its room's light, for a search that is about to begin. Inlined, as it
// only asks for memory.
[[gnu::always_inline]] inline void read_ahead_sight(const character& viewer)
{
    prefetch_fields(viewer.act, viewer.affected_by);
    if (const room_index* room = viewer.in_room)
        prefetch_fields(room->light, room->room_flags, room->sector_type);
}

// The victim's display name, or "someone".
std::string_view name_seen_by(const character& victim, const character& viewer);

// Appends a line for each occupant that the viewer sees, and answers how many.
int list_visible_chars(const character& viewer, const room_index& room, std::string& out);

bool room_is_unlit(const room_index& room);
bool owns_room(const character& ch, const room_index& room);
// It takes no further visitor.
bool is_private_room(const room_index& room);
bool can_access_room(const character& ch, const room_index& room);
