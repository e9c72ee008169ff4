#pragma once

#include "core/world/records.hpp"

// One tick's recovery of hit points, mana and movement. Points above their maximum fall back to it.
void regenerate(character& ch);
