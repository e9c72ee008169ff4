/*
 * Answers what programs ask about the people and things around their owner. The room queries start
 * from owner_room and give zero, false or null without a room, while get_order uses the record's
 * own in_room. Sight matters only to the head count and the random choice; the vnum searches
 * ignore it.
 */
#include "scripting/room_queries.hpp"

#include "core/core.hpp"
#include "gameplay/talk/groups.hpp"

namespace {

bool is_clone(const character& ch, const character* original)
{
    return original && ch.mob_index && ch.mob_index == original->mob_index;
}

// The counter is null for an object or room, which makes clones and group come out as 0.
bool is_counted(const character& ch, head_count kind, const character* counter)
{
    switch (kind) {
    case head_count::everyone:
        return true;
    case head_count::players:
        return is_player(ch);
    case head_count::mobiles:
        return is_npc(ch);
    case head_count::clones:
        return is_clone(ch, counter);
    case head_count::group:
        return counter && in_same_group(counter, &ch);
    }
    return false;
}

template <class T>
int count_before(const list<T, in_place>& records, const T& record, auto&& is_alike)
{
    int count = 0;
    // Walks backwards from the record to the head of the list, so the third of its kind gets 2 and
    // the first gets 0.
    for (const T* earlier = &record; (earlier = records.before(*earlier));)
        count += is_alike(*earlier) ? 1 : 0;
    return count;
}

} // namespace

int count_people_room(prog_owner owner, head_count kind)
{
    const room_index* room = owner_room(owner);
    if (!room)
        return 0;
    return room->characters.count_if([&](const character& ch) {
        return &ch != owner.mob && is_counted(ch, kind, owner.mob) && owner_sees(owner, ch);
    });
}

int get_order(prog_owner owner)
{
    if (const character* mob = owner.mob; mob && mob->in_room)
        return count_before(mob->in_room->characters, *mob, [&](const character& ch) { return is_clone(ch, mob); });
    if (const object* obj = owner.obj; obj && obj->in_room)
        return count_before(obj->in_room->contents, *obj,
                            [&](const object& other) { return other.obj_index == obj->obj_index; });
    return 0;
}

bool get_mob_vnum_room(prog_owner owner, int vnum)
{
    const room_index* room = owner_room(owner);
    return room && room->characters.find_if([&](const character& ch) { return is_npc(ch) && vnum_of(ch) == vnum; });
}

bool get_obj_vnum_room(prog_owner owner, int vnum)
{
    const room_index* room = owner_room(owner);
    return room && room->contents.find_if([&](const object& obj) { return obj.obj_index->vnum == vnum; });
}

character* get_random_char(prog_owner owner)
{
    const room_index* room = owner_room(owner);
    if (!room)
        return nullptr;

    character* chosen = nullptr;
    int highest_draw = 0;
    for (character& ch : room->characters) {
        if (owner.mob && (&ch == owner.mob || is_npc(ch) || !owner_sees(owner, ch)))
            continue;
        // Everyone eligible draws a number and the highest wins. A tie stays with the earlier one:
        // draws of 40, 85 and 85 choose the second.
        if (const int draw = random_percent(); draw > highest_draw) {
            highest_draw = draw;
            chosen = &ch;
        }
    }
    return chosen;
}

bool carries_item(const character& ch, int vnum, int item_type, bool worn_only)
{
    // One and the same object must meet all the conditions. With ANY_ITEM twice and worn_only
    // false, anything carried will do.
    return ch.carrying.find_if([&](const object& obj) {
        return (vnum == ANY_ITEM || obj.obj_index->vnum == vnum) &&
               (item_type == ANY_ITEM || obj.obj_index->item_type == item_type) && (!worn_only || is_worn(obj));
    });
}

int64_t health_percent(const character& ch)
{
    // Widened before multiplying, so that large hp cannot overflow, and divided by at least 1. 50
    // of 60 gives 83, as the fraction is cut off; negative hp gives a negative or zero percentage.
    return int64_t{ch.hp} * 100 / std::max(ch.max_hp, 1);
}
