#pragma once

#include "core/world/guild_table.hpp"

guild_member* member_find(const guild& row, std::string_view name);

// Gives a guild member's entry its level and rank, and makes the entry when it is missing.
void refresh_roster_entry(const character& ch);

// Empty without a guild.
std::string_view char_guild_name(const character& ch);
std::string_view char_guild_rank_name(const character& ch);
