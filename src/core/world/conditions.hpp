/*
 * Declares the call that shifts one of a character's condition counters.
 */
#pragma once

#include "core/world/records.hpp"

void adjust_condition(character& ch, int condition, int change);
