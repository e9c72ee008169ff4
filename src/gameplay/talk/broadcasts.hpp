/*
 * Announcements that go to players who have not switched them off, and the commands that flip two
 * of those switches.
 */
#pragma once

#include "core/world/records.hpp"

void info_channel(std::string_view text, const character& subject);
void auction_channel(std::string_view text);
void war_channel(std::string_view text);
void honor_circle_channel(std::string_view text);
void raid_channel(std::string_view text);

void do_noinfo(character& ch, std::string_view argument);
void do_nowar(character& ch, std::string_view argument);
