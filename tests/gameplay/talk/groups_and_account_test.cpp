/*
 * Types player commands for following, grouping, ordering, splitting coins, quitting, deleting and
 * saving, then checks the reply, what bystanders read and the state left behind. Followers tests
 * build their cast with two helpers that wire up a follower directly instead of typing `follow`,
 * while Account tests use the plain game fixture. `type` hands back the text its typist receives.
 * `heard` hands back what a character has been sent and empties it, so a bare call discards
 * earlier text before a check that expects silence.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/talk/groups.hpp"
#include "gameplay/trade/auction.hpp"
#include "support/game_test.hpp"

#include <filesystem>

namespace {

using testing::EndsWith;

class Followers : public game_test {
protected:
    // Returns the same character it was given, so a call can wrap its creation and go on to set a
    // field, as in `charmed(player("Bob"), ann).trust`. The leader is assigned after
    // `add_follower`, so the value set here is the one that stands.
    character& charmed(character& ch, character& master)
    {
        add_follower(ch, master);
        ch.leader = &master;
        ch.affected_by.set(AFF_CHARM);
        return ch;
    }

    // A grouped follower without the charm flag, which is what separates Bob from the charmed ones
    // in the order tests. The closing `heard` drops the set-up messages.
    character& member(std::string_view name, character& leader)
    {
        character& ch = player(name);
        add_follower(ch, leader);
        ch.leader = &leader;
        heard(ch);
        return ch;
    }
};

class Account : public game_test {};

TEST_F(Followers, FollowGroupAndLeave)
{
    auto& ann = player("Ann");
    auto& bob = player("Bob");
    EXPECT_EQ(type(ann, "group bob"), "Bob isn't following you.\n\r");
    ann.act.set(PLR_NOFOLLOW);
    EXPECT_THAT(type(bob, "follow ann"), HasSubstr("doesn't seem to want"));
    ann.act.clear(PLR_NOFOLLOW);
    EXPECT_EQ(type(bob, "follow ann"), "You now follow Ann.\n\r");
    EXPECT_EQ(type(ann, "group bob"), "Bob joins your group.\n\r");
    EXPECT_THAT(type(bob, "group"), AllOf(StartsWith("Ann's group:"), HasSubstr("] Bob               100/ 100 hp")));
    EXPECT_THAT(type(ann, "gtell hi"), IsEmpty());
    EXPECT_THAT(heard(bob), EndsWith("Ann tells the group 'hi'\n\r"));

    // Following oneself is how a follower leaves; a second try finds no master to leave and gets
    // another answer.
    EXPECT_EQ(type(bob, "follow self"), "You stop following Ann.\n\r");
    EXPECT_FALSE(in_same_group(&ann, &bob));
    EXPECT_EQ(type(bob, "follow self"), "You already follow yourself.\n\r");
}

TEST_F(Followers, LeavingTheWorldDismissesThePetAndFreesTheRest)
{
    auto& ann = player("Ann");
    auto& bob = member("Bob", ann);
    auto& guard = charmed(mobile(GUARD), ann);
    auto& rat = charmed(mobile(RAT), ann);
    // Guard and rat are both charmed, and this pointer alone marks the rat as the pet: it fades
    // away, while the guard merely loses master and charm.
    ann.pet = &rat;

    extract_char(ann, true);
    EXPECT_THAT(heard(bob), HasSubstr("A rat slowly fades away."));
    EXPECT_FALSE(rat.valid);
    EXPECT_FALSE(bob.master || bob.leader || guard.master || guard.affected_by.has(AFF_CHARM));
}

TEST_F(Followers, OrdersReachOnlyCharmedFollowersOfLowerRank)
{
    auto& ann = player("Ann");
    member("Bob", ann);
    auto& god = charmed(immortal("God"), ann);
    // Each refusal has its own cause: Bob follows without charm, and God is charmed but still
    // outranks a trust of 50. `order all` therefore finds nobody, though both stand in the room.
    ann.trust = 50;
    heard(god);
    EXPECT_EQ(type(ann, "order bob sit"), "Do it yourself!\n\r");
    EXPECT_EQ(type(ann, "order god sit"), "Do it yourself!\n\r");
    EXPECT_EQ(type(ann, "order all sit"), "You have no followers here.\n\r");
    EXPECT_THAT(heard(god), IsEmpty());

    auto& cid = charmed(player("Cid"), ann);
    // The capital D shows that the ban on ordering a delete does not depend on case.
    EXPECT_EQ(type(ann, "order cid Delete"), "That will NOT be done.\n\r");
    EXPECT_EQ(type(ann, "order all say $n"), "Cid says '$n'\n\rOk.\n\r");
    EXPECT_THAT(heard(cid), HasSubstr("Ann orders you to 'say $n'."));
    EXPECT_EQ(ann.wait, PULSE_VIOLENCE);
}

TEST_F(Followers, OrdersCannotBorrowTheTrustOfALowLevelBody)
{
    auto& ann = player("Ann");
    // Full trust on a low-level body, and below an immortal switched into the rat: in both cases
    // the order must not run with more power than Ann has.
    charmed(player("Bob"), ann).trust = MAX_LEVEL;
    charmed(mobile(RAT), ann);
    type(immortal("God"), "switch rat");

    for (const char* line : {"order bob trust ann 110", "order rat trust ann 110", "order all trust ann 110"}) {
        type(ann, line);
        // Reads the trust and puts it back to 0, so one failing line cannot make the next fail
        // too.
        EXPECT_EQ(std::exchange(ann.trust, 0), 0) << line;
    }
}

TEST_F(Followers, SplittingNeitherMakesNorLosesCoins)
{
    auto& ann = player("Ann", {.gold = 3, .silver = 7});
    auto& bob = member("Bob", ann);
    auto& cid = member("Cid", ann);
    auto& rat = charmed(mobile(RAT), ann);
    // In turn: negative, zero, more than the 7 silver held, a number too big for an int, and 2
    // coins among three people, which leaves a share of 0. The purse stays at 3 * 100 + 7 = 307
    // silver.
    for (const char* refused : {"split -1", "split 0 0", "split 8", "split 1 99999999999", "split 2"})
        type(ann, refused);
    EXPECT_EQ(wealth_of(ann), 307);

    // 7 / 3 gives 2 each with 1 over, which the splitter keeps: 3, 2 and 2. The charmed rat gets
    // no share.
    EXPECT_EQ(type(ann, "split 7"), "You split 7 silver coins. Your share is 3 silver.\n\r");
    EXPECT_THAT(heard(bob), EndsWith("Ann splits 7 silver coins. Your share is 2 silver.\n\r"));
    EXPECT_EQ(ann.silver, 3);

    rat.gold = 8;
    // One below the limit, so a share of 2 has to stop at INT_MAX instead of wrapping round to a
    // negative purse.
    cid.gold = INT_MAX - 1;
    type(rat, "split 0 8");
    EXPECT_THAT((std::array{rat.gold, ann.gold, bob.gold, cid.gold}), testing::ElementsAre(2, 5, 2, INT_MAX));
}

TEST_F(Account, QuitAndDeleteAreRefusedAlike)
{
    auto& ann = player("Ann");
    type(ann, "save");
    // Arms the deletion, so the next `delete` is the confirming one that would remove character
    // and file if it were not refused.
    type(ann, "delete");
    const auto expect_refusal = [&](const char* text) {
        EXPECT_EQ(type(ann, "quit"), text);
        EXPECT_EQ(type(ann, "delete"), text);
        EXPECT_TRUE(ann.valid && file_exists(player_file_path("Ann")));
    };

    auction_buyer = ann;
    expect_refusal("You still have a stake in the auction!\n\r");
    // The auction stake still stands, so this also fixes the order of the checks: the arena answer
    // comes first.
    room(HALL).room_flags.set(ROOM_ARENA);
    expect_refusal("You may not leave while in the arena.\n\r");
}

TEST_F(Account, DeleteAsksFirstAndRemovesTheFileLast)
{
    auto& ann = player("Ann");
    type(ann, "save");
    type(ann, "delete");
    // An argument disarms the command, which is why the next `delete` asks again and a further one
    // is needed.
    EXPECT_EQ(type(ann, "delete no"), "Delete status removed.\n\r");
    EXPECT_THAT(type(ann, "delete"), StartsWith("Type delete again"));
    type(ann, "delete");
    EXPECT_FALSE(ann.valid);
    EXPECT_FALSE(file_exists(player_file_path("Ann")));
}

TEST_F(Account, QuitSavesAndClosesEveryCopy)
{
    auto& bob = player("Bob");
    auto& ann = player("Ann");
    auto& twin = player("Ann", {.room = ISLAND});
    // Sharing the id makes this a second live copy of Ann; the connection opened below, waiting at
    // the password prompt, is a third.
    twin.id = ann.id;
    type(ann, "save");
    descriptor& at_password_prompt = connect();
    type(at_password_prompt, "n");
    type(at_password_prompt, "Ann");

    // Changed after the save, so finding 4321 on file proves that quitting wrote it.
    ann.gold = 4321;
    EXPECT_THAT(type(ann, "quit"), StartsWith("Alas, all good things"));
    EXPECT_THAT(heard(bob), AllOf(HasSubstr("Ann has left the game."), HasSubstr("sucked back into the sky")));
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr("4321"));
    // Of the connections for Bob, Ann, the twin and the prompt, Bob's remains.
    EXPECT_EQ(descriptor_list.size(), 1);
    EXPECT_EQ(find_player("Ann"), nullptr);

    drop_link(bob);
    type(bob, "quit");
    EXPECT_TRUE(!bob.valid && file_exists(player_file_path("Bob")));
}

TEST_F(Account, AQuitThatCannotBeSavedKeepsThePlayerInTheGame)
{
    auto& bob = player("Bob");
    auto& ann = player("Ann");
    type(ann, "save");
    ann.gold = 4321;
    // A folder under the name of the save's temporary file makes the write fail until it is
    // removed.
    std::filesystem::create_directory(PLAYER_FOLDER / ".vesktmp.0");

    EXPECT_EQ(type(ann, "quit"), "Your character could not be saved, so you stay in the game.\n\r");
    EXPECT_TRUE(ann.valid && ann.desc && find_player("Ann"));
    // Nobody may read of a departure that did not happen, so the save has to come before the
    // farewell messages.
    EXPECT_THAT(heard(bob), Not(HasSubstr("Ann")));
    expect_bug("Save_char_obj");

    std::filesystem::remove(PLAYER_FOLDER / ".vesktmp.0");
    EXPECT_THAT(type(ann, "quit"), StartsWith("Alas, all good things"));
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr("Gold 4321"));
}

TEST_F(Account, AFailedWriteIsNeverReportedAsDone)
{
    auto& ann = player("Ann");
    EXPECT_EQ(type(ann, "typo a %s"), "Typo logged.\n\r");
    EXPECT_EQ(read_game_file("area/typos.txt"), "[ 3001] Ann: a %s\n");

    // A folder cannot be opened or replaced as a file, which makes the bug report, and below it
    // the save, fail.
    std::filesystem::create_directory(BUG_FILE.full());
    EXPECT_EQ(type(ann, "bug oops"), "Could not open the file!\n\r");
    std::filesystem::create_directory(player_file_path("Ann"));
    EXPECT_EQ(type(ann, "save"), "Your character could not be saved.\n\r");
    expect_bug("Save_char_obj");
}

} // namespace
