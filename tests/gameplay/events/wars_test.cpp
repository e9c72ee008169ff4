/*
 * Runs arena wars from declaration to prize and checks that no way of leaving one strands a
 * fighter or pays the wrong winner. A war is declared by staff or by petition, players join and
 * wait at the entrance, and on the third event tick the battle starts or is called off for want of
 * fighters. Losing a fighter during the battle can decide it, while losing one beforehand only
 * shrinks the field. The tests share the global war state, so a test that runs several wars has to
 * bring each to its end before the next.
 */
#include <functional>

#include "gameplay/events/duels.hpp"
#include "gameplay/events/event_test.hpp"
#include "gameplay/events/wars.hpp"
#include "mechanics/combat/death.hpp"
#include "mechanics/combat/fight_state.hpp"

class Wars : public event_test {
protected:
    void SetUp() override
    {
        event_test::SetUp();
        ann = &player("Ann", {.level = 60});
        bob = &player("Bob", {.level = 40});
    }

    // Two ticks leave the fighters waiting at the entrance and the third starts the battle. A
    // failed ASSERT_NE leaves only this helper, so the calling test still goes on.
    void start_battle(int kind, std::initializer_list<character*> fighters)
    {
        type(*odo, format_text("startwar %d 1 101", kind));
        for (character* fighter : fighters)
            type(*fighter, "war");
        event_ticks(3);
        ASSERT_NE(war_battle_state, 0);
    }

    // Looks at every character in the game, not just the fighters. It wants plr2 entirely empty,
    // so a test that uses it must not set unrelated flags there.
    void expect_war_over()
    {
        EXPECT_FALSE(war_active);
        for (const character& ch : char_list) {
            EXPECT_TRUE(ch.plr2.empty()) << ch.name.view();
            EXPECT_FALSE(ch.in_room->room_flags.has(ROOM_ARENA)) << ch.name.view();
            EXPECT_EQ(ch.fighting, nullptr) << ch.name.view();
        }
    }

    character* ann = nullptr;
    character* bob = nullptr;
};

TEST_F(Wars, ASingleWarIsFoughtFromPetitionToPrize)
{
    // A spell that does not run out by itself, so its absence after the start shows that the
    // battle takes it away.
    affect_add(*bob, {.sn = sn_sanctuary, .duration = -1, .bitvector = AFF_SANCTUARY});
    EXPECT_THAT(type(*ann, "petition 1"), HasSubstr("Single war started for levels 1 to 101."));
    type(*ann, "war");
    // The prize grows by each joiner's level: 60 for Ann and 40 for Bob make 100.
    EXPECT_THAT(type(*bob, "war"), HasSubstr("Warprize is up to 100"));
    EXPECT_THAT(type(*bob, "quit"), HasSubstr("You may not leave while in the arena."));
    event_ticks(2);
    EXPECT_THAT(heard(*odo), AllOf(HasSubstr("1 tick left"), HasSubstr("2 people are fighting")));
    EXPECT_EQ(where(*bob), ROOM_VNUM_WAR_ENTRANCE);

    event_ticks(1);
    EXPECT_TRUE(is_between(where(*bob), ROOM_VNUM_FIRST_WAR_BATTLE, ROOM_VNUM_LAST_WAR_BATTLE));
    EXPECT_FALSE(bob->affected_by.has(AFF_SANCTUARY));
    EXPECT_THAT(type(player("Cy"), "war"), HasSubstr("That war has already begun"));

    // Bob stays in the game after losing, so the watch is needed to show that his life ended. It
    // has to be taken before the fight.
    const life_watch bob_life{*bob};
    relocate_char(*ann, bob->in_room);
    ann->damroll = ann->hitroll = 1000;
    set_fighting(*ann, *bob);
    // Lets ordinary combat rounds decide the war; the bound of 50 keeps a fight that never ends
    // from hanging the test.
    for (int round = 0; round < 50 && war_active; ++round)
        pulses(PULSE_VIOLENCE);

    EXPECT_THAT(heard(*odo), AllOf(HasSubstr("Bob was killed by Ann in the arena."), HasSubstr("Ann is victorious")));
    expect_war_over();
    EXPECT_TRUE(bob_life.ended());
    EXPECT_EQ(bob->hp, bob->max_hp);
    EXPECT_EQ(bob->position, POSITION_STANDING);
    EXPECT_EQ(bob->pcdata->arena_losses, 1);
    EXPECT_EQ(where(*ann), ROOM_VNUM_WAR_EXIT);
    EXPECT_EQ(ann->pcdata->arena_wins, 1);
    // The prize is weighed with one quest point counting as 500 gold, so 18 points and 500 gold
    // would come to 9500.
    EXPECT_TRUE(is_between(ann->quest_points * 500 + ann->gold, 9000, 10000));
}

TEST_F(Wars, AStrongerJoinerTakesTheLeadAndTheWholeTeamSharesTheVictory)
{
    auto& cy = player("Cy", {.level = 100});
    auto& dee = player("Dee", {.level = 100});
    cy.max_hp = 200;
    start_battle(WAR_TEAM, {ann, bob, &cy, &dee});

    // Ann leads Red until Cy, who is stronger, joins and displaces her. The battle is then Cy and
    // Dee against Ann and Bob.
    EXPECT_THAT(heard(*odo), AllOf(HasSubstr("Ann is longer the leader of the Red team."),
                                   HasSubstr("Dee joins the Red team"), HasSubstr("Ann joins the Blue team")));
    EXPECT_TRUE(is_same_war_team(cy, dee));
    EXPECT_FALSE(is_same_war_team(cy, *ann));

    strike_down(*ann, dee);
    strike_down(cy, *ann);
    EXPECT_THAT(heard(*odo), HasSubstr("Red Team: 1 Blue Team: 1"));
    // Dee is already dead and now loses her link too, yet she still shares the prize when Cy wins.
    drop_link(dee);
    strike_down(cy, *bob);

    EXPECT_THAT(heard(*odo), HasSubstr("The Red team is victorious in the arena!"));
    expect_war_over();
    for (const character* winner : {&cy, &dee}) {
        EXPECT_EQ(winner->pcdata->arena_wins, 1);
        EXPECT_EQ(winner->train, 1);
        EXPECT_TRUE(is_between(winner->quest_points, 34, 40));
    }
    EXPECT_EQ(ann->pcdata->arena_losses, 1);
}

TEST_F(Wars, HoweverTheOtherFighterIsLostTheSurvivorWins)
{
    using fate = void (*)(character & staff, character & fighter);
    // Four ways to lose a fighter that no opponent's blow explains: killed by staff, removed from
    // the game, killed by poison with itself as attacker, and idle for too long.
    const fate fates[] = {
        [](character& staff, character& fighter) { finish_kill(staff, fighter); },
        [](character&, character& fighter) { extract_char(fighter, true); },
        [](character&, character& fighter) { damage(fighter, fighter, 5000, sn_poison, DAM_POISON, false); },
        [](character&, character& fighter) { fighter.timer = 12; },
    };

    // Serves as the round's label and as the expected score, since Ann's wins add up over all
    // twelve wars.
    int wins = 0;
    for (const int kind : {WAR_SINGLE, WAR_TEAM, WAR_SINGLE_TOO})
        for (const fate befall : fates) {
            SCOPED_TRACE(wins);
            // The handle turns empty once the character is gone, which the checks at the end of
            // the round rely on.
            const ref<character> cy = player("Cy");
            ann->timer = 0;
            start_battle(kind, {ann, cy.get()});
            befall(*odo, *cy);
            // The idle fate only sets a timer, so a game tick has to pass before it takes effect.
            pulses(PULSE_TICK);

            expect_war_over();
            EXPECT_EQ(ann->pcdata->arena_wins, ++wins);
            if (cy) {
                // A character still in the game has to act once to show that coming back does not
                // return it to the arena. It then quits, so that the next round can create Cy
                // anew.
                type(*cy, "look");
                EXPECT_FALSE(cy->in_room->room_flags.has(ROOM_ARENA));
                type(*cy, "quit");
            }
            ASSERT_FALSE(cy);
            bob->timer = 0;
        }
}

TEST_F(Wars, StoppingAWarFreesEveryFighterEvenInMidFightOrWithoutALink)
{
    start_battle(WAR_SINGLE, {ann, bob});
    relocate_char(*ann, bob->in_room);
    set_fighting(*ann, *bob);
    // Both sides are set fighting, so stopping the war has to break off two fights, one of them
    // held by a player without a link.
    set_fighting(*bob, *ann);
    drop_link(*bob);

    EXPECT_THAT(type(*odo, "stopwar"), HasSubstr("War Reset by Odo."));
    expect_war_over();
    EXPECT_EQ(where(*bob), HALL);
    EXPECT_THAT(type(*odo, "stopwar"), HasSubstr("there's no war at the moment"));
}

TEST_F(Wars, AWarOfOneIsCalledOffWithoutTouchingAChallenge)
{
    type(*ann, "petition 1");
    type(*ann, "war");
    // The rat's attempt to join does not count, so Ann remains the only fighter and the war is
    // called off.
    type(mobile(RAT), "war");
    type(*ann, "challenge bob");
    event_ticks(3);

    EXPECT_THAT(heard(*odo), HasSubstr("Not enough people for war."));
    EXPECT_EQ(where(*ann), HALL);
    EXPECT_EQ(war_prize, 0);
    // The challenge was made while Ann waited for the war, and it must outlive the cancelled war.
    EXPECT_THAT(type(*bob, "accept ann"), HasSubstr("You plop onto the ground."));
}

TEST_F(Wars, AFighterWhoLeavesForADuelIsACasualty)
{
    start_battle(WAR_SINGLE, {ann, bob});
    type(player("Cy"), "challenge bob");
    type(*bob, "accept cy");
    // No tick is needed: accepting the duel takes Bob out of the battle, and Ann wins as the last
    // one standing.
    EXPECT_FALSE(war_active);
    EXPECT_EQ(ann->pcdata->arena_wins, 1);
    EXPECT_EQ(where(*bob), ROOM_VNUM_CHALLENGED_CORNER);
}

TEST_F(Wars, LeavingBeforeTheBattleCrownsNobodyAndTheWarIsCalledOff)
{
    auto& cy = player("Cy");
    const std::function<void(character&)> routes[] = {
        [&](character& fighter) {
            type(cy, "challenge dee");
            type(fighter, "accept cy");
        },
        [](character& fighter) { extract_char(fighter, true); },
        [&](character& fighter) {
            fighter.timer = 12;
            pulses(PULSE_TICK);
        },
        [](character& fighter) { damage(fighter, fighter, 5000, sn_poison, DAM_POISON, false); },
    };
    for (const int kind : {WAR_SINGLE, WAR_TEAM})
        for (const auto& leave : routes) {
            // Reads as the kind of war followed by the route's index. The subtraction works only
            // because leave is a reference into routes and not a copy.
            SCOPED_TRACE(kind * 10 + static_cast<int>(&leave - routes));
            const ref<character> dee = player("Dee", {.level = 30});
            ann->timer = 0;
            type(*odo, format_text("startwar %d 1 101", kind));
            type(*ann, "war");
            type(*dee, "war");
            leave(*dee);

            EXPECT_TRUE(war_active);
            // The war stays open with one fighter, and Dee's 30 comes off the prize again: 60 + 30
            // - 30 = 60.
            EXPECT_EQ(war_fighter_count, 1);
            EXPECT_EQ(war_prize, 60);
            EXPECT_EQ(where(*ann), ROOM_VNUM_WAR_ENTRANCE);

            event_ticks(3);
            EXPECT_THAT(heard(*odo), HasSubstr("Not enough people for war."));
            EXPECT_FALSE(war_active);
            EXPECT_EQ(ann->pcdata->arena_wins, 0);
            EXPECT_EQ(ann->quest_points, 0);
            EXPECT_EQ(where(*ann), HALL);
            // Some routes leave Dee in the game, so she is removed before the next round creates
            // another.
            if (dee)
                extract_char(*dee, true);
        }
}

TEST_F(Wars, AFighterWaitingForATeamLeadsOneThatLosesItsLeaderBeforeTheBattle)
{
    auto& cy = player("Cy", {.level = 30});
    type(*odo, "startwar 2 1 101");
    for (character* fighter : {ann, bob, &cy})
        type(*fighter, "war");
    // Bob led Blue and Cy had no team yet, so the loss makes Cy the new leader and the battle can
    // start one against one.
    extract_char(*bob, true);

    EXPECT_THAT(heard(*odo), HasSubstr("Cy is now leader of the Blue team."));
    event_ticks(3);
    EXPECT_FALSE(is_same_war_team(*ann, cy));
    EXPECT_EQ(war_red_count, 1);
    EXPECT_EQ(war_blue_count, 1);
}

TEST_F(Wars, BadDeclarationsAndJoinsAreRefused)
{
    // The order matters: the first five lines meet no war, the sixth opens one, and the last two
    // are refused because of it.
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"war", "There is no war going!"},
        {"startwar 1 1", "Syntax: startwar"},
        {"startwar 4 1 10", "The type either has to be 1, or 2."},
        {"startwar 1 1 111", "Level must be between 1 and 110."},
        {"startwar 1 51 50", "Max level must be greater"},
        {"startwar 2 50 50", "Team war started for levels 50 to 50."},
        {"petition 1", "There is already a war going!"},
        {"war", "Sorry, you can't join this war."},
    };
    for (const auto& [line, answer] : cases)
        EXPECT_THAT(type(*odo, line), HasSubstr(answer)) << line;

    // The team war is still open, but Ann hears about the lack of people instead, so the head
    // count is checked first.
    drop_link(*bob);
    EXPECT_THAT(type(*ann, "petition 1"), HasSubstr("there arent enough people"));
}
