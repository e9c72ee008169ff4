/*
 * Declares the spells that tell a caster about objects, characters and surroundings.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_detect_poison;
spell_function spell_discern_weakness;
spell_function spell_farsight;
spell_function spell_identify;
spell_function spell_know_alignment;
spell_function spell_locate_object;
