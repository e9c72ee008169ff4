#pragma once

#include "core/storage/text_reader.hpp"

// The form in which a record is its fields in a fixed order, and then optional lines that each begin with a letter.

void read_area_section(text_reader& file);
void load_mobiles(text_reader& file);
void load_objects(text_reader& file);
void load_rooms(text_reader& file);
