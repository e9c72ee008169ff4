/*
 * Boots the shipped world afresh for each test and holds it against what the program expects of
 * it: the numbers in a header, the entries of its tables, the help pages, the links between rooms
 * and a day of running. The help tests ask has_help whether a page exists and first_page which one
 * wins, and the walking test compares two sets of rooms grown from the temple. The checks are
 * EXPECTs, so one run reports every mismatch it meets.
 */
#include "core/storage/files.hpp"
#include "core/world/group_table.hpp"
#include "server/command_table.hpp"
#include "support/game_test.hpp"
#include "support/places.hpp"
#include "support/world_checks.hpp"

#include <set>
#include <sstream>

namespace {

class ShippedWorld : public game_test {
protected:
    void SetUp() override
    {
        prepare_folder(true);
        boot();
    }
};

bool has_help(std::string_view keyword, int level = MAX_LEVEL)
{
    return help_list.find_if([&](const help_entry& help) {
        // A negative level stands for a limit one below its size: -1 is readable from 0, and -3
        // from 2.
        return (help.level < 0 ? -help.level - 1 : help.level) <= level && name_match_exact(keyword, help.keyword);
    });
}

// Kept by hand: a topic newly named in the code goes unchecked until it is added here.
constexpr std::string_view topics_that_the_code_names[] = {
    "greeting",  "summary",      "motd",       "imotd",       "rules",   "story", "wizlist", "harth",  "newbie info",
    "race help", "group header", "group help", "menu choice", "premise", "olc",   "exit",    "mob_ac", "item_weapon"};

// The page that `help word` shows first to a reader of this trust.
const help_entry* first_page(std::string_view word, int trust)
{
    return help_list.find_if([&](const help_entry& help) {
        // Unlike has_help, this uses the looser name_match, so load order decides between several
        // matching pages.
        return (help.level < 0 ? -help.level - 1 : help.level) <= trust && name_match(word, help.keyword);
    });
}

bool leads_to(const room_index& from, int vnum)
{
    // Exit slots may be null or lead to no room. Doors are not looked at, so a closed one counts
    // as a way through.
    return std::ranges::any_of(from.exits,
                               [&](room_exit* exit) { return exit && exit->to_room && exit->to_room->vnum == vnum; });
}

// The temple and every room that is `joined` to one of those already found.
std::set<int> spread_from_the_temple(auto joined)
{
    std::set<int> found{ROOM_VNUM_TEMPLE};
    // A list of rooms whose neighbours are still to be looked up. It ends even where rooms form a
    // circle, since insert reports true just once for a vnum and each room is queued once.
    for (std::vector<int> fresh{ROOM_VNUM_TEMPLE}; !fresh.empty();) {
        const room_index& known = *get_room_index(fresh.back());
        fresh.pop_back();
        room_index_hash.for_each([&](const room_index& other) {
            if (joined(known, other) && found.insert(other.vnum).second)
                fresh.push_back(other.vnum);
        });
    }
    return found;
}

// The others are where the game itself puts people, or stock.
bool is_public(const room_index& room)
{
    // The room numbered one above a pet shop holds its stock: a shop at 100 makes 101 the kennel.
    const room_index* before = get_room_index(room.vnum - 1);
    const bool is_kennel = before && before->room_flags.has(ROOM_PET_SHOP);
    const bool is_for_staff = room.area == get_room_index(ROOM_VNUM_STAFF_ARRIVAL)->area;
    // The bounds are strict, so the refuge and the honor circle themselves are left out along with
    // everything beyond them.
    return !is_kennel && !is_for_staff && !room.room_flags.has(ROOM_ARENA | ROOM_HON_CIRC) &&
           room.vnum > ROOM_VNUM_BUILDERS_REFUGE && room.vnum != ROOM_VNUM_WAR_ENTRANCE &&
           room.vnum < ROOM_VNUM_HONOR_CIRCLE;
}

TEST_F(ShippedWorld, HoldsEveryVnumThatTheCodeNames)
{
    // Rules about these numbers apply only to a world that uses them.
    const auto is_optional = [](std::string_view name) {
        return occurs_in("RESERVED", name) || occurs_in("DETACHED", name);
    };

    int checked = 0;
    std::istringstream header{read_file(source_folder() + "/src/core/world/vnums.hpp").value()};
    for (std::string name, equals, value; header >> name;) {
        // The header is read as words split at white space. From "int ROOM_VNUM_X = 12;" the word
        // "int" is passed over, then the name draws in "=" and "12;". A constant defined through
        // another name does not start with a digit and is skipped.
        if (!occurs_in("_VNUM_", name) || !(header >> equals >> value) || !is_digit(value[0]) || is_optional(name))
            continue;
        const int vnum = to_number(value);
        EXPECT_FALSE(name.starts_with("ROOM") && !get_room_index(vnum)) << name;
        EXPECT_FALSE(name.starts_with("OBJ") && !get_obj_index(vnum)) << name;
        EXPECT_FALSE(name.starts_with("MOB") && !get_mob_index(vnum)) << name;
        ++checked;
    }
    // Without this, a change in the header's layout could leave the loop with nothing to check and
    // the test would still pass.
    EXPECT_GT(checked, 50);

    for (const weapon_entry& weapon : weapon_table)
        EXPECT_TRUE(get_obj_index(weapon.vnum)) << weapon.name;
    for (int vnum = OBJ_VNUM_FIRST_GOLEM_PART; vnum <= OBJ_VNUM_LAST_GOLEM_PART; ++vnum)
        EXPECT_TRUE(get_obj_index(vnum)) << vnum;
    for (int vnum = ROOM_VNUM_FIRST_WAR_BATTLE; vnum <= ROOM_VNUM_LAST_WAR_BATTLE; ++vnum)
        EXPECT_TRUE(get_room_index(vnum)) << vnum;
}

TEST_F(ShippedWorld, HasAHelpForEveryCommandSkillGroupRaceAndClassAndEveryTopicThatTheCodeNames)
{
    // Each page must be readable at the lowest trust that has the command, with 1 as the floor, so
    // a command of level 0 is asked for at 1.
    for (const command_entry& command : command_table)
        EXPECT_TRUE(has_help(command.keyword, std::max(command.level, 1))) << command.keyword;
    for (int sn = 1; is_named_skill(sn); ++sn)
        EXPECT_TRUE(has_help(skill_table[sn].name, 1)) << skill_table[sn].name;
    for (const group_entry& group : group_table)
        EXPECT_TRUE(group.name.empty() || has_help(group.name, 1)) << group.name;
    // Races and classes are asked for at trust 0, so a page of level 1 would be enough for a skill
    // but fails here.
    for (const race_entry& race : race_table)
        EXPECT_TRUE(!race.pc_race || has_help(race.name, 0)) << race.name;
    for (const class_entry& row : class_table)
        EXPECT_TRUE(has_help(row.name, 0)) << row.name;
    for (const std::string_view topic : topics_that_the_code_names)
        EXPECT_TRUE(has_help(topic)) << topic;
}

// Help shows every page that matches, in load order, and the login screens only the first, so a page whose keyword
// merely begins with the word must not come before the word's own page.
TEST_F(ShippedWorld, HelpOnACommandOrANamedTopicShowsItsOwnPageFirst)
{
    for (const std::string_view topic : topics_that_the_code_names) {
        const help_entry* page = first_page(topic, MAX_LEVEL);
        EXPECT_TRUE(page && name_match_exact(topic, page->keyword)) << topic;
    }

    // A quote opens a quoted argument, so help never sees this word; SAY's page names it.
    const std::set<std::string_view> not_looked_up{"'"};
    for (const command_entry& command : command_table) {
        if (not_looked_up.contains(command.keyword))
            continue;
        // The two readers can get different first pages: one hidden from the lower trust may come
        // earlier in the list and win at MAX_LEVEL.
        for (const int trust : {std::max(command.level, 1), MAX_LEVEL}) {
            const help_entry* page = first_page(command.keyword, trust);
            EXPECT_TRUE(page && name_match_exact(command.keyword, page->keyword))
                << command.keyword << " at trust " << trust << " shows " << (page ? page->keyword.view() : "nothing");
        }
    }
}

TEST_F(ShippedWorld, EveryPublicRoomCanBeWalkedToFromTheTempleAndBack)
{
    const auto there = spread_from_the_temple([](auto& known, auto& other) { return leads_to(known, other.vnum); });
    // Swapping the arguments follows exits backwards, which finds the rooms that can reach the
    // temple. A pit with a way in but none out is in the first set and missing from this one.
    const auto back = spread_from_the_temple([](auto& known, auto& other) { return leads_to(other, known.vnum); });
    room_index_hash.for_each([&](const room_index& room) {
        EXPECT_TRUE(!is_public(room) || (there.contains(room.vnum) && back.contains(room.vnum))) << room.vnum;
    });
}

TEST_F(ShippedWorld, RunsAGameDayWithAVisitorInEveryAreaAndNoBugLine)
{
    // Areas without a player lie still.
    std::vector<character*> visitors;
    // The search in an area stops once its player count is no longer zero, so a visitor placed in
    // the first room found ends it.
    for (const area& region : area_list)
        for (int vnum = std::max(region.min_vnum, ROOM_VNUM_TEMPLE / 2); vnum <= region.max_vnum && region.players == 0;
             ++vnum)
            if (get_room_index(vnum))
                visitors.push_back(&immortal(format_text("Visitor%c", 'a' + visitors.size()), vnum));

    const int day = game_time.day;
    pulses(24 * PULSE_TICK);
    // Compared for difference, not for day + 1, because the day number may start over at the end
    // of a month.
    EXPECT_NE(game_time.day, day);
    EXPECT_THAT(world_faults(), IsEmpty());
}

} // namespace
