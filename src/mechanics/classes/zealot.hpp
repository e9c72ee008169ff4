/*
 * Declares the smite command and the spells defined in zealot.cpp.
 */
#pragma once

#include "core/world/skills.hpp"

void do_smite(character& ch, std::string_view argument);

spell_function spell_divine_right;
spell_function spell_fanatics_flame;
spell_function spell_greater_healing;
spell_function spell_heavenly_justice;
spell_function spell_holy_armor;
spell_function spell_judgement;
