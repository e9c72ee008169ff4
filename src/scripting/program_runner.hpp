#pragma once

#include "core/world/records.hpp"

void resume_sleeping_progs();

// Those that the character runs or is the actor of.
void drop_sleeping_progs_of(character& ch);
