#pragma once

#include "core/world/records.hpp"

// One tick in the life of each affect: it shortens and may weaken, and one that has run out ends with its skill's text.
void age_affects(character& ch);
void age_affects(object& obj);
