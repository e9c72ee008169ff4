/*
 * Commands for wielding a second weapon, drawing and dislodging arrows, and using sheaths.
 */
#pragma once

#include "core/world/records.hpp"

void do_dislodge(character& ch, std::string_view argument);
void do_draw(character& ch, std::string_view argument);
void do_pull(character& ch, std::string_view argument);
void do_second(character& ch, std::string_view argument);
void do_sheath(character& ch, std::string_view argument);
