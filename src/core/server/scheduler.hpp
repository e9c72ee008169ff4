/*
 * Declares pulse_update, which takes and returns nothing, so it can work only through shared
 * state.
 */
#pragma once

#include "core/world/records.hpp"

void pulse_update();
