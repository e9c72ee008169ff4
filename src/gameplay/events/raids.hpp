#pragma once

#include "core/world/records.hpp"

enum raid_stage_type : int {
    RAID_STAGE_NONE,
    RAID_STAGE_GATHERING,
    RAID_STAGE_PREPARATION,
    RAID_STAGE_MAZE,
    RAID_STAGE_THRESHOLD, // a raider has reached it, and the temple is open to plunder
};

inline bool raid_active = false;
inline int raid_stage = RAID_STAGE_NONE;
inline int raid_raiding_clan = 0;
inline int raid_defending_clan = 0;
inline int raid_raiders_standing = 0;
inline int raid_defenders_standing = 0;

// Of that side, and in the defenders' maze or at their threshold.
bool is_raider(const character& ch);
bool is_raided(const character& ch);
void raid_tick();
void raid_raiders_win();
void raid_defenders_win();
void reset_raid();

// A character has just walked into its room. A raider takes the threshold or, at the temple, wins the raid, which
// moves everyone in it.
void note_raid_arrival(character& ch);

// A character leaves the world. Nothing unless it is in the raid.
void withdraw_from_raid(character& ch);

void do_raid(character& ch, std::string_view argument);
