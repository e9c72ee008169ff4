#pragma once

#include "core/storage/text_reader.hpp"

// The form that the editors write: a record is keys with their values, in any order.

void read_areadata_section(text_reader& file);
void load_mobiles_new(text_reader& file);
void load_objects_new(text_reader& file);
void load_rooms_new(text_reader& file);
