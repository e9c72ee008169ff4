#pragma once

#include "core/world/group_table.hpp"

#include <vector>

// A group or skill with its cost.
struct skill_offer {
    std::string_view name;
    int cost;
};

// What a player does not know yet and its class may buy. Spells are sold only in groups.
std::vector<skill_offer> groups_on_offer(const character& ch);
std::vector<skill_offer> skills_on_offer(const character& ch);

std::string offer_columns(format_for<std::string_view, int> cell, const std::vector<skill_offer>& offers);

void do_forms(character& ch, std::string_view argument);
void do_gain(character& ch, std::string_view argument);
void do_groups(character& ch, std::string_view argument);
void do_skills(character& ch, std::string_view argument);
void do_spells(character& ch, std::string_view argument);
