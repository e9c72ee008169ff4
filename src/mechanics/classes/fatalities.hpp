#pragma once

#include "core/world/records.hpp"

// Tells of one of the sensei's ways to finish an opponent. False when the telling has been the end of either.
bool narrate_fatality(character& ch, character& victim);
