/*
 * Declares spells by the function type spell_function, so a change to that type reaches them all.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_elemental_shield;
spell_function spell_giga_blast;
spell_function spell_hold_person;
spell_function spell_mind_blast;
spell_function spell_mind_crush;
spell_function spell_mind_thrust;
spell_function spell_repulsar;
spell_function spell_supernova;
spell_function spell_vise_grip;
