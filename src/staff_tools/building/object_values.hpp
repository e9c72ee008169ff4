#pragma once

#include "core/world/records.hpp"

// The five values of an object prototype, as the object editor sets and shows them.

// For a value that the item type does not use, the builder is shown the type's help and the answer is false.
bool set_obj_value(character& ch, obj_index& obj, int which, std::string_view argument);

void show_obj_values(const character& ch, const obj_index& obj);
