/*
 * Declares how players gain experience, level rewards and rank titles.
 */
#pragma once

#include "core/world/records.hpp"

void add_experience(character& ch, int gain);
void apply_level_gains(character& ch, bool silent);
void apply_autotitle(character& ch);
