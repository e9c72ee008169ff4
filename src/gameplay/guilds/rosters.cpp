/*
 * Keeps the rosters of the guilds, whose entries come from a shared pool and are found by name.
 * member_add takes an entry from the pool and links it, and member_remove unlinks it and gives it
 * back, so a reference to an entry must not be used after that. Nothing here saves the guild
 * files.
 */
#include "gameplay/guilds/rosters.hpp"

#include "core/core.hpp"

guild_member& alloc_guild_member()
{
    return pool_of<guild_member>().alloc();
}

void recycle_guild_member(guild_member& member)
{
    pool_of<guild_member>().recycle(member);
}

void member_add(guild& row, const guild_member& values)
{
    guild_member& member = alloc_guild_member();
    member = values;
    row.members.push_front(member);
}

void member_remove(guild& row, guild_member& member)
{
    // Only an entry that was really in this roster is recycled. Recycling one that is still linked
    // elsewhere would let the pool hand it out twice.
    if (!row.members.remove(member))
        return log_bug("member_remove: cannot find pmem.");
    recycle_guild_member(member);
}

bool strike_from_roster(int clan, std::string_view name)
{
    guild& row = get_guild(clan);
    guild_member* entry = member_find(row, name);
    if (entry)
        member_remove(row, *entry);
    return entry != nullptr;
}

void refresh_roster_entry(const character& ch)
{
    if (!is_in_guild(ch))
        return;

    guild& row = get_guild(ch.clan);
    guild_member* member = member_find(row, ch.name);
    if (!member)
        return member_add(row, {.name = ch.name, .rank = ch.rank, .level = ch.level, .leader = is_guild_leader(ch)});
    member->rank = ch.rank;
    member->level = ch.level;
}

std::string_view char_guild_name(const character& ch)
{
    return get_guild(ch.clan).name;
}

std::string_view char_guild_rank_name(const character& ch)
{
    return is_in_guild(ch) ? row_of(get_guild(ch.clan).ranks, ch.rank).name.view() : empty_string;
}
