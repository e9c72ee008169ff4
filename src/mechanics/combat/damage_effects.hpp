/*
 * Declares one entry point per element; the target may be an object, a victim or a room.
 */
#pragma once

#include "core/world/skills.hpp"

void acid_damage_effect(spell_target target, int level, int amount);
void cold_damage_effect(spell_target target, int level, int amount);
void fire_damage_effect(spell_target target, int level, int amount);
void poison_damage_effect(spell_target target, int level, int amount);
void shock_damage_effect(spell_target target, int level, int amount);
