#pragma once

#include "core/world/records.hpp"

struct group_entry {
    std::string_view name;                   // empty in the last row
    std::array<int, CLASS_COUNT> rating{};   // the cost; 0 for a group that is given but never sold, -1 for neither
    std::array<std::string_view, 15> member; // names of skills or groups
};

extern const std::array<group_entry, GROUP_TABLE_SIZE> group_table;

int group_by_name(std::string_view name); // -1 for none

// The cost for the character's class, in creation points or trainings.
int group_rating(const character& ch, int group);
int skill_rating(const character& ch, int sn);

// For a player. Members that were not known start at 1 percent.
void learn_group(character& ch, int group);

// A skill wins over a group, and a name that is neither is ignored. Paying adds to the creation points.
void learn_skill_or_group(character& ch, std::string_view name, bool pay);

// What everyone knows and what everyone of the player's class knows, at no cost.
void learn_basics(character& ch);

// Gives a player the skills, the flags and the body of its race.
void apply_player_race(character& ch);
