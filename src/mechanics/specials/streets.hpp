#pragma once

#include "core/world/records.hpp"

// The special behaviours of those who keep the peace of a town, and of those who break it.

bool spec_executioner(character& mob);
bool spec_guard(character& mob);
bool spec_nasty(character& mob);
bool spec_ogre_member(character& mob);
bool spec_patrolman(character& mob);
bool spec_thief(character& mob);
bool spec_troll_member(character& mob);
