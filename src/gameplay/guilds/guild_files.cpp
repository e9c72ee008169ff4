/*
 * Loads guild_table from the guild file at boot and writes it back whenever the guilds are saved.
 * fread_guilds clears the table and reads keys one at a time up to End, each Guild key moving on
 * to the next row. save_guilds writes the complete file first and then an export for each guild,
 * both from guild_record, whose keys and value order must match what read_guild_key takes.
 * saved_names remembers which names the file held when last read or written, so that
 * guild_name_is_saved can tell a new or renamed guild.
 */
#include "gameplay/guilds/guild_files.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/text_reader.hpp"
#include "gameplay/guilds/rosters.hpp"

#include <span>

namespace {

constexpr std::string_view UNNAMED_RANK = "Unassigned";

// Has the same index as guild_table. The names are copied as strings, so renaming a row leaves the
// saved name as it was.
std::array<std::string, MAX_CLAN> saved_names;

void note_names_saved()
{
    std::ranges::transform(guild_table, saved_names.begin(), [](const guild& row) { return row.name.str(); });
}

void clear_guild(guild& row)
{
    // The entries go back to the pool first: the row is then built anew with an empty roster, and
    // nothing would lead to them any more.
    recycle_all(row.members, recycle_guild_member);
    std::destroy_at(&row);
    std::construct_at(&row);
}

// The comma fold runs from left to right, so the fields are filled in the order in which the
// caller lists them, which has to be the order in the file.
void read_numbers(text_reader& file, auto&... fields)
{
    ((fields = fread_number(file)), ...);
}

void read_rank_text(text_reader& file, guild& row, shared_text guild_rank::*field)
{
    const int number = fread_number(file);
    // Read before the number is checked, so that a bad rank line is still consumed whole and the
    // next word is a key. The file counts ranks from 1: number 3 fills ranks[2].
    const shared_text text = fread_string(file);
    if (!is_between(number, 1, GUILD_RANK_COUNT))
        return log_bug("Fread_guilds: bad rank number %d.", number);
    row.ranks[number - 1].*field = text;
}

void read_member(text_reader& file, guild& row)
{
    guild_member member;
    read_numbers(file, member.level, member.rank, member.leader);
    member.name = fread_string(file);
    // A bad rank is logged as it was read and then brought into range, so -1 becomes 0 and the
    // member is kept.
    if (!has_row(row.ranks, member.rank)) {
        log_bug("Fread_guilds: %s has bad rank %d.", member.name, member.rank);
        member.rank = std::clamp(member.rank, 0, GUILD_RANK_COUNT - 1);
    }
    // Each member goes to the head of the list, so the roster in memory runs in the reverse of the
    // file's order.
    member_add(row, member);
}

// False for an unknown key. A key that shares its first letter with no other may be known by that letter alone.
bool read_guild_key(text_reader& file, std::string_view key, guild& row)
{
    // Each branch must consume just the values that guild_record writes for its key. One left over
    // would be taken for the next key and end the load as unknown.
    if (is_prefix("G", key))
        row.name = fread_string(file);
    else if (is_prefix("W", key))
        row.who_name = fread_string(file);
    else if (same_text(key, "Rooms"))
        read_numbers(file, row.hall, row.morgue, row.temple);
    else if (same_text(key, "Threshold"))
        read_numbers(file, row.threshold);
    else if (same_text(key, "Prep"))
        read_numbers(file, row.prep);
    else if (same_text(key, "Maze"))
        read_numbers(file, row.maze[0], row.maze[1], row.maze[2]);
    else if (is_prefix("B", key))
        read_numbers(file, row.balance);
    else if (is_prefix("Q", key))
        read_numbers(file, row.qp);
    else if (same_text(key, "Clan_points"))
        row.clan_points = static_cast<int>(fread_bits(file));
    else if (same_text(key, "File"))
        row.file_name = fread_string(file);
    else if (same_text(key, "Rank"))
        read_rank_text(file, row, &guild_rank::name);
    else if (is_prefix("S", key))
        read_rank_text(file, row, &guild_rank::skill);
    else if (same_text(key, "ML"))
        read_numbers(file, row.ml[MAY_GUILD], row.ml[MAY_DEGUILD], row.ml[MAY_PROMOTE], row.ml[MAY_DEMOTE]);
    else if (same_text(key, "Memb"))
        read_member(file, row);
    else if (same_text(key, "Flags"))
        fread_flags(file, row.flags);
    else
        return false;
    return true;
}

// Row 0 is no guild and is left out. The span ends at the first row without a name: with names in
// rows 1 to 3 and none in row 4, it holds rows 1 to 3. A named row beyond such a gap would not be
// saved.
std::span<guild> defined_guilds()
{
    const auto first = guild_table.begin() + 1;
    return {first, std::find_if(first, guild_table.end(), [](const guild& row) { return row.name.empty(); })};
}

void write_ranks(std::string& out, const guild& row)
{
    for (int rank = 0; rank < GUILD_RANK_COUNT; ++rank) {
        const shared_text& name = row.ranks[rank].name;
        // Each rank gets a line, with the placeholder for one without a name, whereas skills are
        // written only where there is one.
        append_format(out, "Rank\t%d\t%s\n", rank + 1, tilde_ended(name.empty() ? UNNAMED_RANK : name.view()));
    }
    for (int rank = 0; rank < GUILD_RANK_COUNT; ++rank)
        if (!row.ranks[rank].skill.empty())
            append_format(out, "Skill\t%d\t%s\n", rank + 1, tilde_ended(row.ranks[rank].skill));
}

// A guild's own file is an export that nothing reads; it leaves out the raid rooms and its own name.
enum class record_form { complete, exported };

std::string guild_record(const guild& row, record_form form)
{
    // The Guild key has to come first, because reading it is what moves fread_guilds on to a new
    // row.
    std::string out = format_text("\nGuild\t%s\n", tilde_ended(row.name));
    append_format(out, "Who\t%s\n", tilde_ended(row.who_name));
    append_format(out, "Rooms\t%d\t%d\t%d\n", row.hall, row.morgue, row.temple);
    if (form == record_form::complete) {
        append_format(out, "Threshold %d\n", row.threshold);
        append_format(out, "Prep %d\n", row.prep);
        append_format(out, "Maze %d %d %d\n", row.maze[0], row.maze[1], row.maze[2]);
    }
    append_format(out, "Balance %ld\n", row.balance);
    append_format(out, "QP %ld\n", row.qp);
    append_format(out, "Clan_points %ld\n", row.clan_points);
    if (form == record_form::complete)
        append_format(out, "File %s\n", tilde_ended(row.file_name));

    write_ranks(out, row);
    append_format(out, "ML\t%d  %d  %d  %d\n", row.ml[MAY_GUILD], row.ml[MAY_DEGUILD], row.ml[MAY_PROMOTE],
                  row.ml[MAY_DEMOTE]);
    for (const guild_member& member : row.members)
        append_format(out, "Memb %d %d %d %s\n", member.level, member.rank, member.leader, tilde_ended(member.name));

    // Works on a copy, since the row is const and the modified mark means something only until the
    // next save.
    flags<guild_flag> lasting = row.flags;
    lasting.clear(GUILD_MODIFIED);
    append_format(out, "Flags %s \n", encode_flag_letters(lasting));
    return out + '\n';
}

// Makes the row what the next boot will read.
void mark_saved(guild& row)
{
    row.flags.clear(GUILD_MODIFIED);
    for (guild_rank& rank : row.ranks)
        if (rank.name.empty())
            rank.name = UNNAMED_RANK;
}

void tell_staff(act_template text, flags<wiznet_flag> option)
{
    wiznet_broadcast(text, nullptr, nullptr, option, {}, 0);
}

bool open_guild()
{
    std::string content;
    // A guild marked for deletion is left out of the file but keeps its row in memory until the
    // next boot.
    for (const guild& row : defined_guilds())
        if (!row.flags.has(GUILD_DELETE))
            content += guild_record(row, record_form::complete);

    if (!replace_file(GUILD_FILE, content + "\nEnd\n")) {
        log_bug("Open_guild: fopen");
        return false;
    }
    // Done only after the write succeeded, so that after a failure the guilds still count as
    // modified and the saved names still match the old file.
    for (guild& row : defined_guilds())
        if (!row.flags.has(GUILD_DELETE))
            mark_saved(row);
    note_names_saved();
    tell_staff("Guild Files saved", WIZNET_LINKS);
    return true;
}

bool open_clan(const guild& row)
{
    // A guild without a file name has nothing to export. Staff are told, but it does not count as
    // a failed save.
    if (row.file_name.empty()) {
        tell_staff(act_format("%s is BROKEN!!", row.name), {});
        return true;
    }

    const std::string path = CLAN_FOLDER / row.file_name;
    tell_staff(act_format("%s", path), {});

    // The name is typed in the guild editor, and must not lead out of the folder.
    const bool in_folder = !occurs_in("/", row.file_name);
    // The export of a guild marked for deletion is replaced by an empty text.
    const std::string content = row.flags.has(GUILD_DELETE) ? "" : guild_record(row, record_form::exported) + "#$\n";
    // The folder test comes first, so a name with a slash never reaches replace_file and is
    // reported as a failed write.
    if (in_folder && replace_file(path, content))
        return true;
    log_bug("Open_clan: fopen");
    return false;
}

bool save_guild_files()
{
    bool all_written = true;
    for (const guild& row : defined_guilds()) {
        // One failure does not stop the loop; the other guilds are still exported.
        if (open_clan(row))
            tell_staff(act_format("%s saved", row.who_name), WIZNET_LINKS);
        else
            all_written = false;
    }
    if (all_written)
        tell_staff("Guild Files saved in new format", WIZNET_LINKS);
    return all_written;
}

} // namespace

void fread_guilds()
{
    for (guild& row : guild_table)
        clear_guild(row);

    std::optional<text_reader> file = open_text_file(GUILD_FILE);
    if (!file) {
        log_line("Error: guild.dat file not found!");
        std::exit(1);
    }

    // A file that lost its end, or a line, would be read as guilds that lost members, and saved so.
    guild surplus; // takes the keys of the guilds that the table has no row for
    int number = 0;
    // The key is read within the condition, so End stops the loop before anything is looked up.
    for (std::string key; !same_text(key = fread_word(*file), "End");) {
        if (key.empty())
            return file->fault("Fread_guilds: the file ends without its End.");
        // The count moves before the key is read, so the first guild fills row 1. Once it reaches
        // MAX_CLAN, the keys of each further guild go to surplus, which keeps the reader in step.
        if (is_prefix("G", key) && ++number >= MAX_CLAN)
            log_bug("Fread_guilds: more than %d guilds.", MAX_CLAN - 1);
        if (!read_guild_key(*file, key, number < MAX_CLAN ? guild_table[number] : surplus))
            return file->fault("Fread_guilds: no match.");
    }
    expect_nothing_after(*file, "End");
    // Returns the surplus members to the pool before the local row goes away.
    clear_guild(surplus);
    note_names_saved();
}

bool save_guilds()
{
    // Kept in a variable so that the exports are written even when the table could not be.
    const bool table_written = open_guild();
    return save_guild_files() && table_written;
}

// Does not check the number, which must be a valid row of guild_table.
bool guild_name_is_saved(int number)
{
    return guild_table[number].name == saved_names[number];
}

void change_clan_points(guild& row, int64_t change)
{
    // Stops at the limit of the field instead of wrapping round.
    add_saturating(row.clan_points, change);
    save_guilds();
}
