#pragma once

#include "core/world/records.hpp"

// True, with the reason told, when the victim may not be attacked.
bool is_safe(character& ch, character& victim);
bool is_safe_from_spell(character& ch, character& victim, bool area_spell);
void check_killer(character& ch, character& victim);
