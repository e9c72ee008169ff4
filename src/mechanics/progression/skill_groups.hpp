#pragma once

#include "core/world/records.hpp"

int group_by_name(std::string_view name);
void learn_group(character& ch, int group);
void learn_skill_or_group(character& ch, std::string_view name, bool pay);

void do_gain(character& ch, std::string_view argument);
void do_groups(character& ch, std::string_view argument);
void do_skills(character& ch, std::string_view argument);
void do_spells(character& ch, std::string_view argument);
