/*
 * Drives the input side of a connection at two levels. The Input tests put bytes into inbuf or
 * run_buffer and call assemble_input_line directly, so the cutting of lines, the repeats and the
 * speedwalk are seen without a running loop. The GamePass tests run whole pulses, which brings in
 * lag, password checks, bans and the closing of connections. In both, heard takes away what a
 * connection has been sent, so an expectation covers the output since the one before it.
 */
#include "core/net/connection.hpp"
#include "core/net/input.hpp"
#include "support/game_test.hpp"

using namespace std::string_literals;
using testing::Each;
using testing::ElementsAre;

namespace {

using lines = std::vector<std::string>;

// The lines that the loop would be given, one for each pass, until there are no more.
lines lines_from(descriptor& d, std::string_view bytes)
{
    // Added to what an earlier call left behind, so a line may arrive in pieces: "thr" waits here
    // until "ee\r" completes it.
    d.inbuf += bytes;
    lines taken;
    // The exchange empties command_line before the next call, so a call that finds no whole line
    // leaves it empty and ends the loop. A line with nothing printable in it comes as one blank
    // and does not end it.
    for (assemble_input_line(d); !d.command_line.empty(); assemble_input_line(d))
        taken.push_back(std::exchange(d.command_line, ""));
    return taken;
}

std::string repeated(std::string_view text, int count)
{
    std::string all;
    while (count-- > 0)
        all += text;
    return all;
}

} // namespace

class Input : public game_test {};

TEST_F(Input, BytesAreCutIntoPrintableLines)
{
    descriptor& d = *player("Ann").desc;
    // The cases share one descriptor and depend on their order: "!" and "!again" both repeat the
    // "look" of the case before them.
    for (const auto& [bytes, expected] : std::vector<std::pair<std::string, lines>>{
             {"one\r\n\r\ntwo\nthr", {"one", "two"}},
             {"ee\r", {"three"}},
             {"\bab\bc\n", {"ac"}},
             {"\xff\xfd\x01\0\tlook\x7f\n"s, {"look"}},
             {"!\n!again\n", {"look", "look"}},
             {"\x01\x02\n", {" "}},
             {std::string(254, 'a') + "\nnext\n", {std::string(254, 'a'), "next"}},
         })
        EXPECT_EQ(lines_from(d, bytes), expected);
    // A line of 254 characters still passes whole, so no complaint has been sent.
    EXPECT_EQ(heard(d), "");

    // A line is cut where it reaches the limit as typed, even when a backspace sent later would have shortened it.
    for (const std::string& bytes :
         {std::string(300, 'b') + "\ntyped ahead\n", std::string(254, 'b') + "\b\b\ntyped ahead\n"}) {
        // The line typed ahead, already in inbuf, goes with the rest of the cut one: a single line
        // comes back.
        EXPECT_EQ(lines_from(d, bytes), lines{std::string(254, 'b')});
        EXPECT_EQ(heard(d), "Line too long.\n\r");
    }
    // 253 characters stay below the limit, so the backspaces count: 253 less two is 251, and the d
    // makes 252.
    EXPECT_EQ(lines_from(d, std::string(253, 'c') + "\b\bd\n"), lines{std::string(251, 'c') + "d"});
    EXPECT_EQ(heard(d), "");
}

// A dialogue may look ahead at the lines that wait; it must see them as they will be taken.
TEST_F(Input, TheLinesWaitingAreTheOnesTakenNext)
{
    descriptor& d = connect();
    // At most three lines are asked for, so "more" is not among them. The look ahead also stops
    // before a line that is too long and before one without a line end.
    for (const auto& [bytes, expected] : std::vector<std::pair<std::string, lines>>{
             {"n\r\n\r\nAnn\n\rsecret\nmore\n", {"n", "Ann", "secret"}},
             {"a\bb\x01\n\n\x02\nrest", {"b", " "}},
             {std::string(253, 'a') + "\nnext\n", {std::string(253, 'a'), "next"}},
             {"short\n" + std::string(300, 'b') + "\nafter\n", {"short"}},
             {"unfinished", {}},
         }) {
        // Assigned and not appended, or "rest" would run into the next case.
        d.inbuf = bytes;
        const lines waiting = waiting_lines(d, 3);
        EXPECT_EQ(waiting, expected) << bytes;
        lines taken = lines_from(d, "");
        // Taking goes on past the three lines looked at, so the surplus is dropped. Had fewer been
        // taken than were waiting, the sizes would still differ and the comparison fail.
        taken.resize(std::min(taken.size(), waiting.size()));
        EXPECT_EQ(taken, waiting) << bytes;
        heard(d);
    }
}

TEST_F(Input, PasswordsAreNeitherRememberedNorRepeated)
{
    descriptor& d = connect();
    lines_from(d, "Ann\n");
    for (const connection_state state : {CONN_ASK_PASSWORD, CONN_NEW_PASSWORD, CONN_CONFIRM_PASSWORD}) {
        d.connected = state;
        // In these states "!bang" is taken as it stands and repeats nothing, and last_line keeps
        // the "Ann" from before, so a later "!" has no password to bring back.
        EXPECT_THAT(lines_from(d, "secret\n!bang\n"), ElementsAre("secret", "!bang"));
        EXPECT_EQ(d.last_line, "Ann");
    }
}

TEST_F(Input, TheTwentySixthEqualLineBecomesQuit)
{
    descriptor& d = *player("Ann").desc;
    auto& ivo = immortal("Ivo");
    ivo.wiznet.set(WIZNET_ON | WIZNET_SPAM);

    // Thirty times "n" passes, though "say $t" is stopped at its 26th.
    EXPECT_THAT(lines_from(d, repeated("n\n", 30)), Each("n"));
    // A "!" counts as the line it repeats: 20 typed and 5 repeated make 25, so the next is the
    // 26th.
    EXPECT_THAT(lines_from(d, repeated("say $t\n", 20) + repeated("!\n", 5)), Each("say $t"));
    EXPECT_EQ(lines_from(d, "!\n"), lines{"quit"});
    EXPECT_THAT(heard(d), HasSubstr("PUT A LID ON IT"));
    EXPECT_THAT(heard(ivo), AllOf(HasSubstr("spam Ann spam"), HasSubstr("Say $t")));

    // Through an alias as well: the line is judged by the command it runs.
    d.ch->pcdata->alias[0] = "pw";
    d.ch->pcdata->alias_sub[0] = "password";
    for (const std::string& line : {"pass secret other"s, "pw secret other"s}) {
        EXPECT_EQ(lines_from(d, repeated(line + "\n", 26)).back(), "quit") << line;
        EXPECT_THAT(heard(ivo), AllOf(HasSubstr("spam Ann spam"), Not(HasSubstr("secret")))) << line;
    }
}

TEST_F(Input, ASpeedwalkGoesBeforeWhatIsTyped)
{
    descriptor& d = *player("Ann").desc;
    // A number repeats the one step after it, and 0 drops that step. An o opens the direction
    // behind it just once, so "2onn" is one "open north" and then "n". A number with no step
    // behind it gives nothing.
    for (const auto& [run, expected] : std::vector<std::pair<std::string, lines>>{
             {"3n2e", {"n", "n", "n", "e", "e"}},
             {"10s", lines(10, "s")},
             {"0nuu", {"u", "u"}},
             {"2onn", {"open north", "n"}},
             {"w3", {"w"}},
         }) {
        d.run_buffer = run;
        EXPECT_EQ(lines_from(d, ""), expected) << run;
    }

    d.run_buffer = "d";
    d.inbuf = "look\n";
    assemble_input_line(d);
    EXPECT_EQ(std::exchange(d.command_line, ""), "d");
    // A later call empties the buffer, when no step is left and the typed line has its turn.
    EXPECT_FALSE(d.run_buffer.empty()) << "the run is on during its last step";
    EXPECT_EQ(lines_from(d, ""), lines{"look"});
    EXPECT_TRUE(d.run_buffer.empty());
}

class GamePass : public game_test {};

TEST_F(GamePass, LagHoldsLinesBackAndEachPassTakesOne)
{
    auto& ann = player("Ann");
    pulses(1);
    ann.wait = 3;
    ann.daze = 2;
    ann.desc->inbuf = "alias\nxyzzy\n";

    // A wait of 3 holds the input for three pulses, while daze runs out beside it. The fourth
    // pulse takes "alias" and the fifth "xyzzy".
    pulses(3);
    EXPECT_EQ(ann.desc->inbuf, "alias\nxyzzy\n");
    EXPECT_EQ(ann.daze, 0);
    pulses(1);
    EXPECT_THAT(heard(ann), AllOf(HasSubstr("no aliases"), Not(HasSubstr("Huh?"))));
    pulses(1);
    EXPECT_THAT(heard(ann), HasSubstr("Huh?"));
}

TEST_F(GamePass, LinesSentAheadWaitUnreadWhileAPasswordIsChecked)
{
    auto& ann = player("Ann");
    descriptor& d = *ann.desc;
    // As while the threads beside the game check a password, for however many passes they take.
    d.hashing = true;
    send(d, repeated("say waited\n", 200));
    // The 200 lines are 2200 bytes, and the connection has to outlast them unread.
    pulses(3);
    ASSERT_EQ(ann.desc, &d);
    EXPECT_EQ(heard(d), "");

    d.hashing = false;
    pulses(2);
    ASSERT_EQ(ann.desc, &d);
    EXPECT_EQ(heard(d), repeated("You say 'waited'\n\r\n\r", 2));
}

TEST_F(GamePass, ALineLongerThanTheInputIsCutAndTheConnectionStays)
{
    descriptor& d = *player("Ann").desc;
    send(d, "say " + std::string(3000, 'x') + "\nsay next\n");
    pulses(4);
    // Of the 254 characters kept, "say " takes four, which leaves 250 for the text.
    EXPECT_EQ(heard(d), "Line too long.\n\rYou say '" + std::string(250, 'x') + "'\n\r\n\rYou say 'next'\n\r\n\r");

    // Rubbed out as it was typed, a long paste is short.
    send(d, repeated("a\b", 600) + "say fits\n");
    pulses(4);
    EXPECT_EQ(heard(d), "You say 'fits'\n\r\n\r");
    EXPECT_TRUE(d.valid);
    EXPECT_THAT(log_text(), Not(HasSubstr("EOF encountered")));
}

TEST_F(GamePass, TheRestOfACutLineIsThrownAwayABufferAtATime)
{
    descriptor& d = *player("Ann").desc;
    send(d, "say " + std::string(40000, 'x') + "\nsay next\n");
    pulses(3);
    // After three passes the long line is cut but its end is not yet reached, so "say next" must
    // not have run.
    EXPECT_THAT(heard(d), AllOf(HasSubstr("Line too long."), Not(HasSubstr("next"))));
    pulses(40);
    EXPECT_THAT(heard(d), HasSubstr("You say 'next'"));
}

TEST_F(GamePass, TheTickComesOnTheFirstPulseAndEveryMinuteAfter)
{
    auto& ivo = immortal("Ivo");
    ivo.wiznet.set(WIZNET_ON | WIZNET_TICKS);
    pulses(1);
    EXPECT_THAT(heard(ivo), HasSubstr("TICK!"));
    pulses(PULSE_TICK - 1);
    EXPECT_THAT(heard(ivo), Not(HasSubstr("TICK!")));
    pulses(1);
    EXPECT_THAT(heard(ivo), HasSubstr("TICK!"));
}

TEST_F(GamePass, ALineBringsAnIdlePlayerBackFromTheVoid)
{
    auto& bob = player("Bob", {.room = GARDEN});
    auto& ann = player("Ann", {.room = ROOM_VNUM_VOID});
    ann.pre_void_room = room(GARDEN);
    type(ann, "");
    EXPECT_EQ(ann.in_room, &room(GARDEN));
    EXPECT_FALSE(ann.pre_void_room);
    EXPECT_THAT(heard(bob), HasSubstr("Ann has returned from the void."));
}

TEST_F(GamePass, SlowPasswordChecksTakeTurnsAndLeaveTimeForPlayers)
{
    // Attaching a character by hand puts the connection straight at the new password, with the
    // answer waiting in inbuf. Once that is dealt with, the state changes, which is what unchecked
    // counts by.
    const auto type_new_password = [&]() -> descriptor& {
        descriptor& d = connect();
        d.ch = &alloc_char();
        d.ch->pcdata = &alloc_pcdata();
        d.ch->desc = &d;
        d.connected = CONN_NEW_PASSWORD;
        d.inbuf = "secret\n";
        return d;
    };
    const auto unchecked = [] {
        return descriptor_list.count_if([](const descriptor& d) { return d.connected == CONN_NEW_PASSWORD; });
    };

    auto& ann = player("Ann");
    for (int count = 0; count < 200; ++count)
        type_new_password();
    ann.desc->inbuf = "xyzzy\n";
    pulses(1);
    EXPECT_THAT(heard(ann), HasSubstr("Huh?"));
    const int left_over = unchecked();
    EXPECT_GT(left_over, 100);

    // The newest connection is the first that a pass looks at.
    descriptor& latecomer = type_new_password();
    pulses(2);
    // The latecomer is now counted too, so a number below left_over means that at least two older
    // ones were done while it waited.
    EXPECT_LT(unchecked(), left_over);
    EXPECT_EQ(latecomer.connected, CONN_NEW_PASSWORD);
}

TEST_F(GamePass, OnlyASiteBannedForAllIsTurnedAwayBeforeTheFirstQuestion)
{
    auto& ivo = immortal("Ivo");
    type(ivo, "ban localhost newbies Too many.");
    EXPECT_THAT(heard(connect()), HasSubstr("Do you want ANSI?"));

    // The star stands for the start of the name, so "*host" covers localhost.
    type(ivo, "ban *host all Far too many.");
    descriptor& refused = connect();
    EXPECT_EQ(heard(refused), "Your site has been banned from this mud.\n\r");
    EXPECT_FALSE(refused.valid);
    EXPECT_EQ(descriptor_list.size(), 2);
}

TEST_F(GamePass, ClosingAtShutdownSendsTheLastWordsAndEmptiesTheWorld)
{
    auto& ivo = immortal("Ivo");
    auto& rat = mobile(RAT);
    // Puts Ivo into the rat by hand: the descriptor moves to the mobile, and original leads back
    // to the player.
    descriptor& d = *std::exchange(ivo.desc, nullptr);
    d.original = &ivo;
    d.ch = &rat;
    rat.desc = &d;

    shutdown_requested = true;
    text_to_char("Goodbye.", rat);
    close_socket(d);
    EXPECT_THAT(heard(d), HasSubstr("Goodbye."));
    EXPECT_FALSE(ivo.valid);
    EXPECT_FALSE(rat.desc);
    // The player is extracted through original, while the rat stays behind without a descriptor.
    EXPECT_EQ(room(HALL).characters.size(), 1);
    EXPECT_EQ(find_player("Ivo"), nullptr);
}
