#pragma once

#include "core/world/records.hpp"

// Tells the attacker, the victim and the room of a hit, a miss or an immunity.
void dam_message(character& ch, character& victim, int amount, int damage_type, bool immune);
