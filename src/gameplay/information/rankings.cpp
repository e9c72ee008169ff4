/*
 * Keeps three kinds of record that players can look up: trophies taken from victims, tables of
 * mobs by deaths and kills, and rankings of players. Trophies live in the player's own data and
 * mob counts in the mob index, while the player rankings live here in a list with an index by
 * name. update_top_stats replaces a player's row in that list and marks it changed; the write
 * functions later turn the whole list into the rankings file and clear the mark. The display
 * commands read the list in memory, not the file.
 */
#include "gameplay/information/rankings.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"

#include <list>
#include <unordered_map>
#include <vector>

namespace {

// Trophies.

// Filled from slot 0 up, without gaps.
using trophy_list = std::array<shared_text, TROPHY_LIMIT>;

// The member pointer picks which of the two lists to fill, so both kinds share the rules on
// duplicates and on a full list.
void add_trophy(const character& ch, const character& victim, trophy_list pcdata::*kind, std::string_view list_full)
{
    // The trophy goes to the character that own_character gives for the connection, while the
    // messages still go to ch. Without a connection, ch is the holder.
    const character& holder = ch.desc ? *own_character(*ch.desc) : ch;
    if (is_npc(holder))
        return;

    // As the slots have no gaps, the first empty one proves that no later slot holds a duplicate.
    // With a wolf and a bear held, another bear stops at slot 1 and an orc is stored in slot 2.
    for (shared_text& slot : holder.pcdata->*kind) {
        if (slot.empty()) {
            slot = victim.short_descr;
            return format_to_char(ch, "%s has been added to your trophies.\n\r", slot);
        }
        // Trophies are told apart by short description, so two victims with the same one count as
        // one trophy.
        if (same_text(slot, victim.short_descr))
            return format_to_char(ch, "You already have a trophy from %s{x.\n\r", victim.name);
    }
    // Reached only when each slot is taken and none of them matches the victim.
    text_to_char(list_full, ch);
}

// The viewer need not be the owner of the list. An empty list still shows its heading.
void show_trophies(std::string_view heading, const trophy_list& trophies, const character& viewer)
{
    text_to_char(heading, viewer);
    for (const shared_text& trophy : trophies)
        if (!trophy.empty())
            format_to_char(viewer, "{W    %s{x\n\r", trophy);
}

// The rankings of mobiles.

constexpr int LEAST_RANKED_COUNT = 3;

// The counter is a member pointer, so one routine can serve both tables. The line format takes
// place, name, level, area and count, in that order.
struct mobile_ranking {
    int mob_index::*count;
    std::string_view title;
    std::string_view header;
    format_for<int, std::string_view, int, std::string_view, int> line;
};

constexpr mobile_ranking MOST_KILLED{
    &mob_index::killed,
    "{R                 Ashen Waltz's Most Popular Mobs                       {x\n\r",
    "{GNum  Mob Name                  Level  Area Name            Deaths{x\n\r",
    "%3d) %-38s %-5d  %-20s {R%6d{x\n\r",
};

// Here a name is padded to 38 characters and cut at 40, whereas the other table only pads it.
constexpr mobile_ranking DEADLIEST{
    &mob_index::kills,
    "{R                 Ashen Waltz's Most Dangerous Monsters                 {x\n\r",
    "{GNum  Mob Name                  Level  Area Name            Kills {x\n\r",
    "%3d) %-38.40s %-5d  %-20s {R%6d{x\n\r",
};

// The whole table is gathered in one buffer first, because the pager takes it as a single text.
void show_mobile_ranking(const character& ch, const mobile_ranking& ranking)
{
    text_buffer report;
    append_buf(report, ranking.title);
    append_buf(report, ranking.header);
    append_buf(report, "{m---  ------------------------- -----  -------------------- ------{x\n\r");

    int listed = 0;
    // Rows are numbered as they are found, in order of vnum. Vnums without a mob are passed over,
    // and so is a mob whose count is below the threshold: 2 is left out, 3 is listed.
    for (int vnum = 0; vnum <= mob_index_hash.top(); ++vnum)
        if (const mob_index* mob = mob_index_hash.find(vnum); mob && mob->*ranking.count >= LEAST_RANKED_COUNT)
            format_line_to_buf(report, ranking.line, ++listed, mob->short_descr, mob->level, mob->area->name,
                               mob->*ranking.count);
    if (listed == 0)
        append_buf(report, "\n\rNo Mobs listed yet.\n\r");
    paged_text_to_char(buf_text(report), ch);
}

// The rankings of players.

constexpr int RANKING_LINES = 25;

using ranking_counters = std::array<int, GSTAT_COUNT>;

// A copy of the name and counters, so a row stays readable after the character itself has gone.
struct statlist_entry {
    std::string name;
    ranking_counters stats;
};

// Everyone who has logged in or been saved since boot, the latest first.
std::list<statlist_entry> statlist;
// List iterators stay valid while other rows are added or erased, which is what lets them be
// stored here. A row must leave the list and this index together, or the index would point at
// freed memory.
std::unordered_map<std::string, std::list<statlist_entry>::iterator> statlist_rows; // by name, in lower case
// The highest value seen in each column. Removing a row does not lower it.
ranking_counters statlist_max{};
// Set whenever a row is added or removed, and cleared by the functions that write the file.
bool statlist_changed = false;

// The menu number is not the column's index: mob kills are stored at index 1 but chosen with 3, so
// a choice has to be looked up rather than used as an index.
struct ranking_column {
    int menu_number;
    std::string_view keyword;
    std::string_view title;
};

// By gstat_index.
constexpr std::array<ranking_column, GSTAT_COUNT> RANKING_COLUMNS{{
    {1, "pkills", "PLAYER KILLERS"},
    {3, "mkills", "MOB KILLERS"},
    {2, "pdeaths", "PK DEATHS"},
    {4, "mdeaths", "MOB DEATHS"},
    {5, "qcomplete", "QUESTS COMPLETED"},
    {6, "qfail", "QUESTS FAILED"},
    {7, "qpoints", "QUEST POINTS"},
    {8, "awins", "ARENA WINS"},
    {9, "alosses", "ARENA LOSSES"},
    {10, "hcwins", "HONOR CIRCLE WINS"},
    {11, "hc_losses", "HONOR CIRCLE LOSSES"},
    {12, "gold", "RICHNESS"},
}};

// The numbers here must agree with the menu numbers in RANKING_COLUMNS, since those are what the
// command compares with.
constexpr std::string_view RANKING_MENU = "      {ROPTIONS AVAILABLE:{x\n\r"
                                          "      {G0{x - Game Stats on Ashen Waltz (gstats)\n\r"
                                          "      {G1{x - Ranking of Player Killers (pkills)\n\r"
                                          "      {G2{x - Ranking of Player Deaths (pdeaths)\n\r"
                                          "      {G3{x - Ranking of Mob Kills (mkills)\n\r"
                                          "      {G4{x - Ranking of Mob Deaths (mdeaths)\n\r"
                                          "      {G5{x - Ranking of Quests Completed (qcomplete)\n\r"
                                          "      {G6{x - Ranking of Quests Failed (qfail)\n\r"
                                          "      {G7{x - Ranking of Quest Points Earned (qpoints)\n\r"
                                          "      {G8{x - Ranking of Arena Wins (awins)\n\r"
                                          "      {G9{x - Ranking of Arena Losses (alosses)\n\r"
                                          "      {G10{x - Ranking of Honor Circle Wins (hcwins)\n\r"
                                          "      {G11{x - Ranking of Honor Circle Losses (hclosses)\n\r"
                                          "      {G12{x - Ranking of Richness (gold)\n\r";

// False when there was no row of that name.
bool remove_from_statlist(std::string_view name)
{
    // Extracting takes the entry out of the index but keeps its iterator at hand, so the list row
    // can be erased without a search.
    const auto row = statlist_rows.extract(lower_case(name));
    if (!row)
        return false;
    statlist.erase(row.mapped());
    statlist_changed = true;
    return true;
}

// Combat and quests keep the other four counters themselves.
void refresh_counters(const character& ch)
{
    pcdata& data = *ch.pcdata;
    data.gstats[GSTAT_QPOINTS] = ch.quest_points;
    data.gstats[GSTAT_PKILLS] = data.pk_kills;
    data.gstats[GSTAT_PDEATHS] = data.pk_deaths;
    data.gstats[GSTAT_AWINS] = data.arena_wins;
    data.gstats[GSTAT_ALOSSES] = data.arena_losses;
    data.gstats[GSTAT_HCWINS] = data.hc_wins;
    data.gstats[GSTAT_HCLOSSES] = data.hc_losses;
    // The two amounts are added in 64 bits before being fitted to the counter: 2,000,000,000 in
    // hand and 1,000,000,000 in the bank would overflow a 32-bit sum.
    data.gstats[GSTAT_GOLD] = saturate(int64_t{ch.gold} + ch.balance);
}

// Each value is followed by a space, the last one too, and then the line ends.
void append_counters(std::string& content, const ranking_counters& counters)
{
    for (const int value : counters)
        content.append(std::to_string(value)).push_back(' ');
    content += '\n';
}

// For readers outside the game, which never reads it back. Beside the game, it is made durable after the batches
// handed to the writer before it.
void write_statlist(bool beside_the_game)
{
    // With no rows left the file is removed, so readers do not go on seeing rows that are gone.
    if (statlist.empty()) {
        remove_file(RANKINGS_FILE);
        return;
    }

    // The first line holds a tag, the number of columns and the highest values. Each row after it
    // is a name followed by its counters in the same column order.
    std::string content = format_text("TOPSTATS %d ", GSTAT_COUNT);
    append_counters(content, statlist_max);
    for (const statlist_entry& row : statlist) {
        append_format(content, "%s ", row.name);
        append_counters(content, row.stats);
    }
    // A save of the game's own that the disk left to its journal stays for the game's next save or the boot to finish,
    // which the boot reports; a batch beside the game would finish it here first.
    if (!beside_the_game || file_exists(SAVE_JOURNAL_FILE)) {
        static_cast<void>(replace_file(RANKINGS_FILE, content));
        return;
    }
    file_batch file;
    file.add(RANKINGS_FILE.full(), std::move(content));
    static_cast<void>(file.commit_in_background());
}

void show_ranking(const character& ch, int column)
{
    // Pointers are sorted instead of rows, which leaves the list in its own order and copies no
    // names.
    std::vector<const statlist_entry*> ranked;
    for (const statlist_entry& row : statlist)
        if (row.stats[column] > 0)
            ranked.push_back(&row);
    // The sort is stable, so players with equal counts keep the list's order, latest first. Counts
    // of 5, 7 and 5 come out as the 7, then the newer 5, then the older.
    std::ranges::stable_sort(ranked, std::greater{}, [&](const statlist_entry* row) { return row->stats[column]; });

    format_to_char(ch, "{CRANKING OF %s{x\n\r", RANKING_COLUMNS[column].title);
    for (int place = 0; place < RANKING_LINES && place < std::ssize(ranked); ++place)
        format_to_char(ch, "{G%2d{w){W %-20s {w[{R%8ld{W]{x\n\r", place + 1, ranked[place]->name,
                       ranked[place]->stats[column]);
    if (ranked.empty())
        text_to_char("\n\rNo one found yet.\n\r", ch);
}

} // namespace

void add_sever_trophy(character& ch, const character& victim)
{
    add_trophy(ch, victim, &pcdata::sever, "Sorry, you have reached the sever limit.\n\r");
}

void add_fatality_trophy(character& ch, const character& victim)
{
    add_trophy(ch, victim, &pcdata::fatality, "Sorry, you have reached the fatality limit.\n\r");
}

// Without a name, the player reads their own trophies. With one, the lists are sent to that
// character and the player only gets a line saying so.
void do_trophy(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;

    const std::string name = first_word(argument);
    if (name.empty()) {
        show_trophies("{RSevered legs:\n\r", ch.pcdata->sever, ch);
        return show_trophies("{RFatality victims{W:\n\r", ch.pcdata->fatality, ch);
    }

    const character* viewer = get_char_room(ch, name);
    if (!viewer)
        return text_to_char("They aren't here.\n\r", ch);
    if (ch.fighting)
        return text_to_char("Not while you are in combat", ch);
    if (viewer->fighting)
        return format_to_char(ch, "Not while %s is in combat", viewer->name);
    if (viewer->position == POSITION_SLEEPING)
        return format_to_char(ch, "Not while %s is sleeping", viewer->name);

    format_to_char(ch, "{WYou show your collection of gruesome trophies to %s", viewer->name);
    show_trophies(format_text("{R%s's Severed legs{W:\n\r", ch.name), ch.pcdata->sever, *viewer);
    show_trophies(format_text("{R%s's Fatality victims{W:\n\r", ch.name), ch.pcdata->fatality, *viewer);
}

void do_mobdeaths(character& ch, std::string_view)
{
    show_mobile_ranking(ch, MOST_KILLED);
}

void do_mobkills(character& ch, std::string_view)
{
    show_mobile_ranking(ch, DEADLIEST);
}

void update_top_stats(character& ch, bool remove_only)
{
    if (is_npc(ch) || is_immortal(ch))
        return;
    // The old row goes first, which keeps one row for each name. Otherwise the index would move on
    // to the new row and leave the old one in the list with nothing pointing to it.
    remove_from_statlist(ch.name);
    if (remove_only)
        return;

    // Must come before the copy below, which would otherwise take stale values.
    refresh_counters(ch);
    const ranking_counters& stats = ch.pcdata->gstats;
    statlist.push_front({ch.name.str(), stats});
    statlist_rows[lower_case(ch.name)] = statlist.begin();
    for (int column = 0; column < GSTAT_COUNT; ++column)
        statlist_max[column] = std::max(statlist_max[column], stats[column]);
    statlist_changed = true;
}

void write_statlist_if_changed()
{
    // Reading and clearing the mark in one step means that a call with nothing new touches no
    // file.
    if (std::exchange(statlist_changed, false))
        write_statlist(false);
}

void write_statlist_beside_the_game_if_changed()
{
    if (std::exchange(statlist_changed, false))
        write_statlist(true);
}

void write_statlist_once_a_pulse()
{
    // A change waits while the last write is still on its way, so that a crowd of logins on a slow disk queues one
    // write at a time, each with the newest rows, instead of one a pulse.
    if (statlist_changed && !is_saved_beside_the_game(RANKINGS_FILE.full()))
        write_statlist_beside_the_game_if_changed();
}

void do_showstats(character& ch, std::string_view argument)
{
    const std::string word = peel_argument(argument);
    // Only immortals get this branch. For others the word goes on to the ranking search like any
    // other.
    if (word == "delete" && is_immortal(ch)) {
        if (!remove_from_statlist(argument))
            format_to_char(ch, "Error deleting %s.\n\r", argument);
        return;
    }

    // Text that is not a number becomes 0, which no column uses as its menu number, so a word can
    // match by keyword only.
    const int number = is_integer_text(word) ? to_number(word) : 0;
    // The first match in column order wins, so a short word such as p finds pkills before pdeaths.
    for (int column = 0; column < GSTAT_COUNT; ++column)
        if (number == RANKING_COLUMNS[column].menu_number || abbreviates(word, RANKING_COLUMNS[column].keyword))
            return show_ranking(ch, column);

    text_to_char(RANKING_MENU, ch);
    if (is_immortal(ch))
        text_to_char("      {Gdelete <name>{x - deletes from statlist\n\r", ch);
}
