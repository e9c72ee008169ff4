#pragma once

#include "core/world/records.hpp"

// A new mobile on char_list, or object on object_list, that is in no place yet. The prototype may be the result of a
// failed lookup: that is logged and gives null, and the caller then makes nothing and charges nothing.
character* spawn_mobile(mob_index* prototype);
object* create_object(obj_index* prototype, int level);

// The clone is a fresh instance of the parent's prototype.
void duplicate_mobile(const character& parent, character& clone);
void duplicate_object(const object& parent, object& clone);
