#pragma once

#include "core/world/records.hpp"

// A new mobile on char_list, or object on object_list, that is in no place yet. The prototype may be the result of a
// failed lookup: that is logged and gives null, and the caller then makes nothing and charges nothing.
character* spawn_mobile(mob_index* prototype);
object* create_object(obj_index* prototype, int level);

// An instance of the prototype joins (+1) or leaves (-1) object_list: `active` and listening_object_count follow.
void count_instance(obj_index& prototype, int change);
// Whatever changes a prototype's trigger_flags tells this what they were before, so that its instances that are in the
// world are counted as listening as the flags now say.
void recount_listeners(const obj_index& prototype, flags<trigger_flag> before);
// Whether any object in the world has a program of that kind; true for a kind that listening_object_count leaves out.
bool objects_listen_for(trigger_flag kind);

// The same for mobiles on char_list, whose act programs are counted in acting_mobile_count.
void count_instance(mob_index& prototype, int change);
void recount_listeners(const mob_index& prototype, flags<trigger_flag> before);
bool mobiles_listen_for_act();

// The clone is a fresh instance of the parent's prototype.
void duplicate_mobile(const character& parent, character& clone);
void duplicate_object(const object& parent, object& clone);
