/*
 * Declares the healing and curing handlers; apart from mass healing, which works through the
 * caster's room, they act on the target's victim.
 */
#pragma once

#include "core/world/skills.hpp"

spell_function spell_cure_blindness;
spell_function spell_cure_critical;
spell_function spell_cure_disease;
spell_function spell_cure_light;
spell_function spell_cure_poison;
spell_function spell_cure_serious;
spell_function spell_erecover;
spell_function spell_heal;
spell_function spell_mass_healing;
spell_function spell_mrecover;
spell_function spell_precover;
spell_function spell_refresh;
