#include "core/server/updates.hpp"
#include "gameplay/events/wars.hpp"
#include "support/game_test.hpp"

namespace {

void repeat(int times, void (*update)())
{
    for (int turn = 0; turn < times; ++turn)
        update();
}

} // namespace

class Ticks : public game_test {};

TEST_F(Ticks, DawnIsSeenOutdoorsAndTheCalendarRollsOver)
{
    room(HALL).room_flags.set(ROOM_INDOORS);
    character& inside = player("Ann");
    character& outside = player("Bob", {.room = GARDEN});
    game_time = {.hour = 23, .day = 34, .month = 16, .year = 7};
    repeat(6, weather_update);

    EXPECT_THAT((std::array{game_time.hour, game_time.day, game_time.month, game_time.year}),
                testing::ElementsAre(5, 0, 0, 8));
    EXPECT_THAT(heard(outside), HasSubstr("The day has begun."));
    EXPECT_THAT(heard(inside), IsEmpty());
}

TEST_F(Ticks, RecoveryIsWorkedOutByHand)
{
    // A warrior of level 10 with attributes of 13: 13 + 5 - 3 + 16 - 10 = 21 hit points, 36 / 2 / 2 = 9 mana, 15 move.
    const struct {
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
        ann.hp = ann.mana = ann.move = 1;
        ann.position = each.position;
        ann.affected_by = each.affects;
        ann.pcdata->condition[CONDITION_HUNGER] = each.hunger;
        ann.in_room->heal_rate = each.heal_rate;
        character_tick();
        EXPECT_EQ((std::array{ann.hp - 1, ann.mana - 1, ann.move - 1}), each.gains);
    }
}

TEST_F(Ticks, ConditionsFallAndALightBurnsOut)
{
    character& ann = player("Ann");
    ann.size = SIZE_LARGE;
    ann.pcdata->condition = {2, 20, -1, 20};
    new_object_type(5000, "torch", ITEM_LIGHT, {0, 0, 2});
    object& torch = wear(ann, 5000, WEAR_LOC_LIGHT);

    character_tick();
    EXPECT_THAT(heard(ann), HasSubstr("A torch flickers."));
    character_tick();
    EXPECT_THAT(heard(ann), AllOf(HasSubstr("flickers and goes out."), HasSubstr("You are sober.")));
    EXPECT_FALSE(torch.valid);
    EXPECT_EQ(room(HALL).light, 0);
    EXPECT_THAT(ann.pcdata->condition, testing::ElementsAre(0, 12, -1, 16));
}

TEST_F(Ticks, AnIdlerGoesToTheVoidAndThenQuits)
{
    character& ann = player("Ann", {.room = GARDEN});
    repeat(11, character_tick);
    EXPECT_EQ(ann.in_room->vnum, GARDEN);
    character_tick();
    EXPECT_EQ(ann.in_room->vnum, ROOM_VNUM_VOID);
    EXPECT_EQ(ann.pre_void_room.get(), &room(GARDEN));

    repeat(19, character_tick);
    EXPECT_TRUE(ann.valid);
    character_tick();
    EXPECT_FALSE(ann.valid);
}

TEST_F(Ticks, AnIdlerLeavesTheWarAndWillNotReturnToTheArena)
{
    war_active = true;
    war_type = 1;
    war_fighter_count = 3;
    character& ann = player("Ann", {.room = ROOM_VNUM_FIRST_WAR_BATTLE});
    ann.plr2 = PLR2_WAR | PLR2_SINGLE_WAR;
    repeat(12, character_tick);

    EXPECT_EQ(war_fighter_count, 2);
    EXPECT_EQ(ann.pre_void_room.get(), &room(HALL));
}

TEST_F(Ticks, ASpellOfSeveralAffectsWearsOffOnce)
{
    character& ann = player("Ann");
    affect_add(ann, {.sn = sn_armor, .duration = -1});
    for (const int location : {APPLY_HITROLL, APPLY_SAVES})
        affect_add(ann, {.sn = sn_bless, .duration = 1, .location = location, .modifier = 2});

    character_tick();
    EXPECT_EQ(ann.hitroll, 2);
    character_tick();
    EXPECT_EQ(ann.hitroll, 0);
    EXPECT_EQ(ann.affected.size(), 1);
    EXPECT_EQ(skip_spaces(heard(ann)), "You feel less righteous.\n\r");
}

TEST_F(Ticks, DagashiPoisonSlowsOnlyWhileItLastsAndNotTheRevived)
{
    const affect poison{.sn = sn_dagashi_poison, .level = 4, .duration = 1, .bitvector = AFF_DAGASHI_POISON};
    character& strong = player("Ann");
    character& weak = player("Bob");
    character& rat = mobile(RAT);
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

TEST_F(Ticks, PlagueHurtsAndSpreads)
{
    character& carrier = mobile(GUARD);
    carrier.hp = carrier.max_hp = 100000;
    affect_add(carrier, {.sn = sn_plague, .level = 50, .duration = -1, .bitvector = AFF_PLAGUE});
    character& other = mobile(GUARD);
    character_tick();
    EXPECT_EQ(carrier.hp, 100000 - 11);

    for (int tick = 0; tick < 300 && !other.affected_by.has(AFF_PLAGUE); ++tick)
        character_tick();
    ASSERT_TRUE(has_affect_sn(other, sn_plague));
    EXPECT_EQ(affect_find_sn(other.affected, sn_plague)->level, 49);
}

TEST_F(Ticks, OnlyAPlayersCorpseAndWhatFloatsLeaveTheirContents)
{
    character& ann = player("Ann");
    const auto key_in_decaying = [](object& holder) -> object& {
        holder.timer = 1;
        object& key = *create_object(get_obj_index(KEY), 0);
        obj_into_obj(key, holder);
        return key;
    };
    object& bag = give(ann, BAG);
    object& bagged_corpse = *create_object(get_obj_index(OBJ_VNUM_PC_CORPSE), 0);
    obj_into_obj(bagged_corpse, bag);
    object& in_bagged_corpse = key_in_decaying(bagged_corpse);
    object& in_carried_corpse = key_in_decaying(give(ann, OBJ_VNUM_PC_CORPSE));
    object& in_disc = key_in_decaying(wear(ann, OBJ_VNUM_FLOATING_DISC, WEAR_LOC_FLOATING));
    object& in_mobile_corpse = key_in_decaying(place(OBJ_VNUM_NPC_CORPSE));
    object_tick();

    EXPECT_EQ(in_bagged_corpse.container, &bag);
    EXPECT_EQ(in_carried_corpse.carrier, &ann);
    EXPECT_EQ(in_disc.in_room, ann.in_room);
    EXPECT_FALSE(in_mobile_corpse.valid);
    EXPECT_THAT(heard(ann), AllOf(HasSubstr("decays into dust."), HasSubstr("spilling its contents")));
}

TEST_F(Ticks, NothingDecaysOnACharacterThatIsStillLoggingIn)
{
    character& waiting = alloc_char();
    object& bag = give(waiting, BAG);
    object& bread = *create_object(get_obj_index(BREAD), 0);
    obj_into_obj(bread, bag);
    bag.timer = bread.timer = 1;
    object_tick();
    EXPECT_EQ(bag.timer, 1);
    EXPECT_EQ(bread.timer, 1);
}

TEST_F(Ticks, FanaticsFlameLeavesAWeaponWithItsTextAsItStands)
{
    character& ann = player("Ann");
    object& sword = give(ann, SWORD);
    affect_add_object(sword, {.sn = sn_fanatics_flame});
    object_tick();
    EXPECT_THAT(heard(ann), HasSubstr("$fanatic's flame$"));
    EXPECT_TRUE(sword.affects.empty());
}

TEST_F(Ticks, MobilesScavengeWanderAndMayVanishByTheirOwnBehaviour)
{
    player("Ann", {.room = ISLAND});
    character& scavenger = mobile(RAT);
    scavenger.act.set(ACT_SCAVENGER | ACT_SENTINEL);
    place(BREAD);
    object& helmet = place(HELMET);
    place(SWORD);
    character& wanderer = mobile(RAT, GARDEN);
    character& homebody = mobile(RAT, GARDEN);
    wanderer.act = ACT_NPC | ACT_INDOORS;
    homebody.act = ACT_NPC | ACT_OUTDOORS;
    room(HALL).room_flags.set(ROOM_INDOORS);
    character& ghost = mobile(RAT);
    ghost.spec_fun = [](character& mob) {
        extract_char(mob, true);
        return false;
    };
    repeat(3000, mobile_activity);

    EXPECT_EQ(scavenger.carrying.last(), &helmet);
    EXPECT_NE(wanderer.in_room->vnum, GARDEN);
    EXPECT_EQ(homebody.in_room->vnum, GARDEN);
    EXPECT_FALSE(ghost.valid);
}

TEST_F(Ticks, AnAggressiveMobileSparesItsGuildAndAWimpyOneTheWakeful)
{
    character& ann = player("Ann");
    character& rat = mobile(RAT);
    rat.act.set(ACT_AGGRESSIVE);
    repeat(30, aggression_check);
    EXPECT_EQ(rat.fighting, nullptr);

    ann.clan = 1;
    rat.act.set(ACT_WIMPY);
    repeat(30, aggression_check);
    EXPECT_EQ(rat.fighting, nullptr);

    ann.position = POSITION_SLEEPING;
    repeat(30, aggression_check);
    EXPECT_EQ(rat.fighting, &ann);
}
