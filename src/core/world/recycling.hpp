#pragma once

#include "core/world/records.hpp"

// Constructors and recyclers. A recycler takes what the record owns with it and closes any line editor that is open on
// one of its texts, but does not unlink the record: its caller does that first. Recycling twice is harmless.

character& alloc_char();
// Also for a loaded character that never entered the world: no room is touched, and its pet goes with it.
void recycle_char(character& ch);
pcdata& alloc_pcdata();
void recycle_pcdata(pcdata& data);
creation_choices& alloc_creation_choices();
void recycle_creation_choices(creation_choices& choices);
int64_t new_player_id();
int64_t new_mob_id();

object& alloc_object();
void recycle_object(object& obj);
affect& alloc_affect(const affect& values = {});
void recycle_affect(affect& aff);
extra_desc& alloc_extra_desc();
void recycle_extra_desc(extra_desc& extra);
key_node& alloc_key_node();
void discard_key_node(key_node& node);

// These six raise their counter of state.hpp.
obj_index& alloc_obj_index();
mob_index& alloc_mob_index();
room_index& alloc_room_index();
room_exit& alloc_exit();
reset& alloc_reset();
shop& alloc_shop();
void recycle_obj_index(obj_index& prototype);
void recycle_mob_index(mob_index& prototype); // takes its shop off shop_list
void recycle_room_index(room_index& room);
void recycle_exit(room_exit& exit);
void recycle_reset(reset& command);
void recycle_shop(shop& trade);

// Numbered, and with the defaults of an area made online.
area& alloc_area();

prog_code& alloc_prog_code();
prog_entry& alloc_prog_entry();
void recycle_prog_entry(prog_entry& binding);

help_area& alloc_help_area();
help_entry& alloc_help_entry();
void recycle_help_entry(help_entry& help);
note& alloc_note();
void recycle_note(note& item);
descriptor& alloc_descriptor();
void recycle_descriptor(descriptor& d);

// Empties a list into a recycler: recycle_all(obj.affects, recycle_affect).
template <class T, class Tag>
void recycle_all(list<T, Tag>& records, void (*recycle)(T&))
{
    while (T* record = records.pop_front())
        recycle(*record);
}
