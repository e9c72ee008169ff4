/*
 * Drives the quest command as a player does: Ann asks a questmaster for a kill or a stolen
 * treasure, meets the goal or runs out of time, and spends what she earned. Results are read from
 * the text she hears and from the quest fields, gold and counters on her character. The fixture
 * leaves one band of mobile types open as targets, and request repeats the command until the
 * wanted kind of quest comes up. Treasure quests need stock_treasures first, because the object
 * types are not part of the fixture. Some tests bind a program that makes Ann repeat a command
 * while the first is still running.
 */
#include "gameplay/events/quests.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/specials/specials.hpp"
#include "support/game_test.hpp"
#include "support/programs.hpp"

namespace {

// One minute of quest time, so wait_minutes(5) runs 2400 pulses.
constexpr int QUEST_MINUTE = 480; // pulses
constexpr int BANDIT = 500;

} // namespace

// Bandits on the island are the only targets that fit Ann's level.
class Quests : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        // This must run before the bandit types are made: it bars every type known so far, and
        // running it later would bar the bandits too.
        mob_index_hash.for_each([](mob_index& kind) { kind.act.set(ACT_NO_QUEST); });
        // Types 500 to 519 are open to quests, but only 500 gets a mobile in the world, and a
        // later test expects exactly that number as the target.
        for (int vnum = BANDIT; vnum < BANDIT + 20; ++vnum)
            new_mobile_type(vnum, "bandit").act.clear(ACT_NO_QUEST);
        bandit = &mobile(BANDIT, ISLAND);
        master = &mobile(GUARD);
        master->spec_fun = spec_questmaster;
        ann = &player("Ann");
    }

    // Makes only the types; the sceptre itself appears when a quest creates it. Without this call
    // no treasure quest can be set and the attempt is logged as a bug.
    void stock_treasures()
    {
        for (int vnum = OBJ_VNUM_FIRST_STOLEN_TREASURE; vnum <= OBJ_VNUM_LAST_STOLEN_TREASURE; ++vnum)
            new_object_type(vnum, "sceptre", ITEM_TREASURE);
    }

    // Asks until the quest is of the kind whose target that field holds.
    std::string request(int character::*target)
    {
        // Each try drops the quest of the wrong kind by clearing its flag and asks again. After
        // fifty misses the empty string comes back, which the test without treasures relies on.
        for (int tries = 0; tries < 50; ++tries) {
            ann->act.clear(PLR_QUESTING);
            std::string answer = type(*ann, "quest request");
            if (ann->*target > 0)
                return answer;
        }
        return "";
    }

    // Clears the quest and takes away any treasure it left.
    void end_quest_now()
    {
        ann->act.clear(PLR_QUESTING);
        // The waiting time in quest_next has to go as well, or the next request would be turned
        // away.
        ann->quest_mob = ann->quest_obj = ann->quest_next = ann->quest_time_left = 0;
        // The loop extracts objects from the list it is walking, so it depends on object_list
        // allowing the current element to be removed.
        for (object& obj : object_list)
            if (is_treasure(obj))
                extract_obj(obj);
    }

    static bool is_treasure(const object& obj)
    {
        return is_between(obj.obj_index->vnum, OBJ_VNUM_FIRST_STOLEN_TREASURE, OBJ_VNUM_LAST_STOLEN_TREASURE);
    }

    static int treasures_lying_about()
    {
        int count = 0;
        for (const object& obj : object_list)
            count += is_treasure(obj) ? 1 : 0;
        return count;
    }

    void wait_minutes(int minutes)
    {
        for (int minute = 0; minute < minutes; ++minute) {
            // A player who idles too long is taken out of play, so the idle timer goes back to
            // zero before every minute of a long wait.
            ann->timer = 0;
            pulses(QUEST_MINUTE);
        }
    }

    character* ann = nullptr;
    character* master = nullptr;
    character* bandit = nullptr;
};

// Follows one kill quest through each answer the questmaster gives: while the target lives, once
// it is dead, at the reward and during the wait that follows.
TEST_F(Quests, AKillQuestPaysOnceTheTargetIsDead)
{
    stock_treasures();
    EXPECT_THAT(request(&character::quest_mob), HasSubstr("Seek a bandit out somewhere in the vicinity of"));
    EXPECT_THAT(type(*ann, "quest info"), HasSubstr("slay the dreaded a bandit!"));
    EXPECT_THAT(type(*ann, "quest request"), HasSubstr("But you're already on a quest!"));
    EXPECT_THAT(type(*ann, "quest complete"), HasSubstr("there is still time!"));

    relocate_char(*ann, &room(ISLAND));
    damage(*ann, *bandit, 5000, sn_kick, DAM_BASH, false);
    // Ann is still on the island, where no questmaster stands, so the kill alone earns nothing
    // yet.
    EXPECT_THAT(type(*ann, "quest complete"), HasSubstr("You can't do that here."));
    EXPECT_THAT(type(*ann, "quest info"), HasSubstr("Get back to a guard before"));
    // With the guard gone the info text has no name to give and falls back to the general word.
    // The new guard below then takes the report, so it need not be the one who gave the quest.
    extract_char(*master, true);
    EXPECT_THAT(type(*ann, "quest info"), HasSubstr("Get back to the questmaster before"));

    mobile(GUARD, ISLAND).spec_fun = spec_questmaster;
    const std::string answer = type(*ann, "quest complete");
    // The reward is random, so the announced sums are compared with the fields. That works only
    // because Ann held no points and no gold before.
    EXPECT_THAT(answer, HasSubstr(format_text("%d quest points, and %d gold.", ann->quest_points, ann->gold)));
    EXPECT_TRUE(is_between(ann->quest_points, 15, 25));
    EXPECT_EQ(ann->pcdata->gstats[GSTAT_QCOMPLETE], 1);
    EXPECT_THAT(type(*ann, "quest request"), HasSubstr("let someone else have a chance"));
    // Completing a quest sets a wait of five, which these minutes use up.
    wait_minutes(5);
    EXPECT_THAT(heard(*ann), HasSubstr("You may now quest again."));
}

// A program that hears the reward announced may send the player back to the questmaster at once.
TEST_F(Quests, AKillQuestPaysOnlyOnceWhenAProgramAsksAgainDuringTheReward)
{
    bind_program(*mobile(RAT).mob_index, TRIGGER_ACT, "Congratulations", "mob force Ann quest complete");
    request(&character::quest_mob);
    // Stands in for the kill, so that the next command pays at once.
    ann->quest_mob = QUEST_TARGET_KILLED;

    const std::string answer = type(*ann, "quest complete");
    EXPECT_THAT(answer, HasSubstr("As a reward, I am giving you"));
    // Both texts belong to one answer: the outer command pays, and the nested one finds no quest
    // left to pay for.
    EXPECT_THAT(answer, HasSubstr("But you didn't complete your quest in time!"));
    EXPECT_TRUE(is_between(ann->quest_points, 15, 25));
    EXPECT_TRUE(is_between(ann->gold, 100, 300));
    EXPECT_EQ(ann->pcdata->gstats[GSTAT_QCOMPLETE], 1);
    EXPECT_EQ(ann->quest_next, 5);
}

TEST_F(Quests, AnObjectQuestPaysOnlyOnceWhenAProgramAsksAgainAsTheTreasureIsHandedOver)
{
    stock_treasures();
    bind_program(*mobile(RAT).mob_index, TRIGGER_ACT, "hands", "mob force Ann quest complete");
    request(&character::quest_obj);
    // This sceptre is a fresh one and not the one the quest placed, so completion goes by the
    // object's type.
    obj_into_char(*create_object(get_obj_index(ann->quest_obj), 0), *ann);

    const std::string answer = type(*ann, "quest complete");
    EXPECT_THAT(answer, HasSubstr("You hand a sceptre to a guard."));
    EXPECT_THAT(answer, HasSubstr("But you didn't complete your quest in time!"));
    EXPECT_TRUE(is_between(ann->quest_points, 25, 30));
    EXPECT_TRUE(is_between(ann->gold, 1000, 2000));
    EXPECT_TRUE(ann->carrying.empty());
}

// A program that hears the questmaster answer may send the player to ask again before the first quest is set.
TEST_F(Quests, AProgramThatAsksAgainDuringARequestGetsNoSecondQuest)
{
    stock_treasures();
    int listener_vnum = 600;
    // Each phrase is spoken at a different moment of a request. Every round makes its own mobile
    // type, 601 to 603, so that each listener carries just one program.
    for (const char* heard_line : {"Thank you, brave", "Vile pilferers", "Seek"}) {
        SCOPED_TRACE(heard_line);
        new_mobile_type(++listener_vnum, "listener");
        character& listener = mobile(listener_vnum);
        bind_program(*listener.mob_index, TRIGGER_ACT, heard_line, "mob force Ann quest request");
        std::string answers;
        // A phrase may belong to one kind of quest only, so requests are repeated until the nested
        // one has been answered.
        for (int tries = 0; tries < 50 && answers.find("already on a quest") == std::string::npos; ++tries) {
            end_quest_now();
            answers = type(*ann, "quest request");
        }
        EXPECT_THAT(answers, HasSubstr("But you're already on a quest!"));
        EXPECT_TRUE(ann->act.has(PLR_QUESTING));
        // Exactly one target may be set; with both or neither, the two comparisons would be equal
        // and this would fail.
        EXPECT_NE(ann->quest_mob > 0, ann->quest_obj > 0);
        // A second quest set by the nested request could leave two treasures, or one beside a kill
        // quest.
        EXPECT_EQ(treasures_lying_about(), ann->quest_obj > 0 ? 1 : 0);
        extract_char(listener, true);
    }
}

TEST_F(Quests, AnObjectQuestPaysForTheTreasure)
{
    stock_treasures();
    EXPECT_THAT(request(&character::quest_obj), HasSubstr("Vile pilferers have stolen a sceptre"));
    EXPECT_THAT(type(*ann, "quest complete"), HasSubstr("there is still time!"));

    relocate_char(*ann, &room(ISLAND));
    type(*ann, "get sceptre");
    relocate_char(*ann, &room(HALL));
    EXPECT_THAT(type(*ann, "quest complete"), HasSubstr("You hand a sceptre to a guard."));
    EXPECT_TRUE(ann->carrying.empty());
    EXPECT_TRUE(is_between(ann->quest_points, 25, 30));
    EXPECT_TRUE(is_between(ann->gold, 1000, 2000));
    // A kill raises this counter to 1, but a returned treasure leaves it alone.
    EXPECT_EQ(ann->pcdata->gstats[GSTAT_QCOMPLETE], 0);
}

TEST_F(Quests, WithoutTreasuresEveryQuestIsAKillAndWithoutTargetsThereIsNone)
{
    // All fifty tries end as kill quests, since there is no treasure type to create an object
    // from.
    EXPECT_THAT(request(&character::quest_obj), IsEmpty());
    EXPECT_EQ(ann->quest_mob, BANDIT);
    expect_bug("Create_object");

    ann->act.clear(PLR_QUESTING);
    // At this level the bandits no longer fit, so no target is left. The refusal still costs a
    // wait of two minutes.
    ann->level = 20;
    EXPECT_THAT(type(*ann, "quest request"), HasSubstr("I don't have any quests for you"));
    EXPECT_THAT(type(*ann, "quest time"), HasSubstr("There are 2 minutes remaining"));
}

TEST_F(Quests, TimeRunsOut)
{
    stock_treasures();
    request(&character::quest_mob);
    // The limit is read from the character, so the test holds for any length: with 12 minutes
    // given, 11 pass here and the last one below.
    wait_minutes(ann->quest_time_left - 1);
    EXPECT_THAT(heard(*ann), AllOf(HasSubstr("Better hurry"), Not(HasSubstr("run out of time"))));
    wait_minutes(1);
    EXPECT_THAT(heard(*ann), HasSubstr("You may quest again in 10 minutes."));
    EXPECT_THAT(type(*ann, "quest complete"), HasSubstr("you didn't complete your quest in time!"));
}

TEST_F(Quests, GivingUpCountsAgainstAPlayerAndLeavesAMobileAsItIs)
{
    type(*ann, "quest giveup");
    EXPECT_EQ(ann->pcdata->gstats[GSTAT_QFAIL], 1);
    EXPECT_EQ(ann->quest_next, 7);

    auto& pet = mobile(RAT);
    // Player and mobile flags share the act field, so giving up must not clear a bit there when a
    // mobile types it.
    pet.act.set(ACT_UPDATE_ALWAYS);
    type(pet, "quest request");
    EXPECT_THAT(heard(*ann), HasSubstr("you're an NPC!"));
    type(pet, "quest giveup");
    EXPECT_TRUE(pet.act.has(ACT_UPDATE_ALWAYS));
}

TEST_F(Quests, PointsAreTakenOnlyForGoodsThatAreHandedOver)
{
    new_object_type(OBJ_VNUM_QUEST_SHIELD, "swordback", ITEM_ARMOR);
    // The shield takes 750 of these points, and practice and gold use up the other 400. The
    // refused mask and the missing slayer must cost nothing, or the sum would not end at 0.
    ann->quest_points = 1150;
    // One below the largest int, so the bought gold has to stop at the limit instead of wrapping
    // round.
    ann->gold = INT_MAX - 1;

    EXPECT_THAT(type(*ann, "quest"), HasSubstr("750qp..........Swordback Hold (Shield)"));
    EXPECT_THAT(type(*ann, "quest buy mask"), HasSubstr("you don't have enough quest points"));
    EXPECT_THAT(type(*ann, "quest buy slayer"), HasSubstr("I don't have that item, Ann."));
    expect_bug("Create_object");
    EXPECT_THAT(type(*ann, "quest buy sword"), HasSubstr("A guard gives you a swordback."));
    EXPECT_EQ(ann->carrying.first()->level, ann->level);

    type(*ann, "quest buy prac");
    type(*ann, "quest buy gold");
    EXPECT_EQ(ann->practice, 30);
    EXPECT_EQ(ann->gold, INT_MAX);
    EXPECT_EQ(ann->quest_points, 0);
    EXPECT_THAT(read_game_file("area/bugs.txt"), HasSubstr("Ann quest bought gold at: "));
}

TEST_F(Quests, AGuildInDebtCostsItsMembersTheirPoints)
{
    ann->clan = 1;
    guild_table[1].name = "Owls";
    // One point of debt is enough to lose the whole award of 20, and the debt itself stays at -1.
    guild_table[1].clan_points = -1;
    award_quest_points(*ann, 20);
    EXPECT_THAT(heard(*ann), HasSubstr("you must donate all 20 QPs"));
    EXPECT_EQ(ann->quest_points, 0);
    EXPECT_EQ(guild_table[1].clan_points, -1);
}
