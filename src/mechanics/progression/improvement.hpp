/*
 * Declares the roll that may improve a skill after use.
 */
#pragma once

#include "core/world/records.hpp"

void improve_skill(character& ch, int sn, bool success, int multiplier);
