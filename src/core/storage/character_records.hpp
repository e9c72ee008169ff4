#pragma once

#include "core/storage/record_lines.hpp"

// The "#PLAYER" and "#PET" sections of a player file. Each reader starts after its section word.

// The last version without talent points, so that the next life is granted its own.
constexpr int REMORT_FILE_VERSION = 5;

void write_player_record(const character& ch, record_writer& out);
// Only what a character takes along into its next life.
void write_remort_record(const character& ch, record_writer& out);
void fread_char(character& ch, text_reader& file);

void write_pet_record(const character& pet, record_writer& out);
// The pet is on char_list, but in no room yet.
void fread_pet(character& owner, text_reader& file);
