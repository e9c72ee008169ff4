/*
 * Commands that talk on the channels or list their settings; a talking command given no text flips
 * its channel's switch instead.
 */
#pragma once

#include "core/world/records.hpp"

void do_channels(character& ch, std::string_view argument);
void do_clan(character& ch, std::string_view argument);
void do_gossip(character& ch, std::string_view argument);
void do_grats(character& ch, std::string_view argument);
void do_immtalk(character& ch, std::string_view argument);
void do_music(character& ch, std::string_view argument);
void do_question(character& ch, std::string_view argument);
void do_quote(character& ch, std::string_view argument);
