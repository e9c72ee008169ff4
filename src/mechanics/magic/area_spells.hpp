/*
 * Declares the area spells as functions of the shared type spell_function.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_call_lightning;
spell_function spell_chain_lightning;
spell_function spell_earthquake;
spell_function spell_holy_word;
