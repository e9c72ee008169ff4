#pragma once

#include "core/world/records.hpp"

void finish_kill(character& killer, character& victim);
void death_cry(character& ch);
