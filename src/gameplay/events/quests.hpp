#pragma once

#include "core/world/records.hpp"

// What `quest_mob` holds once the target is dead.
constexpr int QUEST_TARGET_KILLED = -1;

void quest_tick();

// Members of a guild that is in debt get nothing.
void award_quest_points(character& ch, int points);

void do_quest(character& ch, std::string_view argument);
