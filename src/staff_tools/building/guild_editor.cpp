/*
 * Shows and changes one guild, the row of guild_table that olc_edit points to. The dispatcher
 * finds the handlers through the table near the end, and a handler that answers true gets the
 * guild flagged as modified, so displays and refusals answer false. A new name also marks the
 * areas that refer to the guild. A row with an empty name is free: listing skips it and
 * gedit_create fills the first one after row 0.
 */
#include "staff_tools/building/guild_editor.hpp"

#include "core/core.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"

namespace {

// Bounds the name and vnum pairs that one "rooms" line can set; words beyond the third pair are
// ignored.
constexpr int MAX_ROOMS_PER_LINE = 3;

void show_ranks(const character& ch, const guild& row)
{
    text_to_char("{C#    {YRank                      \n\r"
                 "{G--------------------------------------------------------------{x\n\r",
                 ch);
    int number = 0;
    // Ranks are numbered from 1, matching the numbers that peel_rank accepts.
    for (const guild_rank& rank : row.ranks)
        format_to_char(ch, "{D[{C%2d{D] {Y%-25s{x\n\r", ++number, rank.name.empty() ? "None" : rank.name.view());
}

void show_leader_rights(const character& ch, const guild& row)
{
    // A right counts as given only when its value is exactly 1, which is what gedit_ml stores for
    // "true".
    const auto allowed = [&](leader_right right) { return row.ml[right] == 1 ? "True" : "False"; };
    text_to_char("{YMortal Leader Rights\n\r{G--------------------\n\r", ch);
    format_to_char(ch,
                   "{YCan Guild   : {W%s{x\n\r"
                   "{YCan Deguild : {W%s{x\n\r"
                   "{YCan Promote : {W%s{x\n\r"
                   "{YCan Demote  : {W%s{x\n\r",
                   allowed(MAY_GUILD), allowed(MAY_DEGUILD), allowed(MAY_PROMOTE), allowed(MAY_DEMOTE));
}

bool gedit_show(character& ch, std::string_view)
{
    const guild& row = edited<guild>(ch);
    // The modified mark appears as [*] beside the name. It is read before this command returns,
    // and showing does not set it.
    format_to_char(ch, "{YName     : %s %s %s{x\n\r{YWho Name : %-10s{x\n\r", row.name,
                   row.flags.has(GUILD_MODIFIED) ? "{D[{B*{D]{x" : "",
                   row.flags.has(GUILD_DELETE) ? "{RMarked for Deletion!{x" : "", row.who_name);
    format_to_char(ch, "{YRecall Room {D[{W%-6d{D]  {YMorgue Room {D[{W%-6d{D]  {YClan Temple {D[{W%-6d{D]{x\n\r",
                   row.hall, row.morgue, row.temple);
    format_to_char(ch, "{YThreshold: {D[{W%-6d{D]{x {YPrep Room {D[{W%-6d{D]{x\n\r", row.threshold, row.prep);
    format_to_char(ch, "{YMaze {D[{WBegin-Mid-End{D]{Y: {D[{W%d-%d-%d{D]{x\n\r", row.maze[0], row.maze[1], row.maze[2]);
    format_to_char(ch, "{YFlags:      {D[{W%s{D]{x\n\r", flag_bits_to_names(guild_flag_names, row.flags));
    format_to_char(ch, "{YFilename:   {D[{W%s{D]{x\n\r", row.file_name);
    format_to_char(ch, "{YCP's: {D[{W%d{d]{x\n\r", row.clan_points);
    show_ranks(ch, row);
    show_leader_rights(ch, row);
    return false;
}

bool gedit_list(character& ch, std::string_view)
{
    std::string text = "Num  Guild Name  Flags\n\r-----------------------------------------------\n\r";
    // Row 0 is left out because the number 0 stands for no guild, as in the answer of
    // guild_by_name.
    for (int number = 1; number < MAX_CLAN; ++number)
        if (const guild& row = guild_table[number]; !row.name.empty())
            append_format(text, "[%2d]  %s\t Flags:\t[%s]\n\r", number, row.name,
                          flag_bits_to_names(guild_flag_names, row.flags));
    paged_text_to_char(text, ch);
    return false;
}

bool gedit_flag(character& ch, std::string_view argument)
{
    return toggle_flags(
        ch, argument, edited<guild>(ch).flags, guild_flag_names,
        {"Guild flag(s) toggled.\n\r", "Syntax: flag [flag ID]\n\rType '? guild' for a list of valid flags.\n\r"});
}

// Area files know a guild by its name, so they must all take up a new one together.
void mark_areas_naming(const guild& row)
{
    // The guild's number comes from its position, so the argument must be the row inside
    // guild_table and not a copy. Going by number also means that the name may already have
    // changed.
    const std::set<area*> areas = areas_naming_guild(static_cast<int>(&row - guild_table.data()));
    for (area* region : areas) {
        mark_changed(*region);
        // Each area is tied to all in the set, itself included: for A and B the calls are A-A,
        // A-B, B-A and B-B.
        for (area* partner : areas)
            tie_areas(*region, *partner);
    }
}

bool gedit_name(character& ch, std::string_view argument)
{
    guild& row = edited<guild>(ch);
    // Zero means that no guild has the name. A match on the guild being edited is refused as well.
    if (guild_by_name(argument) != 0)
        return refuse("That guild allready exists.\n\r", ch);
    if (!set_text(ch, argument, row.name, {"Name set.\n\r", "Syntax:  name [name]\n\r"}))
        return false;
    // Reached only after the name was stored, so a refused name marks no areas.
    mark_areas_naming(row);
    return true;
}

bool gedit_whoname(character& ch, std::string_view argument)
{
    return set_text(ch, argument, edited<guild>(ch).who_name, {"Who Name set.\n\r", "Syntax:  whoname [name]\n\r"});
}

// Null unless the next word is the number of a rank.
guild_rank* peel_rank(const character& ch, std::string_view& words)
{
    // A word that is no usable number becomes 0, which lies outside the range and gives null. The
    // words are shortened for the caller: "3 Elder" gives ranks[2] and leaves "Elder".
    const int number = narrow_number_or(peel_argument(words), 0);
    return is_between(number, 1, GUILD_RANK_COUNT) ? &edited<guild>(ch).ranks[number - 1] : nullptr;
}

bool gedit_rank(character& ch, std::string_view argument)
{
    guild_rank* rank = peel_rank(ch, argument);
    if (!rank)
        return refuse("Syntax: rank rank# newname\n\r", ch);
    // The name is all that is left of the line, so it may hold several words. With nothing left it
    // becomes empty and is shown as "None".
    rank->name = argument;
    return confirm("Rank name changed.\n\r", ch);
}

bool gedit_skill(character& ch, std::string_view argument)
{
    guild_rank* rank = peel_rank(ch, argument);
    if (!rank)
        return refuse("Syntax: skill rank# newskill\n\r", ch);
    // Only a notice: an unknown skill is stored all the same.
    if (skill_by_name(argument) < 0)
        text_to_char("Notice: That skill does not exist.\n\r", ch);
    rank->skill = argument;
    return confirm("Skill changed.\n\r", ch);
}

bool gedit_file(character& ch, std::string_view argument)
{
    // An empty answer means that no file name was accepted, and the guild keeps the one it had.
    const std::string file_name = typed_file_name(ch, argument, ".cln");
    if (file_name.empty())
        return false;
    edited<guild>(ch).file_name = file_name;
    return confirm("Filename set.\n\r", ch);
}

// Pairs a typed word with the member it sets, so a further room needs only a row in the table
// below.
struct guild_room {
    std::string_view name;
    int guild::*vnum;
};

constexpr guild_room guild_rooms[] = {
    {"hall", &guild::hall},
    {"morgue", &guild::morgue},
    {"temple", &guild::temple},
    {"threshold", &guild::threshold},
};

bool gedit_rooms(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  rooms [hall #|morgue #|temple #|threshold #]\n\r", ch);

    bool any_set = false;
    // Words are read strictly in pairs, and a pair with an unknown name or without a number is
    // skipped silently. "hall 3001 temple 3005" sets both rooms, but "hall temple 3005" sets none,
    // since "temple" is taken as the hall's vnum and "3005" as a name.
    for (int pair = 0; pair < MAX_ROOMS_PER_LINE; ++pair) {
        const std::string name = peel_argument(argument);
        const std::string vnum = peel_argument(argument);
        for (const guild_room& room : guild_rooms) {
            if (name == room.name && is_integer_text(vnum)) {
                edited<guild>(ch).*room.vnum = to_number(vnum);
                any_set = true;
            }
        }
    }
    // When nothing was set, this answers false without a message and the guild is not marked.
    return any_set && confirm("Room(s) set.\n\r", ch);
}

// All of them or none, and none, without a word, for a guild that has no who name.
bool set_raid_rooms(const character& ch, std::string_view words, std::span<int> rooms, std::string_view done)
{
    // The numbers are gathered here first, so a bad third word cannot leave the first two already
    // stored.
    std::vector<int> vnums;
    while (vnums.size() < rooms.size()) {
        const std::string word = peel_argument(words);
        if (!is_integer_text(word))
            return refuse("That value is not a number", ch);
        vnums.push_back(to_number(word));
    }
    if (edited<guild>(ch).who_name.empty())
        return false;
    // The span refers to the guild's own fields, so this copy is what changes the guild.
    std::ranges::copy(vnums, rooms.begin());
    return confirm(done, ch);
}

bool gedit_threshold(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  threshold <number>\n\r", ch);
    // A span over one number lets a single room go through the same code as the three of the maze.
    return set_raid_rooms(ch, argument, {&edited<guild>(ch).threshold, 1}, "Threshold set.\n\r");
}

bool gedit_prep(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  prep <number>\n\r", ch);
    return set_raid_rooms(ch, argument, {&edited<guild>(ch).prep, 1}, "Prep_room set.\n\r");
}

bool gedit_maze(character& ch, std::string_view argument)
{
    // Tried on a copy, so that set_raid_rooms still gets all the words. It catches fewer than two;
    // with "10 20" the missing third is refused there as not being a number.
    if (std::string_view rest = argument; peel_argument(rest).empty() || rest.empty())
        return refuse("Syntax:  maze <number> <number> <number>\n\r", ch);
    return set_raid_rooms(ch, argument, edited<guild>(ch).maze, "Maze rooms set set.\n\r");
}

// A missing word grants its right.
bool gedit_ml(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  ml TRUE|FALSE TRUE|FALSE TRUE|FALSE TRUE|FALSE\n\r", ch);

    bool any_set = false;
    // Words go to the rights in order, and each may be shortened. For "f t x" the first becomes 0,
    // the second 1, the third keeps its value because "x" fits neither word, and the fourth
    // becomes 1, since an empty word is a prefix of "true".
    for (int& right : edited<guild>(ch).ml) {
        const std::string word = peel_argument(argument);
        if (is_prefix(word, "true") || is_prefix(word, "false")) {
            right = is_prefix(word, "true");
            any_set = true;
        }
    }
    return any_set && confirm("Mortal Leader traits set.\n\r", ch);
}

// The first row that fits an abbreviation wins: "m" means ml and "ma" maze, "r" means rank and
// "ro" rooms. A row added higher up can take over a short form in use.
constexpr olc_command_entry commands[] = {
    {"commands", list_olc_commands},
    {"create", gedit_create},
    {"flag", gedit_flag},
    {"list", gedit_list},
    {"ml", gedit_ml},
    {"name", gedit_name},
    {"whoname", gedit_whoname},
    {"rank", gedit_rank},
    {"rooms", gedit_rooms},
    {"show", gedit_show},
    {"skill", gedit_skill},
    {"file", gedit_file},
    {"threshold,", gedit_threshold},
    {"prep", gedit_prep},
    {"maze", gedit_maze},
    {"?", show_olc_help},
};

} // namespace

// Only a view of the array above, which lasts as long as the program does.
const olc_command_table guild_olc_commands = commands;

bool gedit_create(character& ch, std::string_view)
{
    // Stricter than editing an existing guild, for which GUILD_EDITOR_LEVEL is enough.
    if (!has_top_security(ch))
        return refuse("GEdit : Insuffecient security to create new guilds.\n\r", ch);
    // The search starts after row 0, which is not a guild. Reaching the end means that no other
    // row is free.
    const auto row =
        std::find_if(guild_table.begin() + 1, guild_table.end(), [](const guild& each) { return each.name.empty(); });
    if (row == guild_table.end())
        return refuse("No room to create a new guild. Increase MAX_CLAN\n\r", ch);

    // Giving the row a name is what takes it into use, since free rows are known by their empty
    // names.
    row->name = row->who_name = "New Guild";
    // Whole ranks are replaced, so the skill of each also goes back to its default.
    row->ranks.fill({.name = shared_text{"Empty"}});
    // Moves the session to the new row before answering. Used inside the guild editor, the
    // modified flag therefore lands on the new guild and not on the one open before.
    open_editor(ch, EDIT_GUILD, &*row);
    return confirm("Guild created.\n\r", ch);
}
