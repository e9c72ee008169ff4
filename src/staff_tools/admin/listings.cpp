/*
 * Prints listings for staff: ranges of rooms, mobiles and objects, an area's weapons, the classes,
 * the teachers of one skill group and a player's quest. The range and weapon listings walk the
 * prototype tables by vnum and share show_vnum_line. They change nothing, except that listing
 * rooms moves the lister through them and back.
 */
#include "staff_tools/admin/listings.hpp"

#include "core/core.hpp"
#include "core/storage/resets.hpp"
#include "gameplay/events/quests.hpp"
#include "staff_tools/admin/targets.hpp"
#include "staff_tools/building/areas.hpp"

namespace {

// Takes any record with a vnum and a name, which lets rooms, mobile prototypes and object
// prototypes share it.
void show_vnum_line(const character& ch, const auto& record)
{
    format_to_char(ch, "{R%-5d  {w%-20s\n\r", record.vnum, record.name);
}

template <class Record>
void list_range(const character& ch, const vnum_table<Record>& table, int lower, int upper)
{
    // Both ends are included, and vnums without a record are passed over.
    for (int vnum = lower; vnum <= upper; ++vnum)
        if (const Record* record = table.find(vnum))
            show_vnum_line(ch, *record);
}

// The lister passes through each room, which keeps its area from counting as deserted.
void tour_rooms(character& ch, int lower, int upper)
{
    // Kept because relocate_char changes ch.in_room on the way; the last step uses it to put the
    // lister back.
    room_index* origin = ch.in_room;
    for (int vnum = lower; vnum <= upper; ++vnum) {
        if (room_index* room = room_index_hash.find(vnum)) {
            relocate_char(ch, room);
            show_vnum_line(ch, *room);
        }
    }
    relocate_char(ch, origin);
}

void show_no_quest(const character& ch, const character& victim)
{
    format_to_char(ch, "%s isn't currently on a quest.\n\r", victim.name);
}

// goal is null when the quest's vnum has no prototype, and the victim is then reported as having
// no quest. line takes the victim's name first and the goal second.
void show_quest_goal(const character& ch, const character& victim, const auto* goal,
                     format_for<std::string_view, std::string_view> line)
{
    goal ? format_to_char(ch, line, victim.name, goal->short_descr) : show_no_quest(ch, victim);
}

} // namespace

void do_wrlist(character& ch, std::string_view argument)
{
    constexpr int WIDEST_RANGE = 1000;
    constexpr int HIGHEST_BOUND = 60000;

    // Each call takes the next word off argument, so the order of the calls decides which bound is
    // which. A word that is missing or not a number counts as 0.
    const auto peel_bound = [&] {
        const std::string word = peel_argument(argument);
        return is_integer_text(word) ? to_number(word) : 0;
    };
    const std::string type = peel_argument(argument);
    const int lower = peel_bound();
    const int upper = peel_bound();
    // Subtracted in 64 bits, because two typed bounds can lie further apart than an int holds.
    // From 1 to 1001 is a difference of 1000 and still allowed, which makes up to 1001 lines.
    if (int64_t{upper} - lower > WIDEST_RANGE)
        return text_to_char("{WThat range is too large.\n\r{x", ch);
    if ((lower == 0 && upper == 0) || (type != "r" && type != "m" && type != "o" && type != "p"))
        return text_to_char("{MSyntax: wrlist [type] [lvnum] [uvnum]\n\r{x", ch);
    // Also catches a missing upper bound: "wrlist m 500" gives 500 and 0, passes the width test
    // with -500 and fails here, as 0 is below 500.
    if (lower < 1 || !is_between(upper, lower, HIGHEST_BOUND))
        return text_to_char("{WInvalid level(s).\n\r{x", ch);

    if (type == "r")
        tour_rooms(ch, lower, upper);
    else if (type == "m")
        list_range(ch, mob_index_hash, lower, upper);
    else if (type == "o")
        list_range(ch, obj_index_hash, lower, upper);
}

void do_qstatus(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Check who's quest status?\n\r", ch);
    const character* victim = find_victim(ch, name);
    if (!victim)
        return;

    // Must come first: the quest fields below are read for questing players only.
    if (is_npc(*victim) || !victim->act.has(PLR_QUESTING))
        show_no_quest(ch, *victim);
    else if (victim->quest_mob == QUEST_TARGET_KILLED && victim->quest_giver &&
             !victim->quest_giver->short_descr.empty())
        format_to_char(ch, "%s's quest is ALMOST complete!\n\r", victim->name);
    else if (victim->quest_obj > 0)
        show_quest_goal(ch, *victim, get_obj_index(victim->quest_obj),
                        "%s is on a quest to recover the fabled %s!\n\r");
    else if (victim->quest_mob > 0)
        show_quest_goal(ch, *victim, get_mob_index(victim->quest_mob), "%s are on a quest to slay the dreaded %s!\n\r");
}

void do_weaplist(character& ch, std::string_view argument)
{
    const std::string number = first_word(argument);
    if (!is_integer_text(number))
        return text_to_char("Argument was not a number, or something else went wrong", ch);
    const area* region = area_by_number(to_number(number));
    if (!region)
        return text_to_char("That area vnum does not exist.\n\r", ch);

    // The first pass leaves weapons out by their flags; the second, under its own heading, picks
    // those that have both of its flags at once.
    for_each_in_range(obj_index_hash, *region, [&](const obj_index& obj) {
        if (obj.item_type == ITEM_WEAPON && !obj.extra_flags.has(EXTRA_INVIS | EXTRA_ANTIEVIL))
            show_vnum_line(ch, obj);
    });
    text_to_char("Begning DUALITY search\n\r", ch);
    for_each_in_range(obj_index_hash, *region, [&](const obj_index& obj) {
        if (obj.item_type == ITEM_WEAPON && obj.extra_flags.has_all(EXTRA_ANTIGOOD | EXTRA_ANTIEVIL))
            format_to_char(ch, "{MDUALITY:{x%s {Wvnum {Y%d", obj.short_descr, obj.vnum);
    });
}

// Only prints: the path is part of the text, and no file is opened or written.
void do_showclass(character& ch, std::string_view)
{
    for (const class_entry& row : class_table)
        format_to_char(ch, "../data/class/%s.class\n\rName %s~\n\rWhoN %s\n\rRemort? %d\n\r", row.name, row.name,
                       row.who_name, row.remort);
    text_to_char("Ok.\n\r", ch);
}

void do_cteach(character& ch, std::string_view argument)
{
    if (first_word(argument).empty())
        return text_to_char("Find whom?\n\r", ch);

    std::string teachers;
    // Runs up to and including top(), and find gives null for the gaps between.
    for (int vnum = 0; vnum <= mob_index_hash.top(); ++vnum)
        if (const mob_index* mob = mob_index_hash.find(vnum); mob && mob->teach_flags.has(TEACH_DRACONIAN_2))
            append_format(teachers, "[%5d] %s\n\r", vnum, mob->short_descr);
    // The lines are gathered first, so that an empty result can be answered with a message of its
    // own.
    text_to_char(teachers.empty() ? "No mobiles by that name.\n\r" : teachers, ch);
}
