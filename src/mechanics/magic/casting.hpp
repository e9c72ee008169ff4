#pragma once

#include "core/world/skills.hpp"

// What the caster typed after the spell's name.
inline std::string cast_target_text;

// The way into a row's spell handler. Handlers trust that the caster is in a room, that the target is of a kind their
// row admits and that the level is small enough to multiply; a cast without such a caster or target comes to nothing.
void release_spell(int sn, int level, character& ch, spell_target target);

// Without mana, words or lag.
void obj_cast_spell(int sn, int level, character& ch, character* victim, object* obj);
void utter_spell(character& ch, int sn);

// The steps that casting a spell and executing a form have in common.

// A mobile knows every row.
bool knows_skill_row(const character& ch, int sn);
int mana_cost(const character& ch, int sn);
int casting_level(const character& ch);
// Takes the mana: all of it, or half when concentration is lost, which is told and answers false.
bool concentrate(character& ch, int sn, int cost);
// The row is an attack, and its victim is neither the attacker nor the attacker's follower.
bool provokes_victim(int sn, const character& ch, spell_target target);

void do_cast(character& ch, std::string_view argument);
