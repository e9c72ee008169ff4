#pragma once

#include "core/world/guild_table.hpp"

guild_member& alloc_guild_member();
void recycle_guild_member(guild_member& member);

// Puts a copy at the head of the roster.
void member_add(guild& row, const guild_member& values);
void member_remove(guild& row, guild_member& member);
// False when the guild lists nobody of that name.
bool strike_from_roster(int clan, std::string_view name);

// Gives a guild member's entry its level and rank, and makes the entry when it is missing.
void refresh_roster_entry(const character& ch);

// Empty without a guild.
std::string_view char_guild_name(const character& ch);
std::string_view char_guild_rank_name(const character& ch);
