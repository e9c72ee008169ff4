#pragma once

#include "core/storage/paths.hpp"
#include "core/world/records.hpp"

// The five boards: their notes in memory and on disk, and who has read what.

struct spool {
    std::string_view name;
    game_path file;
    int64_t pcdata::*last_read;
    std::string_view nothing_to_list;
    int writer_trust = 0;
    int64_t max_age = 0; // seconds; older notes are not loaded. 0 keeps them for good.

    list<note> notes{};           // oldest first
    bool file_unreadable = false; // it may hold notes that memory lacks, so it is never rewritten
};

spool& spool_of(int type);

// A damaged file ends the process: the next rewrite would lose whatever follows the damage.
void load_note_files();

// A board changes only once its file has: false, with the board as it was, when the file could not be written.
bool append_note(note& item);
// Takes the character off the recipients. The note goes when nobody is left, the character wrote it, or for everybody.
bool note_remove(const character& ch, note& item, bool for_everybody);

bool is_note_to(const character& ch, const note& item);
// False only of a note that the character has yet to read.
bool note_is_hidden(const character& ch, const note& item);
int count_unread(const character& ch, const spool& board);
void mark_note_read(character& ch, const note& item);
