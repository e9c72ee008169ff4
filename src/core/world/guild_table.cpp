/*
 * Finds guilds by number or name and answers questions about membership, with row 0 of guild_table
 * standing in whenever no guild matches.
 */
#include "core/world/guild_table.hpp"

#include "core/core.hpp"

guild& get_guild(int number)
{
    guild& row = row_of(guild_table, number);
    return row.name.empty() ? guild_table[0] : row;
}

int guild_by_name(std::string_view name)
{
    for (int number = 0; number < MAX_CLAN; ++number)
        if (same_text(name, guild_table[number].name))
            return number;
    // max turns the lookup's negative answer for no match into row 0, so the result can index the
    // table directly.
    return std::max(row_by_name(guild_table, name), 0);
}

guild_member* member_find(const guild& row, std::string_view name)
{
    return row.members.find_if([&](const guild_member& member) { return same_text(member.name, name); });
}

bool is_in_guild(const character& ch)
{
    return ch.clan != 0;
}

bool is_same_guild(const character& ch, const character& other)
{
    return ch.clan == other.clan && !get_guild(ch.clan).flags.has(GUILD_INDEPENDENT);
}

// On a mobile, the leader's bit means undead.
bool is_guild_leader(const character& ch)
{
    return is_player(ch) && ch.act.has(PLR_GUILD_LEADER);
}
