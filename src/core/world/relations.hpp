#pragma once

#include "core/world/records.hpp"

// The only operations that change where a character or object is. They keep lists, room light, area player counts,
// carried totals and the effects of worn equipment in step.

// A character that is still logging in has `in_room` set from its file, but is not there yet.
inline room_index* occupied_room(const character& ch)
{
    return ch.in_room && ch.in_room->characters.contains(ch) ? ch.in_room : nullptr;
}

void char_from_room(character& ch);
// A null room is logged and means the temple.
void char_to_room(character& ch, room_index* room);
// Both of the above; also for a character that is in no room.
void relocate_char(character& ch, room_index* room);

void obj_into_char(object& obj, character& ch);
void obj_from_char(object& obj);
void obj_into_room(object& obj, room_index& room);
void obj_from_room(object& obj);
void obj_into_obj(object& obj, object& container);
void obj_from_obj(object& obj);
// Takes it from its room, carrier or container, if it has one.
void obj_from_anywhere(object& obj);
// From its carrier to the floor. It stays in the inventory, unworn, when the carrier is in no room.
void obj_to_floor(object& obj);

object* get_obj_at_wear_loc(const character& ch, int location);
int obj_armor_value(const object& obj, int location, int armor_type);
void equip_char(character& ch, object& obj, int location);
void unequip_char(character& ch, object& obj);
// Whether the affect is the copy of a worn object's spell affect that wearing it gave the wearer.
bool is_wearers_copy(const affect& aff, const affect& spell);

// Silently takes a worn object's effects off its wearer, and a carried object's weight off its carrier, for as long as
// it lives, so that the object's values, weight or affects (or its prototype's) can be changed meanwhile.
class object_change {
public:
    explicit object_change(object& obj);
    ~object_change();
    object_change(const object_change&) = delete;
    object_change& operator=(const object_change&) = delete;

private:
    object& obj_;
    int wear_loc_;
};

// An object's type decides whether it is on jukebox_list.
void set_item_type(object& obj, int type);

// Walks char_list as a whole walk of it would, but costs only the characters on `ch`'s own lists: the first after
// `after` (from the front when null) whose master or leader is `ch`. Those that enter char_list meanwhile come before
// `after`, so a walk never reaches them.
character* next_follower_or_member(const character& ch, const character* after);
// The same for object_list's jukeboxes.
object* next_jukebox(const object* after);

int count_obj_of_index(const obj_index* prototype, const content_list& objects);

// Both ignore what is already gone.
void extract_obj(object& obj);
// Without `pull` the character is a dead player, who loses its belongings and wakes in its temple.
void extract_char(character& ch, bool pull);

// Anything that can hurt, move or run a script can kill. A dead mobile is extracted but a dead player is revived on the
// spot, so neither `valid` nor position tells; this does.
class life_watch {
public:
    explicit life_watch(character& ch) : ch_(ch), life_(ch.life) {}

    // The character has died or left the world since the watch was made.
    bool ended() const { return !ch_ || ch_->life != life_; }

private:
    ref<character> ch_;
    int life_;
};

// Ends the watches on a character. extract_char does this itself; a death that extracts nobody must call it.
inline void end_life(character& ch)
{
    ++ch.life;
}
