#pragma once

#include "core/world/records.hpp"

void fight_update();
void attack_round(character& ch, character& victim, int damage_type);
bool can_use_skill(const character& ch, std::string_view skill_name);
