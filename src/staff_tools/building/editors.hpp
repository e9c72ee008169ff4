#pragma once

#include "core/world/records.hpp"

#include <span>

// While a connection has an editor open, its lines come here first. One dispatcher serves all nine editors: it tests
// the builder's rights, looks the word up in the editor's table, and marks what a sub-command reports as changed.

// A sub-command gets the rest of its line, without tildes, and answers whether it changed anything. The area of the
// record that is open afterwards is then marked; any other area that it changes it must mark itself. It may count on
// a connection. Headers declare them with this type: `olc_handler redit_create;`.
using olc_handler = bool(character& ch, std::string_view argument);

struct olc_command_entry {
    std::string_view name;
    olc_handler* handler;
};

// The first row that a word abbreviates wins, so the order matters.
using olc_command_table = std::span<const olc_command_entry>;

// False when the connection has no editor open.
bool dispatch_editor(descriptor& d);

// A player with a connection. The commands that open an editor do nothing for anyone else.
bool can_use_editors(const character& ch);
bool may_build(const character& ch, const area& region);
// The highest security, which it takes to make areas and guilds and to edit helps. Never true of a mobile.
bool has_top_security(const character& ch);

// Where the name stands in an area's builders as a whole word, case counting; npos when it does not.
std::size_t find_builder(std::string_view builders, std::string_view name);

void open_editor(character& ch, edit_mode mode, void* record);
void leave_editor(character& ch);

// The record open in the editor. The room editor has none: it works on the room that the builder stands in.
template <class Record>
Record& edited(const character& ch)
{
    return *static_cast<Record*>(ch.desc->olc_edit);
}

// Call one of these before a record is deleted, and before a room's occupants are moved out. They close every editor
// open on the record and every line editor open on a text that goes with it, and tell those builders why.
void close_editors_on(const room_index& room);
void close_editors_on(const obj_index& prototype);
void close_editors_on(const mob_index& prototype);
void close_editors_on(const room_exit& exit);
void close_editors_on(const extra_desc& extra);
void close_editors_on(const help_entry& help);

// "commands"
olc_handler list_olc_commands;
void print_keyword_columns(const character& ch, olc_command_table table);
