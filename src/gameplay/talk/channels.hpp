#pragma once

#include "core/world/records.hpp"

// Flips one bit of the comm word and gives the answer for its new state.
void toggle_comm_flag(character& ch, comm_flag bit, std::string_view now_set, std::string_view now_clear);

void do_channels(character& ch, std::string_view argument);
void do_clan(character& ch, std::string_view argument);
void do_gossip(character& ch, std::string_view argument);
void do_grats(character& ch, std::string_view argument);
void do_immtalk(character& ch, std::string_view argument);
void do_music(character& ch, std::string_view argument);
void do_question(character& ch, std::string_view argument);
void do_quote(character& ch, std::string_view argument);
