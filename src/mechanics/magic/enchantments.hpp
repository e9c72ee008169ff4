#pragma once

#include "core/world/skills.hpp"

spell_function spell_enchant_armor;
spell_function spell_enchant_weapon;
spell_function spell_fireproof;
spell_function spell_recharge;
spell_function spell_remove_curse;
