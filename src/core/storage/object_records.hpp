#pragma once

#include "core/storage/record_lines.hpp"

#include <map>

// The "#O" sections of a player file: one for each object, a container's before those of its contents.

// While a file is read: the last object that was read at each depth of nesting.
using object_nest = std::map<int, object*>;

void write_obj_records(const content_list& objects, record_writer& out, int depth = 0);

// Starts after the section word. The object goes into its container, or else into the inventory. One that was worn has
// its place again, but its effects are not applied.
void fread_obj(character& ch, text_reader& file, object_nest& obj_nest);
