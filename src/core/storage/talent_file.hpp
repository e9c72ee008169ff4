#pragma once

#include "core/storage/record_lines.hpp"

// A player's talent levels have a file of their own.
void write_skill_file(const character& ch, record_writer& out);
void fread_skills(character& ch, text_reader& file);
