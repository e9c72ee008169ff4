#pragma once

#include "scripting/program_owner.hpp"

// What programs ask about their surroundings. An owner without a room finds nobody and nothing.

enum class head_count { everyone, players, mobiles, clones, group };

// A mobile counts those it sees, without itself. Only a mobile has clones or a group.
int count_people_room(prog_owner owner, head_count kind);

// How many mobiles or objects of its own prototype come before it in its room; 0 for a carried object.
int get_order(prog_owner owner);

bool get_mob_vnum_room(prog_owner owner, int vnum);
bool get_obj_vnum_room(prog_owner owner, int vnum);

// For a mobile, one of the players that it sees; for an object or a room, any occupant.
character* get_random_char(prog_owner owner);

constexpr int ANY_ITEM = -1;
// The vnum, the item type or both may be ANY_ITEM.
bool carries_item(const character& ch, int vnum, int item_type, bool worn_only);

int64_t health_percent(const character& ch);
