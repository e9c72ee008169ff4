/*
 * Takes duels from challenge to verdict, and through refusals, timeouts and departures, by typed
 * commands and event ticks. The state at stake is shared by the whole game: the pending and busy
 * flags, the marks on characters and the flag on rooms. Several tests run one challenge after
 * another in the same world, so anything left over from one would spoil the next.
 */
#include "gameplay/events/duels.hpp"
#include "gameplay/events/event_test.hpp"
#include "mechanics/combat/death.hpp"

class Duels : public event_test {
protected:
    // The base class has to set up its world before players can be added to it.
    void SetUp() override
    {
        event_test::SetUp();
        ann = &player("Ann");
        bob = &player("Bob");
    }

    // Three ticks see out the preparation: after two, the full duel below still hears of 1 tick to
    // go. A failed ASSERT returns from this helper only.
    void start_duel(character& challenger, character& target)
    {
        type(challenger, "challenge " + target.name.str());
        type(target, "accept " + challenger.name.str());
        event_ticks(3);
        ASSERT_TRUE(is_honor(challenger) && is_honor(target));
    }

    // Looks at every character in the game, not just the duellists, so a mark left on a bystander
    // fails too. Each must be in a room, and plr2 must be wholly empty, so a test that sets
    // another flag there can't use this check.
    void expect_circle_free()
    {
        EXPECT_FALSE(honor_circle_pending || honor_circle_busy);
        for (const character& ch : char_list) {
            EXPECT_TRUE(ch.plr2.empty()) << ch.name.view();
            EXPECT_FALSE(ch.in_room->room_flags.has(ROOM_HON_CIRC)) << ch.name.view();
        }
    }

    character* ann = nullptr;
    character* bob = nullptr;
};

TEST_F(Duels, ADuelIsFoughtFromChallengeToVerdict)
{
    // Both are set up for later checks: accepting must bring the 1 hit point up to the maximum,
    // and the channel ban must outlast the duel.
    bob->comm.set(COMM_NOCHANNELS);
    bob->hp = 1;
    type(*ann, "challenge bob");
    EXPECT_THAT(heard(*bob), HasSubstr("Type 'accept Ann' to accept"));
    type(*bob, "accept ann");
    EXPECT_EQ(where(*ann), ROOM_VNUM_CHALLENGER_CORNER);
    EXPECT_EQ(bob->hp, bob->max_hp);
    EXPECT_THAT(type(*ann, "unchallenge bob"), HasSubstr("The arena is busy..."));

    event_ticks(2);
    EXPECT_THAT(heard(*odo), AllOf(HasSubstr("1 ticks for preparation"), Not(HasSubstr("FIGHT!!"))));
    // That makes fifteen ticks, well past the four after which an unanswered challenge lapses, so
    // it also shows that an accepted one is not cancelled.
    event_ticks(13);
    EXPECT_THAT(heard(*ann), AllOf(HasSubstr("FIGHT!!"), Not(HasSubstr("challenge canceled"))));
    EXPECT_EQ(where(*bob), ROOM_VNUM_HONOR_CIRCLE);

    // The poison is there to show that the loser is cured of it.
    affect_add(*bob, {.sn = sn_poison, .duration = 9, .bitvector = AFF_POISON});
    strike_down(*ann, *bob);
    EXPECT_THAT(heard(*odo), HasSubstr("Ann has defeated Bob!"));
    expect_circle_free();
    EXPECT_EQ(where(*ann), HALL);
    EXPECT_EQ(where(*bob), ROOM_VNUM_ALTAR);
    EXPECT_EQ(ann->pcdata->hc_wins, 1);
    EXPECT_EQ(bob->pcdata->hc_losses, 1);
    EXPECT_EQ(bob->position, POSITION_STANDING);
    EXPECT_FALSE(bob->affected_by.has(AFF_POISON));
    EXPECT_TRUE(bob->comm.has(COMM_NOCHANNELS));
    // The defeat must leave nothing lying in the circle, such as a corpse.
    EXPECT_TRUE(room(ROOM_VNUM_HONOR_CIRCLE).contents.empty());
}

TEST_F(Duels, WhoeverKillsADuellistTheOtherWins)
{
    start_duel(*ann, *bob);
    // Ann is her own killer here, so the win can't simply go to whoever struck the blow; below, a
    // mobile strikes it.
    strike_down(*ann, *ann);
    EXPECT_EQ(bob->pcdata->hc_wins, 1);

    start_duel(*ann, *bob);
    strike_down(mobile(GUARD), *bob);
    EXPECT_EQ(ann->pcdata->hc_wins, 1);
    EXPECT_FALSE(honor_circle_busy);
}

TEST_F(Duels, HoweverAChallengeEndsNobodyStaysMarked)
{
    type(*ann, "challenge bob");
    // A refusal by someone who was not challenged must leave the challenge open, or Bob's own
    // would find nothing to decline.
    EXPECT_THAT(type(*odo, "decline ann"), HasSubstr("Ann hasn't challenged you."));
    EXPECT_THAT(type(*bob, "decline ann"), HasSubstr("Bob declined Ann's invitation"));
    expect_circle_free();

    type(*ann, "challenge bob");
    EXPECT_THAT(type(*ann, "unchallenge odo"), HasSubstr("Ann has withdrawn their challenge!"));
    expect_circle_free();

    type(*ann, "challenge bob");
    // This pins the limit: the challenge is still open after three ticks and lapses on the fourth.
    event_ticks(3);
    EXPECT_TRUE(honor_circle_pending);
    event_ticks(1);
    EXPECT_THAT(heard(*ann), HasSubstr("Challenged has run out of time to accept"));
    expect_circle_free();

    type(*ann, "challenge bob");
    // The ageing is called directly, without event ticks, so this timeout is tested apart from the
    // one above.
    for (int tick = 0; tick < 6; ++tick)
        age_duel_challenge();
    EXPECT_THAT(heard(*ann), HasSubstr("They have not responded challenge canceled."));
    expect_circle_free();

    type(*ann, "challenge bob");
    type(*bob, "quit");
    expect_circle_free();
}

TEST_F(Duels, ADuelIsCalledOffWhenADuellistLeavesIt)
{
    start_duel(*ann, *bob);
    finish_kill(*odo, *ann);
    expect_circle_free();

    type(*ann, "stand");
    start_duel(*ann, *bob);
    type(*odo, "petition 1");
    type(*ann, "war");
    type(*odo, "stopwar");
    expect_circle_free();

    start_duel(*ann, *bob);
    type(*bob, "quit");
    expect_circle_free();
    EXPECT_EQ(where(*ann), HALL);
    // None of the three broken-off duels may have counted as a win for Ann.
    EXPECT_EQ(ann->pcdata->hc_wins, 0);
}

TEST_F(Duels, UnfitChallengesAreRefused)
{
    player("Kid", {.level = 5, .sex = SEX_FEMALE});
    player("Cy").comm.set(COMM_AFK);
    // A mobile's challenge must have no effect: if it were taken up, Ann's valid one below would
    // be told that someone has already been challenged.
    type(mobile(RAT), "challenge bob");

    // The order matters at the end: the first "challenge bob" is accepted and stays pending, which
    // is what the second one runs into. The "$n" in the first case must come back as typed, not
    // replaced by a name.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"challenge $n", "Sorry but $n seems to be gone"},
        {"challenge ann", "You can't challenge yourself"},
        {"challenge rat", "You can only challenge players."},
        {"challenge cy", "Sorry but Cy is AFK"},
        {"challenge odo", "Sorry but he is a higher being."},
        {"challenge kid", "Sorry but she is not experianced enough."},
        {"accept bob", "They're not the ones challenging you"},
        {"challenge bob", "Your challenge has been sent"},
        {"challenge bob", "Someone has been challenged"},
    };
    for (const auto& [line, answer] : cases)
        EXPECT_THAT(type(*ann, line), HasSubstr(answer)) << line;
}
