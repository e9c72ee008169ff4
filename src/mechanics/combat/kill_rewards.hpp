#pragma once

#include "core/world/records.hpp"

// Experience and talent points for the players of the killer's group who are present, and the killer's quest.
void group_gain(character& killer, character& victim);
