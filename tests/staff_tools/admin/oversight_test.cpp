/*
 * Types staff commands as characters of different levels and checks the answers, what others hear
 * and the files left behind. It covers site bans, travel, snooping and switching, closing the
 * game, penalties and players loaded while offline. The tests share a method: a directory put
 * where a file should be written makes a save fail, and the test then checks that nothing was half
 * done. Where a body may change or vanish, the descriptor is held by reference and typed to
 * directly.
 */
#include "core/net/connection.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/trade/auction.hpp"
#include "mechanics/combat/death.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "staff_tools/admin/bans.hpp"
#include "staff_tools/admin/timed_reboot.hpp"
#include "support/game_test.hpp"

#include <filesystem>

class Bans : public game_test {};

TEST_F(Bans, StarsDecideWhichHostsMatchAndTheTypeWhoIsKeptOut)
{
    auto& odo = immortal("Odo");
    // A star in front matches the end of a host, one behind matches its start, two match anywhere,
    // and none asks for the whole name. The types are shortened here: a stands for all and n for
    // newbies.
    for (const char* line : {"ban *.tail all x", "ban head.* a x", "ban *mid* all x", "ban exact n x"})
        EXPECT_THAT(type(odo, line), HasSubstr("You have banned the site"));

    for (const char* host : {"a.TAIL", "Head.b", "amidst"})
        EXPECT_TRUE(site_is_banned(host, BAN_ALL)) << host;
    // The first has .tail only in the middle, the second has head. only after another letter, and
    // the third is banned for newbies but not for all.
    for (const char* host : {"a.tail.b", "ahead.b", "exact"})
        EXPECT_FALSE(site_is_banned(host, BAN_ALL)) << host;
    EXPECT_TRUE(site_is_banned("EXACT", BAN_NEWBIES));
    EXPECT_FALSE(site_is_banned("exactly", BAN_NEWBIES));

    // Once the stars are taken off nothing is left to match, and such a ban would fit any host.
    EXPECT_THAT(type(odo, "ban ** all x"), HasSubstr("You have to ban SOMETHING."));
    EXPECT_THAT(type(odo, "ban site all"), HasSubstr("You must specify a reason."));
    EXPECT_THAT(type(odo, "ban site some x"), HasSubstr("Acceptable ban types"));
    // A ban is lifted by its bare text, without the star, so the starred form is not found
    // although the ban exists.
    EXPECT_THAT(type(odo, "allow *.tail"), HasSubstr("Site is not banned."));

    // The bans were set at level 110. Ina, at 108, may neither replace nor lift them.
    auto& ina = player("Ina", {.level = 108});
    EXPECT_THAT(type(ina, "ban exact all x"), HasSubstr("set by a higher power"));
    EXPECT_THAT(type(ina, "allow exact"), HasSubstr("not powerful enough"));

    type(odo, "ban localhost all x");
    EXPECT_THAT(heard(connect()), HasSubstr("Your site has been banned"));
}

TEST_F(Bans, OnlyPermanentOnesSurviveARestartInTheirOrder)
{
    auto& odo = immortal("Odo");
    type(odo, "permban *one permit a~b");
    type(odo, "ban brief all x");
    type(odo, "permban two all Spam");
    // The newest ban stands first and the temporary one is missing. The tilde in the reason has
    // become a dash, because a tilde ends a string in the file.
    EXPECT_EQ(read_game_file("area/ban.txt"),
              "#BANS\ntwo~\nOdo~\n110\nDF\nSpam~\n\none~\nOdo~\n110\nBEF\na-b~\n\n#END\n");

    // Loading starts from an empty list, so the temporary ban, which was still in memory, is gone
    // afterwards.
    load_bans();
    EXPECT_THAT(type(odo, "ban"), AllOf(testing::ContainsRegex("two .*all .*perm.*Spam.*\\*one .*permit .*a-b"),
                                        Not(HasSubstr("brief"))));
    // With its last permanent ban lifted the file is removed, not left behind empty.
    type(odo, "allow one");
    type(odo, "allow two");
    EXPECT_FALSE(file_exists(BAN_FILE));
}

TEST_F(Bans, ASiteOrReasonThatLooksLikeTheEndMarkIsReadBack)
{
    auto& odo = immortal("Odo");
    // Here the site or the reason is spelled like the closing mark. A loader that looked for the
    // mark inside these strings would stop early and lose the bans that follow.
    for (const char* line : {"permban #end all x", "permban #one all #END", "permban two all x"})
        type(odo, line);
    const std::string file = read_game_file("area/ban.txt");

    load_bans();
    for (const char* site : {"#end", "#one", "two"})
        EXPECT_TRUE(site_is_banned(site, BAN_ALL)) << site;
    // Adding a ban and lifting it again writes the file anew from what was loaded. Identical text
    // shows that the sites, reasons and order came through the reading unchanged.
    type(odo, "permban three all x");
    type(odo, "allow three");
    EXPECT_EQ(read_game_file("area/ban.txt"), file);
}

// Older files have no marks, so only a marked file can tell that it lost its last bans. A damaged one ends the boot.
TEST_F(Bans, AnOlderFileLoadsAndAMarkedOneMustBeWhole)
{
    write_game_file("area/ban.txt", "one~\nOdo~\n110\nDF\nx~\n\n");
    load_bans();
    EXPECT_TRUE(site_is_banned("one", BAN_ALL));

    const std::pair<const char*, const char*> damaged[] = {
        {"#BANS\none~\nOdo~\n110\nDF\nx~\n\n", "ban.txt LINE: 8\n.*ends without its #END"},
        {"#BANS\none~\nOdo~\n110\n", "ban.txt LINE: 5\n.*Fread_string: EOF"},
        {"#BAMS\none~\nOdo~\n110\nBF\nx~\n#END\n", "ban.txt LINE: 1\n.*bad heading"},
    };
    for (const auto& [content, fault] : damaged) {
        write_game_file("area/ban.txt", content);
        // The load runs in a child process, so its exit with code 1 does not end the tests.
        EXPECT_EXIT(load_bans(), testing::ExitedWithCode(1), fault) << content;
    }
}

TEST_F(Bans, AFileThatCannotBeWrittenIsToldAndTheBanStands)
{
    // A directory under the file's name makes the opening fail whatever rights the user has.
    std::filesystem::create_directory(BAN_FILE.full());
    EXPECT_THAT(type(immortal("Odo"), "permban one all x"), HasSubstr("Could not open the file!"));
    EXPECT_TRUE(site_is_banned("one", BAN_ALL));
}

class StaffTravel : public game_test {};

TEST_F(StaffTravel, TransferAllMovesEachSeenPlayerOnceAndEndsItsFight)
{
    auto& odo = player("Odo", {.room = ISLAND, .level = 105});
    auto& bob = player("Bob");
    // This name begins with the other player's, so a transfer that looked people up by name again
    // could confuse the two.
    auto& bobby = player("Bobby");
    auto& hidden = immortal("Ina");
    // Ina's invisibility is above Odo's level of 105, so he cannot see her and she must stay in
    // the hall.
    hidden.invis_level = MAX_LEVEL;
    auto& rat = mobile(RAT);
    set_fighting(bob, rat);
    set_fighting(rat, bob);

    type(odo, "transfer all 3002");
    EXPECT_EQ(bob.in_room, &room(GARDEN));
    EXPECT_EQ(bobby.in_room, &room(GARDEN));
    EXPECT_EQ(hidden.in_room, &room(HALL));
    // Both sides are checked, because a fighter left pointing at someone in another room would go
    // on with the fight.
    EXPECT_FALSE(bob.fighting || rat.fighting);
    EXPECT_THAT(heard(bob), HasSubstr("Odo has transferred you."));
}

TEST_F(StaffTravel, AtComesBackToWhatIsLeftOfTheOldPlace)
{
    auto& odo = immortal("Odo");
    // The seat shows that the command restores more than the room: Odo must also be back on what
    // he was sitting on.
    auto& seat = place(BAG);
    odo.furniture = &seat;
    EXPECT_THAT(type(odo, "at 3004 look"), HasSubstr(room(ISLAND).name.str()));
    EXPECT_EQ(odo.in_room, &room(HALL));
    EXPECT_EQ(odo.furniture, &seat);

    // Here the command run elsewhere destroys the seat in the hall that Odo is to return to. The
    // furniture must end up null instead of pointing at a purged object.
    type(odo, "at 3001 purge");
    EXPECT_EQ(odo.furniture, nullptr);

    // This time the actor itself is gone when the command ends, and it must not be put back into
    // the hall.
    type(odo, "at 3004 quit");
    EXPECT_FALSE(odo.valid);
    EXPECT_TRUE(room(HALL).characters.empty());
}

TEST_F(StaffTravel, PrivateRoomsOpenByLevelTrustAndOccupancy)
{
    room(ISLAND).room_flags.set(ROOM_SOLITARY);
    // One occupant is enough to fill a solitary room.
    mobile(RAT, ISLAND);
    auto& ina = player("Ina", {.level = 109});
    // These are different ways into the same room or its data. The last would take the flag away
    // and so open the room, and is refused like the rest.
    for (const char* line :
         {"goto 3004", "at 3004 look", "transfer ina 3004", "stat room 3004", "set room 3004 flags 0"})
        EXPECT_THAT(type(ina, line), HasSubstr("That room is private right now.")) << line;
    for (const char* line : {"force rat look", "switch rat"})
        EXPECT_THAT(type(ina, line), HasSubstr("That character is in a private room.")) << line;

    ina.trust = MAX_LEVEL;
    // A second rat makes two occupants, and then even the highest trust is not let in by goto.
    mobile(RAT, ISLAND);
    EXPECT_THAT(type(ina, "goto rat"), HasSubstr("private right now"));
    // Violate is for rooms that goto refuses. The garden is open, so it points back to goto.
    EXPECT_THAT(type(ina, "violate 3002"), HasSubstr("use goto"));
    type(ina, "violate rat");
    EXPECT_EQ(ina.in_room, &room(ISLAND));
}

TEST_F(StaffTravel, PoofsAreShownAsTypedToThoseWhoMaySeeThem)
{
    auto& odo = immortal("Odo");
    auto& peer = immortal("Ina");
    auto& bob = player("Bob");
    // Ina's level is above 108 and Bob's is below, so she sees Odo leave and he hears nothing at
    // all.
    odo.invis_level = 108;
    type(odo, "poofout $n is go~ne");
    type(odo, "goto 3002");
    // The $n would normally be replaced by a name. Its presence in the output shows that the text
    // is sent as typed, apart from the tilde, which becomes a dash.
    EXPECT_THAT(heard(peer), HasSubstr("$n is go-ne"));
    EXPECT_THAT(heard(bob), IsEmpty());
}

TEST_F(StaffTravel, EchoesAreMarkedOnlyForPeersAndSmoteAddressesItsListener)
{
    auto& ann = player("Ann", {.level = 106});
    auto& peer = immortal("Ina", GARDEN);
    auto& bob = player("Bob");
    type(ann, "echo One");
    type(ann, "gecho Two");
    EXPECT_THAT(heard(bob), AllOf(HasSubstr("One"), HasSubstr("Two"), Not(HasSubstr(">"))));
    // Ina is in the garden, so the room echo does not reach her and the global one is all she
    // hears. It carries the mark because she ranks no lower than Ann; Bob gets the bare text.
    EXPECT_EQ(skip_spaces(heard(peer)), "global> Two\n\r");

    EXPECT_THAT(type(ann, "smote grins"), HasSubstr("must include your name"));
    type(ann, "smote Ann grins: Bob's sword hits Bobby");
    // Bob's own name is turned into the second person: Bob's becomes your, and the first three
    // letters of Bobby are replaced too, which gives youby.
    EXPECT_THAT(heard(bob), HasSubstr("Ann grins: your sword hits youby"));
}

class Watching : public game_test {};

TEST_F(Watching, SnoopingNeedsMoreTrustAndNeverLoops)
{
    auto& odo = player("Odo", {.level = 108});
    auto& ina = player("Ina", {.level = 107});
    auto& bob = player("Bob", {.level = 106});
    EXPECT_THAT(type(ina, "snoop odo"), HasSubstr("You failed."));
    // These two make a chain, Odo over Ina over Bob, which is allowed. Bob then already has a
    // snooper, so Odo is refused for him.
    type(odo, "snoop ina");
    type(ina, "snoop bob");
    EXPECT_THAT(type(odo, "snoop bob"), HasSubstr("Busy already."));
    type(bob, "worth");
    EXPECT_THAT(heard(ina), HasSubstr("% worth"));

    // Without the raised trust Bob would fail on rank, and the loop would never be tested. His
    // snoop would close the ring from Odo over Ina back to himself.
    bob.trust = MAX_LEVEL;
    EXPECT_THAT(type(bob, "snoop odo"), HasSubstr("No snoop loops."));
    // Naming oneself ends one's snoops, so the link to Ina is released before the protection is
    // tried.
    type(odo, "snoop self");
    EXPECT_EQ(ina.desc->snooper, nullptr);
    // Odo still outranks Ina and has snooped her before, so this refusal comes from the protection
    // alone.
    type(bob, "protect ina");
    EXPECT_THAT(type(odo, "snoop ina"), HasSubstr("You failed."));
}

TEST_F(Watching, ASwitchLendsNoTrustAndEndsWithEitherBody)
{
    auto& odo = immortal("Odo");
    auto& ina = player("Ina", {.level = 104});
    descriptor& link = *ina.desc;

    // The rat's trust is above Ina's 104. The Huh? below shows that her switched link is judged by
    // her own trust and not by that of the body.
    mobile(RAT).trust = 109;
    type(link, "switch rat");
    EXPECT_THAT(type(odo, "switch rat"), HasSubstr("Character in use."));
    EXPECT_THAT(type(link, "reboot"), HasSubstr("Huh?"));
    // When the borrowed mobile is purged the player gets her own body and link back.
    type(odo, "purge rat");
    EXPECT_THAT(heard(link), HasSubstr("You return to your original body."));
    EXPECT_EQ(ina.desc, &link);

    auto& guard = mobile(GUARD);
    type(link, "switch guard");
    // Here the own body dies while its player is away in the guard, and the link must come back to
    // it.
    kill_outright(odo, ina);
    EXPECT_EQ(link.ch, &ina);

    type(link, "switch guard");
    // Purging the own body ends the link, and the guard must not keep a pointer to it.
    type(odo, "purge ina");
    EXPECT_FALSE(link.valid);
    EXPECT_EQ(guard.desc, nullptr);
}

class ClosingTheGame : public game_test {
protected:
    // Builds the cases that a closing game could lose and then closes it by the given command: a
    // player without a link, an item up for auction, a changed guild and an immortal away in a
    // mobile. The descriptor is held because Odo's own body is not the one in use.
    void check_that_nothing_is_lost(std::string_view command)
    {
        auto& odo = immortal("Odo");
        auto& bob = player("Bob");
        auto& gone = player("Cleo", {.gold = 77});
        drop_link(gone);
        auction_item = give(bob, SWORD);
        auction_seller = bob;
        // The sword is taken from Bob, so only the auction holds it. It can turn up in his file
        // only if it is given back before the players are saved.
        obj_from_char(*auction_item);
        guild_table[1].qp = 4321;
        descriptor& link = *odo.desc;
        mobile(RAT);
        type(link, "switch rat");

        std::string seen = type(link, command);
        // A countdown of 1 takes two ticks, the first of which warns. After reboot or shutdown the
        // game is already closed and the ticks find no one connected.
        timed_reboot_tick();
        timed_reboot_tick();
        // The closing text may come with the command or only with a later tick, so both parts are
        // joined before they are searched.
        seen += heard(link);

        EXPECT_TRUE(shutdown_requested);
        EXPECT_TRUE(descriptor_list.empty());
        EXPECT_THAT(seen, HasSubstr("comes slamming down"));
        EXPECT_THAT(heard(bob), HasSubstr("comes slamming down"));
        EXPECT_THAT(read_game_file("player/Cleo"), HasSubstr("Gold 77"));
        EXPECT_THAT(read_game_file("player/Bob"), HasSubstr("Vnum 3020"));
        EXPECT_THAT(read_game_file("player/Odo"), HasSubstr("Name Odo"));
        EXPECT_THAT(read_game_file("data/guild.dat"), HasSubstr("4321"));
        // Closing takes the characters out of play, and none that is no longer valid may remain in
        // the list.
        EXPECT_EQ(char_list.count_if([](const character& ch) { return !ch.valid; }), 0);
    }
};

TEST_F(ClosingTheGame, ByReboot)
{
    check_that_nothing_is_lost("reboot");
}

TEST_F(ClosingTheGame, ByShutdown)
{
    check_that_nothing_is_lost("shutdown");
}

TEST_F(ClosingTheGame, ByCountdown)
{
    check_that_nothing_is_lost("treboot 1");
}

TEST_F(ClosingTheGame, AShutdownIsNotedAndMustBeSpelledOut)
{
    auto& odo = immortal("Odo");
    // One letter short is refused, so an abbreviation cannot stop the game by accident.
    EXPECT_THAT(type(odo, "shutdow"), HasSubstr("spell it out"));
    EXPECT_FALSE(shutdown_requested);
    type(odo, "shutdown");
    EXPECT_EQ(read_game_file("area/shutdown.txt"), "[ 3001] Odo: Shutdown by Odo.\n");
}

TEST_F(ClosingTheGame, WhatCannotBeSavedIsNamedAndOnlyTheSameCommandAgainGoesOn)
{
    auto& odo = immortal("Odo");
    auto& ina = immortal("Ina");
    auto& bob = player("Bob");
    // Directories under the names of the temporary files make the player saves and the guild save
    // fail.
    std::filesystem::create_directory(PLAYER_FOLDER / ".vesktmp.0");
    std::filesystem::create_directory(std::filesystem::path{GUILD_FILE.full()}.replace_filename(".vesktmp"));

    // The answer names everything that failed, and the game goes on.
    EXPECT_EQ(type(odo, "reboot"), "Could not save: Bob, Ina, Odo, the guilds.\n\r"
                                   "Type reboot again within a minute to stop the game all the same.\n\r");
    // Only the next reboot or shutdown of the same immortal, and only the same one of the two, within the minute.
    for (const char* line : {"shutdown", "reboot"})
        EXPECT_THAT(type(ina, line), HasSubstr("Could not save")) << line;
    // Odo has been warned about reboot, but this is shutdown, so it counts as a first try and
    // brings a warning of its own.
    EXPECT_THAT(type(odo, "shutdown"), HasSubstr("Type shutdown again"));
    // The minute has passed, so the repeated command is a first try again. It also renews the
    // warning, which lets the next one through.
    time_now += 61;
    EXPECT_THAT(type(odo, "shutdown"), HasSubstr("Type shutdown again"));
    EXPECT_FALSE(shutdown_requested);
    // Nothing may be announced or noted while the closing is refused, since the players would be
    // told of an end that does not come.
    EXPECT_THAT(heard(bob), Not(HasSubstr("comes slamming down")));
    EXPECT_FALSE(file_exists(SHUTDOWN_FILE));

    type(odo, "shutdown");
    EXPECT_TRUE(shutdown_requested && descriptor_list.empty());
    EXPECT_THAT(heard(bob), HasSubstr("comes slamming down"));
    expect_bug("Save_all_players");
    expect_bug("Open_guild");
}

TEST_F(ClosingTheGame, TheCountdownWaitsForASaveThatWorks)
{
    auto& odo = immortal("Odo");
    // The notice that the reboot waits goes over wiznet, so Odo has to listen to it.
    odo.wiznet = WIZNET_ON;
    type(odo, "treboot 1");
    std::filesystem::create_directory(PLAYER_FOLDER / ".vesktmp.0");
    // Two ticks would be enough to close the game; the third shows that it keeps waiting.
    for (int step = 0; step < 3; ++step)
        timed_reboot_tick();
    EXPECT_FALSE(shutdown_requested);
    EXPECT_THAT(heard(odo), HasSubstr("The reboot waits: could not save Odo."));
    expect_bug("could not save Odo");
    expect_bug("Save_all_players");

    std::filesystem::remove(PLAYER_FOLDER / ".vesktmp.0");
    // The countdown has stayed due, so one tick after the obstacle is gone is enough and no new
    // command is needed.
    timed_reboot_tick();
    EXPECT_TRUE(shutdown_requested);
}

TEST_F(ClosingTheGame, TheCountdownCanBeStoppedAndWaitsForAConnection)
{
    auto& odo = immortal("Odo");
    type(odo, "treboot 1");
    timed_reboot_tick();
    EXPECT_THAT(heard(odo), HasSubstr("[WARNING] You have 1 ticks till reboot is started"));
    // A negative number stops the countdown. The tick after it would otherwise have closed the
    // game.
    type(odo, "treboot -5");
    timed_reboot_tick();

    type(odo, "treboot 1");
    // With Odo's link dropped nobody is connected, and two ticks that would otherwise do it do not
    // close the game.
    drop_link(odo);
    timed_reboot_tick();
    timed_reboot_tick();
    EXPECT_FALSE(shutdown_requested);
}

class Discipline : public game_test {};

TEST_F(Discipline, EachPenaltyHasItsOwnReach)
{
    auto& ina = player("Ina", {.level = 109});
    auto& bob = player("Bob");
    immortal("Odo");
    mobile(RAT);
    // Ina ranks just below Odo. The channel penalty and the log reach him all the same, while the
    // others need a lower victim. The order matters: the second noemote on the rat takes off the
    // first, and Bob is frozen last for the check that follows.
    const std::pair<const char*, const char*> cases[] = {
        {"nochannels odo", "NOCHANNELS set."},   {"noemote odo", "You failed."},   {"notell odo", "You failed."},
        {"freeze self", "You failed."},          {"deny odo", "You failed."},      {"noemote rat", "NOEMOTE set."},
        {"noemote rat", "NOEMOTE removed."},     {"noshout rat", "Not on NPC's."}, {"log odo", "LOG set."},
        {"disconnect 999", "They aren't here."}, {"freeze bob", "FREEZE set."},
    };
    for (const auto& [line, answer] : cases)
        EXPECT_THAT(type(ina, line), HasSubstr(answer)) << line;
    EXPECT_THAT(type(bob, "look"), HasSubstr("You're totally frozen!"));
    // Bob has no file before this, so its existence shows that the penalty was saved at once and
    // not left for a later save.
    EXPECT_TRUE(file_exists(player_file_path("Bob")));
}

TEST_F(Discipline, ADeniedPlayerIsPutOutEvenWhenItMayNotQuit)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob");
    auto& cleo = player("Cleo", {.room = ISLAND});
    // Quitting is refused in an arena, so Cleo cannot be put out by an ordinary quit. Her link has
    // to be cut all the same.
    room(ISLAND).room_flags.set(ROOM_ARENA);
    type(odo, "deny bob");
    type(odo, "deny cleo");
    EXPECT_FALSE(bob.valid);
    EXPECT_EQ(cleo.desc, nullptr);

    // The new login shows that the denial was written to her file and does not rest on the
    // character in the game.
    descriptor& d = connect();
    type(d, "n");
    EXPECT_THAT(type(d, "Cleo"), HasSubstr("denied"));
}

TEST_F(Discipline, ADenyThatCannotBeSavedIsNoDeny)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob");
    std::filesystem::create_directory(PLAYER_FOLDER / ".vesktmp.0");
    EXPECT_EQ(type(odo, "deny bob"), "Bob could not be saved, so he is not denied.\n\r");
    // The flag is taken back when the save fails. Otherwise Bob would be denied in memory while
    // his file still let him in.
    EXPECT_TRUE(bob.valid && bob.desc && !bob.act.has(PLR_DENY));
    EXPECT_THAT(heard(bob), Not(HasSubstr("denied")));
    expect_bug("Save_char_obj");

    std::filesystem::remove(PLAYER_FOLDER / ".vesktmp.0");
    EXPECT_THAT(type(odo, "deny bob"), testing::StartsWith("OK.\n\r"));
    EXPECT_FALSE(bob.valid);
    descriptor& d = connect();
    type(d, "n");
    EXPECT_THAT(type(d, "Bob"), HasSubstr("denied"));
}

TEST_F(Discipline, ForceKeepsToTrustAndShowsTheCommandAsTyped)
{
    auto& ina = player("Ina", {.level = 107});
    auto& peer = player("Odo", {.level = 107});
    auto& bob = player("Bob");
    auto& cleo = player("Cleo");
    // The second line shortens its command to one letter, so the refusal has to look at the
    // command that is meant and not at the typed word.
    for (const char* line : {"force bob delete", "force bob m echo x"})
        EXPECT_THAT(type(ina, line), HasSubstr("That will NOT be done.")) << line;
    // Equal trust is not enough: the victim must rank lower than the one who forces.
    EXPECT_THAT(type(ina, "force odo look"), HasSubstr("Do it yourself!"));
    EXPECT_THAT(type(ina, "force players look"), HasSubstr("Not at your level!"));

    // The forced command runs with Bob's own trust, so transfer is unknown to him. The $n in the
    // message stays as typed.
    type(ina, "force bob transfer $n");
    EXPECT_THAT(heard(bob), HasSubstr("Ina forces you to 'transfer $n'.\n\rHuh?"));
    // Those below Ina are put out, while Odo, who has the same trust, is passed over.
    type(ina, "force all quit");
    EXPECT_FALSE(bob.valid || cleo.valid);
    EXPECT_TRUE(peer.valid);
}

TEST_F(Discipline, ForceCannotBorrowBuildingSecurity)
{
    auto& ina = player("Ina", {.level = 109});
    auto& odo = player("Odo", {.level = 108});
    ina.pcdata->security = 2;
    odo.pcdata->security = 9;

    // Odo's own security of 9 would allow the change. While he is forced, the lower security of
    // the one who forces sets the range, here 0 to 2.
    type(ina, "force odo set char ina security 9");
    EXPECT_THAT(heard(odo), HasSubstr("Valid security is 0-2."));
    EXPECT_EQ(ina.pcdata->security, 2);

    // The same command typed by Odo himself goes through, so the refusal above came from the
    // forcing and not from his level.
    type(odo, "set char ina security 9");
    EXPECT_EQ(ina.pcdata->security, 9);
}

TEST_F(Discipline, LoweringALevelLastsAndKeepsEquipmentBonuses)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob", {.level = 50});
    // Both values start equal, so the helmet's 500 is the only difference that may remain between
    // them later.
    bob.max_hp = bob.pcdata->perm_hp = 5000;
    // A trust of 105 would outlive the loss of levels if it were left alone. Afterwards the
    // effective trust must be 1.
    bob.trust = 105;
    bob.practice = 7;
    wear(bob, HELMET, WEAR_LOC_HEAD);
    type(odo, "addapply helmet hp 500");

    type(odo, "advance bob 1");
    EXPECT_LT(bob.pcdata->perm_hp, 100);
    // The permanent hit points are set back first and the worn bonus is counted on top. Losing it
    // here would take it off twice once the helmet is removed.
    EXPECT_EQ(bob.max_hp, bob.pcdata->perm_hp + 500);
    EXPECT_EQ(bob.practice, 7);
    EXPECT_EQ(effective_trust(bob), 1);

    EXPECT_THAT(type(odo, "advance bob 111"), HasSubstr("Level must be 1 to 110."));
    type(odo, "advance bob 20");
    // The experience is set to what the new level costs, 20 times the price of one level, so the
    // level and the points agree.
    EXPECT_EQ(bob.exp, 20 * level_exp_cost(bob, bob.pcdata->points));
}

TEST_F(Discipline, RestoreCuresAilmentsButLeavesOtherAffects)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob");
    // One ailment and one helpful spell, so that a cure which strips everything would show up.
    affect_add(bob, {.sn = sn_poison, .duration = 5, .bitvector = AFF_POISON});
    affect_add(bob, {.sn = sn_fly, .duration = 5, .bitvector = AFF_FLYING});
    bob.hp = -4;
    bob.position = POSITION_INCAP;
    type(odo, "restore");
    EXPECT_EQ(bob.affected_by, flags<affect_flag>{AFF_FLYING});
    EXPECT_EQ(bob.hp, bob.max_hp);
    EXPECT_THAT(heard(bob), HasSubstr("Odo has restored you."));
}

TEST_F(Discipline, InvisibilityKeepsWithinTrustAndAPrefixCanBeClearedWhileSwitched)
{
    auto& ina = player("Ina", {.level = 104});
    descriptor& link = *ina.desc;
    // One value is below the lowest allowed and the other is one above Ina's level of 104.
    for (const char* line : {"invis 1", "invis 105"})
        EXPECT_THAT(type(ina, line), HasSubstr("between 2 and your level")) << line;
    type(ina, "invis");
    EXPECT_EQ(ina.invis_level, 104);

    mobile(RAT);
    // The prefix is put before typed lines, so rat alone becomes switch rat.
    type(ina, "prefix switch");
    type(link, "rat");
    // The word prefix has to be taken bare. With the prefix in front it would read switch prefix,
    // and a player in a borrowed body could not even type return.
    EXPECT_THAT(type(link, "prefix"), HasSubstr("Prefix removed."));
    EXPECT_THAT(type(link, "return"), HasSubstr("You return to your original body."));
}

class OfflinePlayers : public game_test {};

TEST_F(OfflinePlayers, ALoadedPlayerComesToTheActorAndGoesBackToItsRoom)
{
    auto& odo = immortal("Odo");
    auto& bob = player("Bob", {.room = ISLAND});
    bob.pet = &mobile(RAT, ISLAND);
    bob.pet->master = &bob;
    type(bob, "quit");

    type(odo, "pload bob");
    const character* loaded = find_player("Bob");
    ASSERT_TRUE(loaded && loaded->pet);
    // The player was saved in room 3004. Loading brings both it and its pet to the one who asked.
    EXPECT_EQ(loaded->in_room, odo.in_room);
    EXPECT_EQ(loaded->pet->in_room, odo.in_room);

    type(odo, "set char bob gold 55");
    EXPECT_THAT(save_all_players(), IsEmpty());
    // The stay with Odo is temporary, so a save made meanwhile must still write the room the
    // player came from.
    EXPECT_THAT(read_game_file("player/Bob"), HasSubstr("Room 3004"));

    std::filesystem::create_directory(PLAYER_FOLDER / ".vesktmp.0");
    EXPECT_EQ(type(odo, "punload bob"), "Bob could not be saved, so he stays.\n\r");
    // Before saving, the player is to go back to its own room. As the save failed, it has to be
    // with Odo again and still in the game.
    EXPECT_EQ(find_player("Bob")->in_room, odo.in_room);
    expect_bug("Save_char_obj");
    std::filesystem::remove(PLAYER_FOLDER / ".vesktmp.0");
    type(odo, "punload bob");
    EXPECT_EQ(find_player("Bob"), nullptr);
    EXPECT_THAT(read_game_file("player/Bob"), AllOf(HasSubstr("Room 3004"), HasSubstr("Gold 55"), HasSubstr("#PET")));
}

TEST_F(OfflinePlayers, NobodyIsLoadedTwiceOrFromAStrangePath)
{
    auto& ina = player("Ina", {.level = 109});
    auto& odo = immortal("Odo");
    // Ina cannot see Odo, yet loading him must be refused, or he would exist twice. The answer is
    // the same as for Bob.
    odo.invis_level = MAX_LEVEL;
    type(odo, "save");
    type(player("Bob"), "quit");
    // Bob's login has got as far as his name, so he is held by the link and is not yet in the
    // world. Loading him now would make a second one when the login ends.
    descriptor& logging_in = connect();
    type(logging_in, "n");
    type(logging_in, "Bob");
    write_game_file("player/Cleo", "#PLAYER\nName Cleo");

    for (const char* line : {"pload odo", "pload bob"})
        EXPECT_THAT(type(ina, line), HasSubstr("allready connected")) << line;
    // The first would reach an existing file by another spelling of its path, the second has no
    // file, and the third has one that breaks off.
    for (const char* line : {"pload ./odo", "pload nobody", "pload cleo"})
        EXPECT_THAT(type(ina, line), HasSubstr("I cant seem to find them")) << line;
    // Ina and Odo are counted. Bob, still logging in, is not in the list, and the failed loads
    // have left nobody behind.
    EXPECT_EQ(char_list.count_if(is_player), 2);
    expect_bug("");
}

TEST_F(OfflinePlayers, WhoeverWouldStayIsNotReleased)
{
    auto& odo = immortal("Odo");
    auto& hurt = player("Bob");
    drop_link(hurt);
    hurt.position = POSITION_INCAP;
    player("Cleo");
    mobile(RAT);
    mobile(GUARD);
    type(immortal("Ina"), "switch guard");
    // Bob is too badly hurt to leave, Cleo has a live link, the rat is no player, and Ina is away
    // in the guard, so her own body only seems to be without a player.
    for (const char* line : {"punload bob", "punload cleo", "punload rat", "punload ina"})
        EXPECT_THAT(type(odo, line), HasSubstr("I dont think that would be a good idea")) << line;
}
