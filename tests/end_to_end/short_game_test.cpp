/*
 * Plays a new character from creation through a won fight to quitting. Commands go out in batches,
 * and waiting for a room's name or the fight's reward keeps the next batch from being sent too
 * early.
 */
#include "support/game_test.hpp"
#include "support/running_server.hpp"
#include "support/tcp_client.hpp"

TEST(ShortGame, ANewCharacterWalksIntoTheSchoolWinsAFightAndQuits)
{
    running_server server;
    server.start();

    tcp_client maren{server.port()};
    maren.read_until("Do you want ANSI? (Y/n) ");
    maren.send("y\nmaren\ny\nwinter\nwinter\nhuman\nf\nwarrior\ng\nn\nsword\n \n");
    maren.read_until("The Door of the Kindling School");

    maren.send("north\nopen east\neast\nget all chest\nwear all\nnorth\npractice sword\npractice sword\nnorth\n");
    maren.read_until("The Straw Room");
    maren.ask("kill strawman", "experience points");

    maren.send("quit\n");
    maren.read_until_closed();
    EXPECT_THAT(server.log(), AllOf(HasSubstr("Maren has quit."), Not(HasSubstr("BUG"))));
}
