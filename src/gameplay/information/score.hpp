#pragma once

#include "core/world/records.hpp"

// Figures of the score sheet that staff reports show too.
int64_t hours_played(const character& ch);
int64_t pounds_carried(const character& ch); // coins included
int64_t armor_with_agility(const character& ch, int armor_type);

// A player's sheet, as staff read it.
void show_score_remotely(const character& ch, const character& reader);

void do_affects(character& ch, std::string_view argument);
void do_score(character& ch, std::string_view argument);
void do_time(character& ch, std::string_view argument);
void do_weather(character& ch, std::string_view argument);
void do_worth(character& ch, std::string_view argument);
