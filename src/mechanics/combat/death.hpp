#pragma once

#include "core/world/records.hpp"

// A death by damage, with all that follows from it: experience, records, the corpse and the looting. A duellist or war
// fighter is only defeated.
void die_of_wounds(character& killer, character& victim);

// A death without experience or records. A duellist or war fighter is only defeated.
void kill_outright(character& killer, character& victim);

// The end of a life: the cry, the corpse, and then the extraction of a mobile or a player's return to life.
void finish_kill(character& killer, character& victim);

// Its death is being dealt with. Scripts run meanwhile, and a death program even stands its mobile up.
bool is_dying(const character& ch);
