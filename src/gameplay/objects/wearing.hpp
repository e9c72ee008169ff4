#pragma once

#include "core/world/records.hpp"

// True when the location is free afterwards. Without `replace` nothing is taken off.
bool remove_from_slot(character& ch, int location, bool replace);
// True, with the character and the room told, for an object above its level.
bool refuse_if_too_inexperienced(character& ch, object& obj);
// Without `replace`, a taken location or an object that fits none is passed over silently.
void wear_obj(character& ch, object& obj, bool replace);

void do_remove(character& ch, std::string_view argument);
void do_wear(character& ch, std::string_view argument);
