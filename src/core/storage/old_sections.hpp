#pragma once

#include "core/storage/text_reader.hpp"

// The oldest form of prototypes gives little more than a level, or not even that; their figures are worked out here.

void load_mobiles_old(text_reader& file);
void load_objects_old(text_reader& file);

// An old object takes its level from whoever the resets give it to, so this runs after all files are read.
void convert_objects();
