#pragma once

#include "core/world/records.hpp"

// One violence round for everyone who fights.
void fight_update();

// All the attacks of one character in one round. Either party may be dead afterwards.
void attack_round(character& ch, character& victim, int damage_type);

// One main-hand blow, and with luck one with the second weapon.
void offhand_hit(character& ch, character& victim, int damage_type);

// The answer to an offensive spell: a round against the attacker. Nothing when the victim is the attacker, is
// already fighting, or is not in the attacker's room.
void strike_back(character& victim, character& attacker);

bool can_use_skill(const character& ch, std::string_view skill_name);
