#pragma once

#include "core/world/skills.hpp"

// Each lifts the other from an object that carries it, instead of taking hold itself.
void bless_object(int level, character& ch, object& obj);
void curse_object(int level, character& ch, object& obj);

spell_function spell_enchant_armor;
spell_function spell_enchant_weapon;
spell_function spell_fireproof;
spell_function spell_recharge;
spell_function spell_remove_curse;
