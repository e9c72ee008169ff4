/*
 * Declares the jukebox's loader, its periodic tick and the play command.
 */
#pragma once

#include "core/world/records.hpp"

void load_music();
void music_tick();

void do_play(character& ch, std::string_view argument);
