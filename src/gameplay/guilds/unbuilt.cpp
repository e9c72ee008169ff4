// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "gameplay/guilds/guild_commands.hpp"
#include "gameplay/guilds/guild_files.hpp"
#include "gameplay/guilds/rosters.hpp"

// A weak definition yields to an ordinary one of the same signature when the program is linked, so
// the two can exist side by side. This one leaves guild_table as it is.
[[gnu::weak]] void fread_guilds() {}
[[gnu::weak]] bool save_guilds()
{
    // An empty bool is false, which callers read as a save that failed.
    return {};
}
[[gnu::weak]] guild_member* member_find(const guild& row, std::string_view name)
{
    // Null, the answer for a name that is not on the roster, so callers take their path for a
    // missing entry.
    return {};
}
[[gnu::weak]] void refresh_roster_entry(const character& ch) {}
[[gnu::weak]] std::string_view char_guild_name(const character& ch)
{
    return {};
}
[[gnu::weak]] std::string_view char_guild_rank_name(const character& ch)
{
    return {};
}
[[gnu::weak]] void do_cache(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_delmem(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_extract(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_guild(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_members(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_promote(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_research(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
