/*
 * Plays the building guide against a real server, so that the guide and the game cannot drift
 * apart. The lines to type are taken from the guide itself and sent by a builder, whose work must
 * be saved before the server is killed. A second boot then has just the disk to go by, and a
 * visitor tries out what was built.
 */
#include "core/base/text_editing.hpp"
#include "core/storage/files.hpp"
#include "support/places.hpp"
#include "support/running_server.hpp"
#include "support/tcp_client.hpp"

#include <gmock/gmock.h>

#include <csignal>

using testing::HasSubstr;
using testing::Not;

namespace {

constexpr std::string_view SAVED = "Wick Lane - 'wick.are'";

// What the guide tells a builder to type.
std::string walk_through()
{
    // A guide that cannot be read yields no lines, and the wait for the save message then has
    // nothing to find.
    const std::string guide = read_file(source_folder() + "/docs/building.md").value_or("");
    std::string typed;
    bool in_block = false;
    for (std::string_view rest = guide; !rest.empty();) {
        const std::string_view line = take_line(rest);
        if (line.starts_with("```"))
            in_block = line == "```typed";
        else if (in_block)
            typed.append(line).append("\n");
    }
    return typed;
}

void log_in(tcp_client& client)
{
    // Line ends in a row count as one, so the two returns for the messages of the day are blanks.
    client.send("n\nAnn\nsecret\n \n \n");
    // Waiting for the hall shows that the login is over before other commands are sent.
    client.ask("goto 3001", "The Hall");
}

} // namespace

TEST(FirstArea, WhatTheGuideBuildsWorksAfterAColdBoot)
{
    running_server server{copy_fixture_world};
    // Ann is written to disk before the boot with the level and security that building needs, so
    // log_in finds an existing player.
    ASSERT_TRUE(replace_file(server.folder() + "/player/Ann",
                             "#PLAYER\nName Ann~\nVers 6\nRace human~\nLevl 110\nSec 9\nScro 0\nRoom 3004\nGold 100\n"
                             "Pass secret~\nEnd\n\n#END\n"));
    server.start();
    {
        tcp_client builder{server.port()};
        log_in(builder);
        const std::string lines = walk_through();
        std::string answers;
        for (std::string_view rest = lines; !rest.empty();)
            answers += builder.ask(take_line(rest), "> ");
        // The message may come after the last prompt. It is awaited only if not yet seen, as it
        // would not come twice.
        if (answers.find(SAVED) == answers.npos)
            answers += builder.read_until(SAVED);
        EXPECT_THAT(answers, Not(testing::ContainsRegex("Syntax|Huh|Edit ?:")));

        // A signal that can be caught would save the world once more.
        server.send_signal(SIGKILL);
        server.wait_for_exit();
    }

    server.start();
    tcp_client visitor{server.port()};
    log_in(visitor);
    // The order matters: the hatch is tried while locked, then the key is fetched, and only the
    // opened hatch leads north to the bell.
    const std::pair<std::string_view, std::string_view> visit[] = {
        {"goto 20000", "The chandler trims a wick."},
        {"say hello", "Mind the step."},
        {"say knock", "Something scratches behind the door."},
        {"buy lamp", "You buy a tin lamp for "},
        {"open hatch", "It's locked."},
        {"get key", "You get a brass key."},
        {"unlock hatch", "*Click*"},
        {"open hatch", "Ok."},
        {"north", "The Store Room"},
        {"get bell", "The bell gives one thin note."},
    };
    for (const auto& [line, answer] : visit)
        ASSERT_THAT(visitor.ask(line, answer), HasSubstr(answer)) << line;
    EXPECT_THAT(server.log(), Not(HasSubstr("BUG")));
}
