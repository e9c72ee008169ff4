/*
 * Declares the two spells that strip affects from a character.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_cancellation;
spell_function spell_dispel_magic;
