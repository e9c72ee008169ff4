#pragma once

#include "core/storage/text_reader.hpp"

// The sections that hold neither prototypes nor rooms. Each has only one form.

void load_resets(text_reader& file);
void load_shops(text_reader& file);
void load_specials(text_reader& file);
void load_helps(text_reader& file);
void load_socials(text_reader& file);
void load_mobprogs(text_reader& file);
void load_objprogs(text_reader& file);
void load_roomprogs(text_reader& file);
