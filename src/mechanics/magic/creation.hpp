/*
 * Declares the creation spells' handlers, all with the common spell_function signature.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_continual_light;
spell_function spell_create_food;
spell_function spell_create_rose;
spell_function spell_create_spring;
spell_function spell_create_water;
spell_function spell_floating_disc;
