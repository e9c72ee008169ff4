#pragma once

#include "core/world/records.hpp"

void quest_tick();
void award_quest_points(character& ch, int points);

void do_quest(character& ch, std::string_view argument);
