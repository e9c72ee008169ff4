#pragma once

#include "core/world/records.hpp"

// What the caster typed after the spell's name.
inline std::string cast_target_text;

// Without mana, words or lag.
void obj_cast_spell(int sn, int level, character& ch, character* victim, object* obj);
void utter_spell(character& ch, int sn);

void do_cast(character& ch, std::string_view argument);
