/*
 * Builds read-only reports for staff on players, connections, areas and memory, and writes some of
 * them to files. Player reports share one loop that is given a filter and a line builder, so a
 * builder may rely on what its filter has let through. Longer lists are gathered in one string and
 * paged at the end. The file reports are built as whole texts from the live lists, pools and
 * prototype tables before a file is replaced.
 */
#include "staff_tools/admin/reports.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "gameplay/information/score.hpp"
#include "staff_tools/admin/targets.hpp"

#include <tuple>

namespace {

// The first test that fits decides the line. Linkdead comes first because the rest reads
// player.desc. A player of higher trust who is playing is shown by name only, without level or
// times.
std::string status_lines(const character& ch, const character& player, int number, bool with_figures)
{
    constexpr int SECONDS_PER_HOUR = 3600;

    if (!player.desc)
        return format_text("%3d) %s is linkdead.\n\r", number, player.name);

    const connection_state state = player.desc->connected;
    const bool superior = has_more_trust(player, ch);
    // These tests rest on the order of connection_state: the creation states must stay together,
    // and CONN_PLAYING must not come after CONN_CHOOSE_WEAPON, or those playing would be shown as
    // connecting.
    if (is_between(state, CONN_CHOOSE_RACE, CONN_CHOOSE_WEAPON))
        return format_text("%3d) %s is being created.\n\r", number, player.name);
    if ((state == CONN_ASK_PASSWORD || state > CONN_CHOOSE_WEAPON) && !superior)
        return format_text("%3d) %s is connecting.\n\r", number, player.name);
    if (state != CONN_PLAYING)
        return format_text("%3d) bug (oops)...please report to Tebbin: %s %d\n\r", number, player.name, state);
    if (superior)
        return format_text("%3d) %s.\n\r", number, player.name);

    // Whole hours, rounded down: 7199 seconds give 1.
    std::string lines =
        format_text("%3d) %s, Level %d connected since %d hours (%d total hours)\n\r", number, player.name,
                    player.level, (time_now - player.logon_time) / SECONDS_PER_HOUR, hours_played(player));
    // Silver is turned into whole gold and the remainder dropped. The sum is 64 bits wide, so a
    // large purse does not overflow.
    if (const auto& stat = player.perm_stat; with_figures)
        append_format(lines, "  %d HP %d Mana (%d %d %d %d %d) %ld gold %d Tr %d Pr %d Qpts.\n\r", player.max_hp,
                      player.max_mana, stat[STAT_STR], stat[STAT_INT], stat[STAT_WIS], stat[STAT_DEX], stat[STAT_CON],
                      int64_t{player.gold} + player.silver / SILVER_PER_GOLD, player.train, player.practice,
                      player.quest_points);
    return lines;
}

std::string equipment_line(const character& player, int number)
{
    return format_text("%3d) %s, %d items (weight %d) Hit:%d Dam:%d Save:%d AC:%d %d %d %d.\n\r", number, player.name,
                       player.carry_number, player.carry_weight, player.hitroll, player.damroll, player.saving_throw,
                       player.armor[ARMOR_PIERCE], player.armor[ARMOR_BASH], player.armor[ARMOR_SLASH],
                       player.armor[ARMOR_EXOTIC]);
}

std::string snooper_line(const character& player, int number)
{
    // The player must have a descriptor, which the filter in do_check ensures. The snooping
    // descriptor may itself have no character, and then counts as none.
    const character* snooper = player.desc->snooper ? player.desc->snooper->ch : nullptr;
    return format_text("%3d %15s : %s \n\r", number, player.name,
                       snooper ? format_text(" %15s .", snooper->name) : "     (none)      .");
}

// Numbers run from 1 without gaps, because the count rises only for a player that passes the
// filter and is visible to the actor. `listed` says who is wanted, and `describe` turns a player
// and its number into text.
void list_players(const character& ch, auto listed, auto describe)
{
    std::string lines;
    int count = 0;
    for (const character& player : char_list)
        if (is_player(player) && listed(player) && sees_char(ch, player))
            lines += describe(player, ++count);
    paged_text_to_char(lines, ch);
}

// The bytes cover the records themselves, not text or lists they hold elsewhere: 3 records of 400
// bytes give 1200.
template <class Record>
void append_total(std::string& out, std::string_view label, int count)
{
    append_format(out, "%s\t%4d (%8d bytes)\n", label, count, count * sizeof(Record));
}

template <class Record>
void append_total_and_free(std::string& out, std::string_view label, int count)
{
    // Idle records wait in the pool for reuse and come on top of the count, so their bytes are
    // reported apart.
    const int idle = pool_of<Record>().idle();
    append_format(out, "%s\t%4d (%8d bytes), %2d free (%d bytes)\n", label, count, count * sizeof(Record), idle,
                  idle * sizeof(Record));
}

// Adds up the affects on characters, objects and object prototypes: 2 on one character, 1 on an
// object and 3 on a prototype give 6.
int affects_in_use()
{
    int count = 0;
    for (const character& ch : char_list)
        count += ch.affected.size();
    for (const object& obj : object_list)
        count += obj.affects.size();
    obj_index_hash.for_each([&](const obj_index& prototype) { count += prototype.affects.size(); });
    return count;
}

std::string memory_report()
{
    std::string out;
    append_total<mob_index>(out, "MobProt", mob_index_count);
    // char_list holds players as well as mobiles, so both are in this figure; the next line counts
    // the players' additional records.
    append_total_and_free<character>(out, "Mobs", char_list.size());
    append_total_and_free<pcdata>(out, "Pcdata", char_list.count_if(is_player));
    append_total_and_free<descriptor>(out, "Descs", descriptor_list.size());
    append_total<obj_index>(out, "ObjProt", obj_index_count);
    append_total_and_free<object>(out, "Objs", object_list.size());
    append_total_and_free<affect>(out, "Affects", affects_in_use());
    append_total<room_index>(out, "Rooms", room_count);
    append_total<room_exit>(out, "Exits", exit_count);
    return out;
}

// One report serves mobiles and objects; `tally` picks the counter shown in the third column. The
// line format must take vnum, active count, tally and short description in that order.
template <class Prototype>
std::string prototype_report(std::string_view title, const vnum_table<Prototype>& table,
                             format_for<int, int, int, std::string_view> line, int Prototype::*tally)
{
    std::string out = format_text("%s---------------\n", title);
    // The top vnum is included, and unused numbers are skipped because find gives null for them.
    for (int vnum = 0; vnum <= table.top(); ++vnum)
        if (const Prototype* prototype = table.find(vnum))
            append_format(out, line, vnum, prototype->active, prototype->*tally, prototype->short_descr);
    return out;
}

} // namespace

void do_check(character& ch, std::string_view argument)
{
    const std::string mode = first_word(argument);
    const auto anyone = [](const character&) { return true; };
    // Guarantees a descriptor with a character in play, which snooper_line needs.
    const auto playing_and_no_superior = [&](const character& player) {
        return player.desc && playing_character(*player.desc) && !has_more_trust(player, ch);
    };

    // An empty word is a beginning of anything, so a bare `check` lands here and lists without
    // figures. The order settles short forms: `s` means stats, while `sn` gets through to snoop.
    if (is_prefix(mode, "stats"))
        list_players(ch, anyone, [&](const character& player, int number) {
            return status_lines(ch, player, number, !mode.empty());
        });
    else if (is_prefix(mode, "eq"))
        list_players(ch, playing_and_no_superior, equipment_line);
    else if (is_prefix(mode, "snoop") && ch.level < MAX_LEVEL)
        text_to_char("You can't use this check option.\n\r", ch);
    else if (is_prefix(mode, "snoop"))
        list_players(ch, playing_and_no_superior, snooper_line);
    else
        text_to_char("Syntax: 'check'       display info about players\n\r"
                     "        'check stats' display info and resume stats\n\r"
                     "        'check eq'    resume eq of all players\n\r"
                     "Use the stat command in case of doubt about someone...\n\r",
                     ch);
}

void do_sockets(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    std::string lines;
    int count = 0;
    for (const descriptor& d : descriptor_list) {
        if (!d.ch || !sees_char(ch, *d.ch))
            continue;
        // For switched staff the body in use and their own character differ. Visibility goes by
        // the body, either name matches, and the own name is printed.
        const character& own = *own_character(d);
        if (name.empty() || name_match(name, d.ch->name) || name_match(name, own.name)) {
            append_format(lines, "[%3d %2d] %s@%s\n\r", d.socket, d.connected, own.name, d.host);
            ++count;
        }
    }

    if (count == 0)
        return text_to_char("No one by that name is connected.\n\r", ch);
    append_format(lines, "%d user%s\n\r", count, count == 1 ? "" : "s");
    paged_text_to_char(lines, ch);
}

void do_areas(character& ch, std::string_view argument)
{
    if (!argument.empty())
        return text_to_char("No argument is used with this command.\n\r", ch);

    // Views into the areas' own texts, valid here because no area changes while the list is
    // printed.
    std::vector<std::string_view> credits;
    for (const area& region : area_list)
        credits.push_back(region.credits);
    // Filled down the columns, with the row count rounded up. Five areas give 3 rows and are
    // padded to 6 entries: row 0 shows entries 0 and 3, and row 2 shows entry 2 beside an empty
    // one.
    const std::size_t rows = (credits.size() + 1) / 2;
    credits.resize(2 * rows);
    for (std::size_t row = 0; row < rows; ++row)
        raw_to_char(format_text("%-39s%-39s\n\r", credits[row], credits[rows + row]), ch);
}

// Shows counters that are kept up elsewhere, unlike memory_report, which also walks the live lists
// to count.
void do_memory(character& ch, std::string_view)
{
    format_to_char(ch, "Affects %5d\n\r", affect_count);
    format_to_char(ch, "Areas   %5d\n\r", area_count);
    format_to_char(ch, "ExDes   %5d\n\r", exdesc_count);
    format_to_char(ch, "Exits   %5d\n\r", exit_count);
    format_to_char(ch, "Helps   %5d\n\r", help_count);
    format_to_char(ch, "Socials %5d\n\r", social_table.size());
    format_to_char(ch, "Mobs    %5d(%d new format)\n\r", mob_index_count, mob_index_new_count);
    format_to_char(ch, "(in use)%5d\n\r", mobile_count);
    format_to_char(ch, "Objs    %5d(%d new format)\n\r", obj_index_count, obj_index_new_count);
    format_to_char(ch, "Resets  %5d\n\r", reset_count);
    format_to_char(ch, "Rooms   %5d\n\r", room_count);
    format_to_char(ch, "Shops   %5d\n\r", shop_count);
    format_to_char(ch, "Strings %5d strings of %7d bytes (max %d).\n\r", string_count, string_bytes, MAX_STRING);
    format_to_char(ch, "Perms   %5d blocks  of %7d bytes.\n\r", perm_block_count, perm_bytes);
}

// A report that cannot be written is skipped; replace_file has logged why.
void do_dump(character&, std::string_view)
{
    // The results are dropped on purpose, so a failure with one file does not keep the others from
    // being written.
    std::ignore = replace_file(MEMORY_DUMP_FILE, memory_report());
    std::ignore =
        replace_file(MOBILE_DUMP_FILE, prototype_report("\nMobile Analysis\n", mob_index_hash,
                                                        "#%-4d %3d active %3d killed     %s\n", &mob_index::killed));
    std::ignore = replace_file(OBJECT_DUMP_FILE,
                               prototype_report("\nObject Analysis\n", obj_index_hash,
                                                "#%-4d %3d active %3d reset      %s\n", &obj_index::reset_refs));
}
