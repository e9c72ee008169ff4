#pragma once

#include "core/world/skills.hpp"

spell_function spell_armor;
spell_function spell_bless;
spell_function spell_detect_evil;
spell_function spell_detect_good;
spell_function spell_detect_hidden;
spell_function spell_detect_invis;
spell_function spell_detect_magic;
spell_function spell_fireshield;
spell_function spell_fly;
spell_function spell_frenzy;
spell_function spell_giant_strength;
spell_function spell_haste;
spell_function spell_infravision;
spell_function spell_invisibility;
spell_function spell_mass_invis;
spell_function spell_minsc_power;
spell_function spell_pass_door;
spell_function spell_protection_evil;
spell_function spell_protection_good;
spell_function spell_sanctuary;
spell_function spell_shield;
spell_function spell_stone_skin;
