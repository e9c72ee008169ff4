/*
 * Takes a running server through termination, a file size limit and hot restarts, and checks that
 * characters and connections survive. The fixture offers two scripted logins: one creates a
 * character by typing, the other writes a player file first. The tests then steer the server and
 * look at its files, its log and what the clients read.
 */
#include "core/storage/files.hpp"
#include "support/game_test.hpp"
#include "support/places.hpp"
#include "support/running_server.hpp"
#include "support/tcp_client.hpp"

#include <csignal>
#include <filesystem>

class PlayersLifetime : public testing::Test {
protected:
    // All answers go out in one batch and are used up in the order of the prompts, so a prompt
    // that is added or moved shifts every answer after it.
    void create_ann(tcp_client& ann)
    {
        ann.read_until("Do you want ANSI? (Y/n) ");
        ann.send("n\nann\ny\nsesame\nsesame\nhuman\nf\nwarrior\ng\nn\nsword\n");
        ann.read_until("Press Return");
        ann.ask("", "Autos have been set.");
    }

    // The file has to be there before the name is sent. Waiting for the pet's arrival matters to
    // the restart test, which gives Rex an order. A failed ASSERT leaves only this helper, not the
    // test that called it.
    void log_in_imm(tcp_client& imm)
    {
        ASSERT_TRUE(replace_file(server.folder() + "/player/Imm",
                                 "#PLAYER\nName Imm~\nVers 6\nLevl 110\nScro 0\nRoom 3700\nPass sesame~\nEnd\n"
                                 "#PET\nVnum 3090\nName rex~\nShD Rex~\nAfBy S\nEnd\n#END\n"));
        imm.read_until("Do you want ANSI? (Y/n) ");
        imm.send("n\nimm\nsesame\n \n \n");
        imm.read_until("Rex has entered the game.");
    }

    // A file that can't be read counts as empty: a HasSubstr check on it fails, but a
    // Not(HasSubstr) check passes.
    std::string game_file(const std::string& path) { return read_file(server.folder() + '/' + path).value_or(""); }

    running_server server;
};

TEST_F(PlayersLifetime, TerminationSavesANewCharacterWhoThenReturns)
{
    server.start();
    {
        tcp_client ann{server.port()};
        create_ann(ann);
        server.send_signal(SIGTERM);
        EXPECT_EQ(server.wait_for_exit(), 1);
    }
    EXPECT_THAT(game_file("player/Ann"),
                AllOf(HasSubstr("Levl 1\n"), HasSubstr("Room 3700\n"), HasSubstr("Vnum 3162")));
    // The password was typed in plain text, so it must show up in neither the player file nor
    // either log.
    EXPECT_THAT(game_file("player/Ann") + game_file("area/log.txt") + server.log(), Not(HasSubstr("sesame")));

    server.start();
    tcp_client ann{server.port()};
    ann.read_until("Do you want ANSI? (Y/n) ");
    ann.send("n\nann\nsesame\n \n");
    ann.read_until("Ann falls from the sky");
    EXPECT_THAT(server.log(), Not(HasSubstr("BUG")));
}

TEST_F(PlayersLifetime, AFullDiskFailsTheSaveAndKeepsThePlayerInTheGame)
{
    server.start();
    tcp_client imm{server.port()};
    log_in_imm(imm);
    server.limit_file_size(16);
    imm.ask("save", "Your character could not be saved.");
    // The refused quit must leave the connection open, as the same client quits again once the
    // limit is lifted.
    imm.ask("quit", "so you stay in the game.");
    server.limit_file_size(std::nullopt);
    imm.ask("quit", "Alas, all good things must come to an end.");
    EXPECT_THAT(game_file("player/Imm"), HasSubstr("Name Imm~"));
}

TEST_F(PlayersLifetime, TwoHotRestartsKeepThePlayersAndTheListener)
{
    // Only one of the two names exists, so the second restart has to run the same executable again.
    std::filesystem::create_directory(server.folder() + "/Debug");
    std::filesystem::copy_file(server_executable(), server.folder() + "/Debug/Veskard.exe");
    server.start();
    tcp_client ann{server.port()};
    tcp_client imm{server.port()};
    create_ann(ann);
    log_in_imm(imm);

    for (int restart = 0; restart < 2; ++restart) {
        // This client stops before logging in, so each restart has to turn it away while the two
        // players stay connected. It is closed by that, hence a new one each round.
        tcp_client stranger{server.port()};
        stranger.read_until("Do you want ANSI? (Y/n) ");

        imm.send("copyover\n");
        EXPECT_THAT(stranger.read_until_closed(), HasSubstr("Sorry, we are rebooting."));
        for (tcp_client* player : {&ann, &imm}) {
            player->read_until("The winds of change howl on");
            player->read_until("Suddenly everything is still");
        }
        // The order shows that the pet came through the restart and still obeys its owner; Ann
        // hearing it shows that her connection still works too.
        imm.ask("order rex say woof", "woof");
        ann.read_until("woof");
    }

    tcp_client{server.port()}.read_until("Do you want ANSI? (Y/n) ");
    EXPECT_FALSE(file_exists(server.folder() + "/data/copyover.txt"));
    EXPECT_THAT(server.log(), AllOf(HasSubstr("main: exe = veskard.exe"), Not(HasSubstr("BUG"))));
}

TEST_F(PlayersLifetime, ASuccessorWithoutItsFileEnds)
{
    server.launch({"6000", "copyover", "99"});
    EXPECT_EQ(server.wait_for_exit(), 1);
    EXPECT_THAT(server.log(), HasSubstr("Copyover file not found."));
}
