#pragma once

#include "core/world/records.hpp"

struct talent_node;

// A talent's level and its bonus; 0 for a mobile and for a path that names none.
int return_skill_str(const character& ch, std::string_view path);
int return_bonus(const character& ch, std::string_view path);

// -1 for a skill without a talent, and for "no skill".
int skill_talent_slot(int sn);
int talent_bonus_for_skill(const character& ch, int sn);

void set_all_talents(character& ch, int level);
int compute_talent_bonus(const character& ch, const talent_node& node);
// Every average and bonus of every tree, as at login.
void recalc_all_talents(character& ch);

// The cost of an upgrade that is too dear to count; no number of points pays it.
constexpr int PRICELESS = INT_MAX;

// For a player. Both take in all the talents below the node.
int talent_upgrade_cost(const character& ch, const talent_node& node, int levels);
void boost_skill(character& ch, const talent_node& node, int levels);

void gain_sp(character& ch, character& victim);
// The one-time grant of points for the skills that a character has learned.
void convert_character(character& ch);
