/*
 * Makes seven spell handlers known by name, so that code elsewhere can refer to them.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_dragonfury;
spell_function spell_elemental_wrath;
spell_function spell_exodus;
spell_function spell_mystic_sight;
spell_function spell_skeleton_dance;
spell_function spell_thermonuclear_blast;
spell_function spell_venom_lance;
