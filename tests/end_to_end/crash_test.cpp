#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "core/storage/files.hpp"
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

    // Boots without the injector, and fails unless the builder's room has both its exits or neither and both players
    // load.
    state boot_again()
    {
        ann.reset();
        bob.reset();
        server->start();
        state found;
        if (server->log().find("The ashes are waltzing") == std::string::npos)
            return found;
        tcp_client builder{server->port()};
        tcp_client mortal{server->port()};
        send_login(builder, "Ann");
        send_login(mortal, "Bob");
        answer(mortal, "");

        const std::string up = answer(builder, "up");
        found.new_room = up.find("Room 9500") != std::string::npos;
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

class KillDuringSave : public Crash, public testing::WithParamInterface<save_command> {};

// CRASH_POINTS=all kills at every write, sync and rename of every save in turn.
TEST_P(KillDuringSave, BootsToTheStateBeforeOrAfterIt)
{
    const save_command& save = GetParam();
    // Without CRASH_POINTS=all, these two stand for the others.
    if (!every_point() && save.typed != "asave changed" && save.typed != "shutdown")
        GTEST_SKIP();
    const std::vector<call> calls = calls_of(save);
    ASSERT_FALSE(calls.empty());

    for (const int at : points_to_try(save, calls)) {
        SCOPED_TRACE(format_text("%s killed at call %d of %d", save.typed, at, static_cast<int>(calls.size())));
        play_up_to_the_save("kill", at);
        ann->send(std::string{save.typed} + "\n");
        EXPECT_EQ(server->wait_for_exit(), -SIGKILL);

        const state found = boot_again();
        EXPECT_TRUE(save.writes_areas || !found.new_room);
        EXPECT_TRUE(save.writes_players || (!found.ann_new && !found.bob_new));
        EXPECT_EQ(found.ann_new, found.bob_new) << "the players were saved apart";
    }
}

INSTANTIATE_TEST_SUITE_P(Crash, KillDuringSave, testing::ValuesIn(SAVES), [](const auto& save) {
    std::string name{save.param.typed};
    std::ranges::replace(name, ' ', '_');
    return name;
});

// A save that is told as failed changed nothing on the disk, and one told as done is there after a reboot, even when
// the disk failed it after it was recorded.
TEST_F(Crash, WhatAFailingDiskLeavesIsWhatTheSaverWasTold)
{
    const std::vector<call> calls = calls_of(ASAVE_CHANGED);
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
    };
    const fault_case cases[] = {
        {false, "enospc", first("write", ".vesktmp.1"), true, "", false},
        {false, "eio", first("fsync", "area"), false, "", false},
        {false, "eio", first("rename", "town.are"), false, "", true},
        {true, "enospc", 1, true, "write", false},
        {true, "eio", 1, false, "rename", true},
    };
    for (const fault_case& each : cases) {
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

        const state found = boot_again();
        EXPECT_EQ(each.by_bob ? found.bob_new : found.new_room, each.saved);
        EXPECT_FALSE(found.ann_new);
    }
}
