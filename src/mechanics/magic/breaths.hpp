/*
 * Declares the breath spells as functions of the shared type spell_function.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_acid_breath;
spell_function spell_fire_breath;
spell_function spell_frost_breath;
spell_function spell_gas_breath;
spell_function spell_lightning_breath;
