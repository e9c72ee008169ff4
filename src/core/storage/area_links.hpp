#pragma once

#include "core/storage/text_reader.hpp"

// What area files say by number is tied together once all of them are read, so their order matters little.

// Keeps the reader's place for a check of that vnum, so that its failure can still name the file and line.
void check_later(const text_reader& file, int vnum, void (*check)(int vnum));
void check_forward_references();

void fix_exits();
void fix_mobprogs();
void fix_objprogs();
void fix_roomprogs();
