#pragma once

#include "core/world/records.hpp"

void one_hit(character& ch, character& victim, int damage_type, bool second_weapon);
