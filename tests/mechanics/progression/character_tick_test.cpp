/*
 * Runs `character_tick` against characters prepared by hand and checks what a tick does to them:
 * recovery, hunger and drink, lights, idling, affects that run out, poison, plague and the
 * periodic save. State carries over from one tick to the next, so the number and order of ticks in
 * a test is part of what it checks. Several tests read `valid` on a character or object after the
 * tick has removed it, so that flag has to stay readable then.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/events/wars.hpp"
#include "mechanics/progression/character_tick.hpp"
#include "support/game_test.hpp"

#include <filesystem>

class CharacterTick : public game_test {};

TEST_F(CharacterTick, RecoveryIsWorkedOutByHand)
{
    // A warrior of level 10 with attributes of 13: 13 + 5 - 3 + 16 - 10 = 21 hit points, 36 / 2 / 2 = 9 mana, 15 move.
    const struct {
        // The pools start at 1, so `gains` is what one tick adds. Resting gives 21 / 2 = 10 hit
        // points and standing 21 / 4 = 5. Hunger at 0 and haste each halve the sleeper's gain, 21
        // to 10 and 28 to 14. A heal rate of 400 gives 21 * 4 = 84 hit points and leaves mana at
        // 9, while 28 * 4 = 112 move stops at the maximum of 100, a gain of 99.
        int position, heal_rate, hunger;
        flags<affect_flag> affects;
        std::array<int, 3> gains;
    } cases[] = {
        {POSITION_SLEEPING, 100, 48, {}, {21, 9, 28}},        {POSITION_RESTING, 100, 48, {}, {10, 4, 21}},
        {POSITION_STANDING, 100, 48, {}, {5, 2, 15}},         {POSITION_SLEEPING, 100, 0, {}, {10, 4, 14}},
        {POSITION_SLEEPING, 100, 48, AFF_HASTE, {10, 4, 14}}, {POSITION_SLEEPING, 100, 48, AFF_POISON, {0, 0, 0}},
        {POSITION_SLEEPING, 400, 48, {}, {84, 9, 99}}, // no further than the maximum
    };
    character& ann = player("Ann");
    for (const auto& each : cases) {
        // Everything a case depends on is set again, because the tick before it changed the pools
        // and may have lowered the hunger value.
        ann.hp = ann.mana = ann.move = 1;
        ann.position = each.position;
        ann.affected_by = each.affects;
        ann.pcdata->condition[CONDITION_HUNGER] = each.hunger;
        ann.in_room->heal_rate = each.heal_rate;
        character_tick();
        EXPECT_EQ((std::array{ann.hp - 1, ann.mana - 1, ann.move - 1}), each.gains);
    }
}

TEST_F(CharacterTick, ConditionsFallAndALightBurnsOut)
{
    character& ann = player("Ann");
    ann.size = SIZE_LARGE;
    // Two ticks take 2, 8 and 4 from the first, second and fourth values. The -1 is a condition
    // that does not fall, so it has to come out unchanged.
    ann.pcdata->condition = {2, 20, -1, 20};
    // The third value is the light left in the torch: 2 becomes 1 with a flicker, then 0, which
    // destroys it.
    new_object_type(5000, "torch", ITEM_LIGHT, {0, 0, 2});
    object& torch = wear(ann, 5000, WEAR_LOC_LIGHT);

    character_tick();
    EXPECT_THAT(heard(ann), HasSubstr("A torch flickers."));
    character_tick();
    EXPECT_THAT(heard(ann), AllOf(HasSubstr("flickers and goes out."), HasSubstr("You are sober.")));
    EXPECT_FALSE(torch.valid);
    // A worn light counts towards its room, so burning out has to take it off that count as well.
    EXPECT_EQ(room(HALL).light, 0);
    EXPECT_THAT(ann.pcdata->condition, testing::ElementsAre(0, 12, -1, 16));
}

TEST_F(CharacterTick, AnIdlerGoesToTheVoidAndThenQuits)
{
    character& ann = player("Ann", {.room = GARDEN});
    // Eleven idle ticks change nothing and the twelfth moves her to the void, keeping the old room
    // in `pre_void_room`.
    repeat(11, character_tick);
    EXPECT_EQ(ann.in_room->vnum, GARDEN);
    character_tick();
    EXPECT_EQ(ann.in_room->vnum, ROOM_VNUM_VOID);
    EXPECT_EQ(ann.pre_void_room.get(), &room(GARDEN));

    // 12 + 19 = 31 idle ticks, the last count at which she is still in the game.
    repeat(19, character_tick);
    EXPECT_TRUE(ann.valid);

    // It waits for a save that works.
    std::filesystem::create_directory(PLAYER_FOLDER / ".vesktmp.0");
    // A folder stands where the save wants to write a file, so saving fails. She has to stay
    // through both ticks, or her latest state would be lost, and quits on the first tick after the
    // folder is gone.
    repeat(2, character_tick);
    EXPECT_TRUE(ann.valid);
    expect_bug("Save_char_obj");
    std::filesystem::remove(PLAYER_FOLDER / ".vesktmp.0");
    character_tick();
    EXPECT_FALSE(ann.valid);
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr("Room 3002"));
}

TEST_F(CharacterTick, AnIdlerLeavesTheWarAndWillNotReturnToTheArena)
{
    war_active = true;
    war_type = 1;
    war_fighter_count = 3;
    character& ann = player("Ann", {.room = ROOM_VNUM_FIRST_WAR_BATTLE});
    ann.plr2 = PLR2_WAR | PLR2_SINGLE_WAR;
    // The twelfth tick sends her to the void. She drops out of the fighter count, 3 to 2, and the
    // room to return to becomes the hall instead of the battle room.
    repeat(12, character_tick);

    EXPECT_EQ(war_fighter_count, 2);
    EXPECT_EQ(ann.pre_void_room.get(), &room(HALL));
}

TEST_F(CharacterTick, ASpellOfSeveralAffectsWearsOffOnce)
{
    character& ann = player("Ann");
    affect_add(ann, {.sn = sn_armor, .duration = -1});
    // Two affects share one spell number. Duration 1 drops to 0 on the first tick and still
    // counts, and the second tick removes both, yet the exact comparison below allows a single
    // wear-off message. The armor affect with duration -1 stays.
    for (const int location : {APPLY_HITROLL, APPLY_SAVES})
        affect_add(ann, {.sn = sn_bless, .duration = 1, .location = location, .modifier = 2});

    character_tick();
    EXPECT_EQ(ann.hitroll, 2);
    character_tick();
    EXPECT_EQ(ann.hitroll, 0);
    EXPECT_EQ(ann.affected.size(), 1);
    EXPECT_EQ(skip_spaces(heard(ann)), "You feel less righteous.\n\r");
}

TEST_F(CharacterTick, DagashiPoisonSlowsOnlyWhileItLastsAndNotTheRevived)
{
    const affect poison{.sn = sn_dagashi_poison, .level = 4, .duration = 1, .bitvector = AFF_DAGASHI_POISON};
    character& strong = player("Ann");
    character& weak = player("Bob");
    character& rat = mobile(RAT);
    // With 1 hit point, the poison kills her during the tick and she is revived. Slowness must not
    // be applied after that, or she would return with it.
    weak.hp = 1;
    for (character* ch : {&strong, &weak, &rat})
        affect_add(*ch, poison);

    character_tick();
    EXPECT_TRUE(strong.affected_by.has(AFF_SLOW));
    EXPECT_THAT(heard(weak), HasSubstr("You have been KILLED!!"));
    EXPECT_FALSE(weak.affected_by.has(AFF_SLOW));
    EXPECT_FALSE(rat.valid);
    character_tick();
    EXPECT_FALSE(strong.affected_by.has(AFF_SLOW));
}

TEST_F(CharacterTick, PlagueHurtsAndSpreads)
{
    character& carrier = mobile(GUARD);
    carrier.hp = carrier.max_hp = 100000;
    affect_add(carrier, {.sn = sn_plague, .level = 50, .duration = -1, .bitvector = AFF_PLAGUE});
    character& other = mobile(GUARD);
    character_tick();
    // The carrier begins at its maximum and its plague has no end, so the exact loss of one tick
    // can be read, and 100000 hit points outlast the loop below.
    EXPECT_EQ(carrier.hp, 100000 - 11);

    // Infection depends on chance, hence up to 300 attempts. The plague passed on is one level
    // weaker, 49 from 50.
    for (int tick = 0; tick < 300 && !other.affected_by.has(AFF_PLAGUE); ++tick)
        character_tick();
    ASSERT_TRUE(has_affect_sn(other, sn_plague));
    EXPECT_EQ(affect_find_sn(other.affected, sn_plague)->level, 49);
}

// Every thirtieth tick saves a connected player, but not the tick that follows a hot restart, which saved everybody.
TEST_F(CharacterTick, AConnectedPlayerIsSavedEveryThirtiethTickButNotRightAfterAHotRestart)
{
    character& ann = player("Ann", {.gold = 77});
    // Returns the number of the tick after which the player file exists, counted from 1, or 0 if
    // there was none. The file must be absent beforehand, or the first tick would count as a save.
    // Clearing the timer keeps her from idling into the void.
    const auto tick_until_saved = [&](int most) {
        for (int tick = 1; tick <= most; ++tick) {
            ann.timer = 0;
            character_tick();
            if (file_exists(player_file_path("Ann")))
                return tick;
        }
        return 0;
    };
    // How far the save counter has already run is not assumed here, so any tick from 1 to 30 will
    // do. From this save on the count is known.
    ASSERT_GT(tick_until_saved(30), 0);
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr("Gold 77\n"));

    std::filesystem::remove(player_file_path("Ann"));
    ann.gold = 78;
    EXPECT_EQ(tick_until_saved(29), 0);
    // 29 ticks have passed, so the next would save. The skip suppresses that one, and the
    // following save comes a full 30 ticks later.
    skip_next_autosave();
    EXPECT_EQ(tick_until_saved(1), 0);
    EXPECT_EQ(tick_until_saved(30), 30);
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr("Gold 78\n"));
    // The rankings follow the save by the end of the tick.
    EXPECT_THAT(read_game_file("area/statlist.lst"), HasSubstr("\nAnn 0 0 0 0 0 0 0 0 0 0 0 78 \n"));
}
