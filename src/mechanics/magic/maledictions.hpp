/*
 * Declares handlers for spells laid on a victim, from blindness to weaken; spell_function is a
 * function type, so each line is a whole prototype.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_blindness;
spell_function spell_calm;
spell_function spell_change_sex;
spell_function spell_charm_person;
spell_function spell_curse;
spell_function spell_faerie_fire;
spell_function spell_faerie_fog;
spell_function spell_plague;
spell_function spell_poison;
spell_function spell_sleep;
spell_function spell_slow;
spell_function spell_weaken;
