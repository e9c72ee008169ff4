#pragma once

#include "core/world/guild_table.hpp"

// Fills guild_table. It comes before the areas, whose rooms and mobiles name guilds; a missing file ends the boot.
void fread_guilds();

// Rewrites the guild file and then each guild's own; false when one could not be written.
bool save_guilds();

// False for a guild that was made or renamed since the guild file was read or written.
bool guild_name_is_saved(int number);

// Clan points are saved as soon as they change.
void change_clan_points(guild& row, int64_t change);
