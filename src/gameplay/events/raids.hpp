#pragma once

#include "core/world/records.hpp"

inline bool raid_active = false;
inline int raid_raiding_clan = 0;
inline int raid_defending_clan = 0;
inline int raid_raiders_standing = 0;
inline int raid_defenders_standing = 0;

bool is_raider(const character& ch);
bool is_raided(const character& ch);
void raid_tick();
void raid_defenders_win();
void reset_raid();

// A character leaves the world. Nothing unless it is in the raid.
void withdraw_from_raid(character& ch);

void do_raid(character& ch, std::string_view argument);
