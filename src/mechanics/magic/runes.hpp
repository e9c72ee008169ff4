/*
 * Declares the two handlers that etch runes on items.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_rune_of_warding;
spell_function spell_runic_scribing;
