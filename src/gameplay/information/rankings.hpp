#pragma once

#include "core/world/records.hpp"

void add_sever_trophy(character& ch, const character& victim);
void add_fatality_trophy(character& ch, const character& victim);

// Every save changes the rankings, so their file is brought up to date beside the game: it follows the batches handed
// over before it, a tick's autosave among them, and the pass does not wait for the disk.
void write_statlist_beside_the_game_if_changed();
// The same once a pulse, unless the last write has not landed yet: the change then waits for a later pulse.
void write_statlist_once_a_pulse();
// The same, waiting for the disk: before the process ends or hands over to its successor.
void write_statlist_if_changed();

void do_mobdeaths(character& ch, std::string_view argument);
void do_mobkills(character& ch, std::string_view argument);
void do_showstats(character& ch, std::string_view argument);
void do_trophy(character& ch, std::string_view argument);
