#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/text_reader.hpp"
#include "core/world/game_tables.hpp"
#include "support/places.hpp"
#include "support/running_server.hpp"
#include "support/tcp_client.hpp"

#include <gmock/gmock.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>

using testing::AnyOf;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

namespace {

// The whole answer to the lines: what arrives before the echo of a word said after them.
std::string answer(tcp_client& client, std::string_view lines)
{
    static int said = 0;
    const std::string word = format_text("sync%d", ++said);
    client.send(format_text("%s\nsay %s\n", lines, word));
    return client.read_until(format_text("say '%s'", word));
}

void send_login(tcp_client& client, std::string_view name)
{
    client.read_until("(Y/n) ");
    client.send(format_text("n\n%s\nsecret\n \n \n", name));
}

// One counted call of the injector's tally.
struct call {
    int number;
    std::string kind;
    std::string path;
};

// What a save left of its journal when it stopped, and so what the next boot must say of it.
enum class journal_left { none, part, whole };

constexpr std::string_view COMPLETED = "Completed the save that was interrupted";
constexpr std::string_view DISCARDED = "Discarded a save that was interrupted";

// The journal at a kill at the call: cut while it is written, whole from then until it is removed.
journal_left journal_at_kill(const std::vector<call>& calls, int at)
{
    journal_left left = journal_left::none;
    for (const call& each : calls) {
        if (!each.path.ends_with("/data/save.journal"))
            continue;
        if (each.number == at && each.kind == "write")
            return journal_left::part;
        if (each.number >= at)
            break;
        left = each.kind == "unlink" ? journal_left::none : journal_left::whole;
    }
    return left;
}

constexpr int DUG_ROOM = 9500;

// Each room of the area files that the game folder lists, with the room that each of its exits leads to (0: none).
std::map<int, std::array<int, DIRECTION_COUNT>> rooms_on_disk(const std::string& folder)
{
    std::map<int, std::array<int, DIRECTION_COUNT>> rooms;
    const std::string list = read_file(folder + "/area/area.lst").value_or("");
    for (std::string_view rest = list; !rest.empty();) {
        const std::string name{take_line(rest)};
        const std::string content = read_file(folder + "/area/" + name).value_or("");
        const std::size_t section = content.find("#ROOMSNEW\n");
        if (name == "$" || section == content.npos)
            continue;

        text_reader file{name, content.substr(section + std::string_view{"#ROOMSNEW"}.size())};
        std::string word;
        for (word = fread_word(file); word == "#ROOM"; word = fread_word(file)) {
            int vnum = 0;
            std::array<int, DIRECTION_COUNT> exits{};
            // Only the keys whose values hold texts need reading; the words of the others are passed one by one.
            for (word = fread_word(file); !word.empty() && word != "EndRoom"; word = fread_word(file))
                if (word == "Vnum") {
                    vnum = fread_number(file);
                } else if (word == "Name" || word == "Desc" || word == "Owner" || word == "Clan") {
                    fread_string(file);
                } else if (word == "ExtraDesc") {
                    fread_string(file);
                    fread_string(file);
                } else if (word == "R") {
                    fread_word(file);
                    fread_word(file);
                    fread_string(file);
                } else if (word == "Exit") {
                    const int door = fread_number(file);
                    fread_string(file);
                    fread_string(file);
                    fread_number(file);
                    fread_number(file);
                    exits.at(door) = fread_number(file);
                    fread_string(file);
                }
            EXPECT_EQ(word, "EndRoom") << name;
            rooms[vnum] = exits;
        }
        EXPECT_EQ(word, "#END") << name;
        EXPECT_FALSE(file.failed()) << name;
    }
    return rooms;
}

// Fails unless every exit in the area files leads to a room in them, and every exit to or from the dug room has its way
// back. Tells whether the dug room is there.
bool check_rooms_on_disk(const std::string& folder)
{
    const auto rooms = rooms_on_disk(folder);
    EXPECT_TRUE(rooms.contains(3001));
    for (const auto& [vnum, exits] : rooms)
        for (int door = 0; door < DIRECTION_COUNT; ++door) {
            const auto there = exits[door] > 0 ? rooms.find(exits[door]) : rooms.end();
            EXPECT_TRUE(exits[door] <= 0 || there != rooms.end())
                << "room " << vnum << " leads " << direction_names[door] << " to " << exits[door];
            if (there != rooms.end() && (vnum == DUG_ROOM || there->first == DUG_ROOM)) {
                EXPECT_EQ(there->second[reverse_direction[door]], vnum)
                    << "room " << vnum << " leads " << direction_names[door] << " to " << there->first;
            }
        }
    return rooms.contains(DUG_ROOM);
}

// What a save leaves while it runs, and what the boot must have put right.
std::vector<std::string> save_leftovers(const std::string& folder)
{
    std::vector<std::string> found;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder))
        if (const std::string name = entry.path().filename(); name.starts_with(".vesktmp.") || name == "save.journal")
            found.push_back(entry.path().string().substr(folder.size() + 1));
    return found;
}

// What the disk held when the server came up again.
struct state {
    bool new_room = false;
    bool ann_new = false;
    bool bob_new = false;
};

struct save_command {
    std::string_view typed;
    bool writes_areas;
    bool writes_players;
};

constexpr save_command ASAVE_CHANGED{"asave changed", true, false};
constexpr save_command SAVES[] = {
    ASAVE_CHANGED,
    {"asave world", true, false},
    {"shutdown", false, true},
    {"copyover", true, true},
};

bool every_point()
{
    const char* chosen = std::getenv("CRASH_POINTS");
    return chosen && std::string_view{chosen} == "all";
}

// Each step waits for the server's pulse, so both players are served side by side.
class Crash : public testing::Test {
protected:
    // The game as a save finds it: Ann, a builder, and Bob were Old at their last "saved" and are New now, and Ann has
    // dug a room up from the hall into another area, whose two files both change. The injector counts from there.
    void play_up_to_the_save(const std::string& fault = "kill", int at = 0, bool sticky = false,
                             const std::string& kinds = "")
    {
        server.emplace(copy_fixture_world);
        const std::string& folder = server->folder();
        std::filesystem::create_directories(folder + "/Debug");
        std::filesystem::copy_file(server_executable(), folder + "/Debug/Veskard.exe");
        for (const auto& [name, level] : {std::pair{"Ann", 110}, std::pair{"Bob", 10}})
            ASSERT_TRUE(replace_file(folder + "/player/" + name,
                                     format_text("#PLAYER\nName %s~\nVers 6\nRace human~\nLevl %d\nSec 9\nScro 0\n"
                                                 "Room 3001\nTitl  the Old~\nPass secret~\nEnd\n\n#END\n",
                                                 name, level)));

        const std::string armed = folder + "/armed";
        tally_file = folder + "/tally";
        const std::pair<const char*, std::string> settings[] = {
            {"LD_PRELOAD", fault_injector_library()},
            {"ASAN_OPTIONS", "verify_asan_link_order=0"},
            {"VESKARD_FAULT_ARM", armed},
            {"VESKARD_FAULT_TALLY", tally_file},
            {"VESKARD_FAULT", fault},
            {"VESKARD_FAULT_AT", std::to_string(at)},
            {"VESKARD_FAULT_STICKY", sticky ? "1" : "0"},
            {"VESKARD_FAULT_KINDS", kinds},
        };
        for (const auto& [name, value] : settings)
            setenv(name, value.c_str(), 1);
        server->start();
        for (const auto& [name, value] : settings)
            unsetenv(name);

        ann.emplace(server->port());
        bob.emplace(server->port());
        send_login(*ann, "Ann");
        send_login(*bob, "Bob");
        ann->send("redit\nup dig 9500\ntitle the New\n");
        bob->send("title the Old\nsave\ntitle the New\n");
        answer(*ann, "");
        ASSERT_THAT(answer(*bob, ""), HasSubstr("Character saved"));
        ASSERT_TRUE(replace_file(armed, ""));
    }

    std::vector<call> tally() const
    {
        std::vector<call> calls;
        const std::string text = read_file(tally_file).value_or("");
        for (std::string_view rest = text; !rest.empty();) {
            std::string_view line = take_line(rest);
            const std::size_t space = line.find(' ');
            const std::size_t second = line.find(' ', space + 1);
            calls.push_back({static_cast<int>(to_number(line.substr(0, space))),
                             std::string{line.substr(space + 1, second - space - 1)},
                             std::string{line.substr(second + 1)}});
        }
        return calls;
    }

    // The calls that one run of the save makes, with nothing failing.
    std::vector<call> calls_of(const save_command& save)
    {
        static std::map<std::string_view, std::vector<call>> counted;
        if (const auto earlier = counted.find(save.typed); earlier != counted.end())
            return earlier->second;

        play_up_to_the_save();
        if (save.typed == "shutdown") {
            ann->send("shutdown\n");
            server->wait_for_exit();
        } else if (save.typed == "copyover") {
            ann->send("copyover\n");
            ann->read_until("spring in the air");
        } else {
            answer(*ann, save.typed);
        }
        return counted[save.typed] = tally();
    }

    // Where a kill is likeliest to leave a mix: between two renames, and while the journal of the first save of
    // several files is written.
    static std::vector<int> points_to_try(const save_command& save, const std::vector<call>& calls)
    {
        std::vector<int> points;
        for (std::size_t index = 0; index < calls.size(); ++index) {
            const bool journal_written = save.writes_areas && calls[index].kind == "write" &&
                                         calls[index].path.ends_with("save.journal") && points.empty();
            const bool between_renames =
                index > 0 && calls[index].kind == "rename" && calls[index - 1].kind == "rename";
            if (every_point() || journal_written || between_renames)
                points.push_back(calls[index].number);
        }
        return points;
    }

    // Boots without the injector, and fails unless the boot says what it did with the journal and leaves nothing of the
    // save behind, the builder's room has both its exits or neither, on the disk as in the game, and both players load.
    state boot_again(journal_left journal)
    {
        ann.reset();
        bob.reset();
        server->start();
        state found;
        const std::string log = server->log();
        if (log.find("The ashes are waltzing") == std::string::npos)
            return found;
        EXPECT_EQ(log.find(COMPLETED) != log.npos, journal == journal_left::whole);
        EXPECT_EQ(log.find(DISCARDED) != log.npos, journal == journal_left::part);
        EXPECT_THAT(save_leftovers(server->folder()), IsEmpty());
        const bool dug_room_on_disk = check_rooms_on_disk(server->folder());
        tcp_client builder{server->port()};
        tcp_client mortal{server->port()};
        send_login(builder, "Ann");
        send_login(mortal, "Bob");
        answer(mortal, "");

        const std::string up = answer(builder, "up");
        found.new_room = up.find("Room 9500") != std::string::npos;
        EXPECT_EQ(found.new_room, dug_room_on_disk);
        const std::string back = answer(builder, found.new_room ? "down" : "goto 9500");
        EXPECT_EQ(back.find(found.new_room ? "Room 3001" : "Room 9500") != std::string::npos, found.new_room) << back;

        // Staff are listed first.
        const std::string who = answer(builder, "who");
        const std::size_t ann_line = who.find("[110 ");
        const std::size_t bob_line = who.find("[ 10 ");
        EXPECT_TRUE(ann_line != who.npos && bob_line != who.npos) << who;
        if (ann_line == who.npos || bob_line == who.npos)
            return found;
        const auto title_at = [&](std::size_t line) { return who.substr(line, who.find('\n', line) - line); };
        for (const std::size_t line : {ann_line, bob_line})
            EXPECT_THAT(title_at(line), AnyOf(HasSubstr("the Old"), HasSubstr("the New")));
        found.ann_new = title_at(ann_line).find("the New") != std::string::npos;
        found.bob_new = title_at(bob_line).find("the New") != std::string::npos;
        EXPECT_THAT(server->log(), Not(HasSubstr("BUG")));
        return found;
    }

    std::optional<running_server> server;
    std::optional<tcp_client> ann;
    std::optional<tcp_client> bob;
    std::string tally_file;
};

} // namespace

// With CRASH_POINTS=all, a save's calls are dealt out to this many tests, which run side by side.
constexpr int SHARES = 3;

class KillDuringSave : public Crash, public testing::WithParamInterface<std::tuple<save_command, int>> {};

// CRASH_POINTS=all kills at every write, sync, rename and removal of every save in turn.
TEST_P(KillDuringSave, BootsToTheStateBeforeOrAfterIt)
{
    const auto& [save, share] = GetParam();
    // Without CRASH_POINTS=all, one test for each of these two stands for the others.
    if (!every_point() && (share > 0 || (save.typed != "asave changed" && save.typed != "shutdown")))
        GTEST_SKIP();
    const std::vector<call> calls = calls_of(save);
    ASSERT_FALSE(calls.empty());

    const std::vector<int> points = points_to_try(save, calls);
    for (std::size_t index = share; index < points.size(); index += every_point() ? SHARES : 1) {
        const int at = points[index];
        SCOPED_TRACE(format_text("%s killed at call %d of %d", save.typed, at, static_cast<int>(calls.size())));
        play_up_to_the_save("kill", at);
        ann->send(std::string{save.typed} + "\n");
        EXPECT_EQ(server->wait_for_exit(), -SIGKILL);

        const state found = boot_again(journal_at_kill(calls, at));
        EXPECT_TRUE(save.writes_areas || !found.new_room);
        EXPECT_TRUE(save.writes_players || (!found.ann_new && !found.bob_new));
        EXPECT_EQ(found.ann_new, found.bob_new) << "the players were saved apart";
    }
}

INSTANTIATE_TEST_SUITE_P(Crash, KillDuringSave, testing::Combine(testing::ValuesIn(SAVES), testing::Range(0, SHARES)),
                         [](const auto& run) {
                             std::string name{std::get<0>(run.param).typed};
                             std::ranges::replace(name, ' ', '_');
                             return format_text("%s_%d", name, std::get<1>(run.param) + 1);
                         });

// Bob's own save, or else the builder's; apart, so that the two run side by side.
class FailingDisk : public Crash, public testing::WithParamInterface<bool> {};

// A save that is told as failed changed nothing on the disk, and one told as done is there after a reboot, even when
// the disk failed it after it was recorded.
TEST_P(FailingDisk, LeavesWhatTheSaverWasTold)
{
    const bool by_bob = GetParam();
    const std::vector<call> calls = by_bob ? std::vector<call>{} : calls_of(ASAVE_CHANGED);
    const auto first = [&](std::string_view kind, std::string_view path_end) {
        const auto found = std::ranges::find_if(
            calls, [&](const call& each) { return each.kind == kind && each.path.ends_with(path_end); });
        return found == calls.end() ? 0 : found->number;
    };

    struct fault_case {
        bool by_bob;
        std::string fault;
        int at;
        bool sticky;
        std::string kinds;
        bool saved;
        bool leaves_journal;
    };
    const fault_case cases[] = {
        {false, "enospc", first("write", ".vesktmp.1"), true, "", false, false},
        {false, "eio", first("fsync", "area"), false, "", false, false},
        {false, "eio", first("rename", "town.are"), false, "", true, true},
        {false, "eio", first("unlink", "save.journal"), false, "", true, true},
        {true, "enospc", 1, true, "write", false, false},
        {true, "eio", 1, false, "rename", true, true},
    };
    for (const fault_case& each : cases) {
        if (each.by_bob != by_bob)
            continue;
        SCOPED_TRACE(format_text("%s at call %d of %s", each.fault, each.at, each.by_bob ? "save" : "asave changed"));
        ASSERT_GT(each.at, 0);
        play_up_to_the_save(each.fault, each.at, each.sticky, each.kinds);
        const std::string told = each.by_bob ? answer(*bob, "save") : answer(*ann, ASAVE_CHANGED.typed);
        EXPECT_EQ(told.find(each.by_bob ? "Character saved" : "Saved zones") != std::string::npos &&
                      told.find("ould not") == std::string::npos,
                  each.saved)
            << told;
        server->send_signal(SIGKILL);
        server->wait_for_exit();

        const state found = boot_again(each.leaves_journal ? journal_left::whole : journal_left::none);
        EXPECT_EQ(each.by_bob ? found.bob_new : found.new_room, each.saved);
        EXPECT_FALSE(found.ann_new);
    }
}

INSTANTIATE_TEST_SUITE_P(Crash, FailingDisk, testing::Bool(),
                         [](const auto& by_bob) { return by_bob.param ? "save" : "asave_changed"; });
