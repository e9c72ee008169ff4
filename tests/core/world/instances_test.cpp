/*
 * Makes mobiles and objects from prototypes and compares them with what the prototype allows:
 * exact figures where nothing is left to chance, ranges or sets where something is rolled.
 * Prototypes are changed before an instance is made, since the instance takes its figures at that
 * moment.
 */
#include "support/game_test.hpp"

using testing::ElementsAre;

class Instances : public game_test {};

TEST_F(Instances, AMobileRollsItsFiguresAndGetsSpellsForItsBits)
{
    mob_index& type = new_mobile_type(5001, "ogre");
    type.level = 60;
    type.act.set(ACT_WARRIOR | ACT_THIEF);
    type.off_flags = OFF_FAST;
    type.size = SIZE_HUGE;
    type.sex = SEX_RANDOM;
    type.dam_type = 0;
    // The second number becomes the type of the dice and the third the damroll, as the 4 and 5
    // below show.
    type.dam_dice = {3, 4, 5};
    // The largest int, so that a roll that goes above the given wealth would overflow. The result
    // has to stay between half of it and the whole.
    type.wealth = INT_MAX;
    type.affected_by = AFF_HASTE | AFF_PROTECT_GOOD;

    const character& ogre = mobile(5001);
    EXPECT_THAT(ogre.perm_stat, ElementsAre(30, 25, 24, 30, 28));
    EXPECT_THAT(ogre.sex, AnyOf(SEX_MALE, SEX_FEMALE));
    EXPECT_THAT(ogre.dam_type, AnyOf(3, 7, 11));
    EXPECT_EQ(std::tuple(ogre.hp, ogre.damage[DICE_TYPE], ogre.damroll), std::tuple(300, 4, 5));
    EXPECT_TRUE(is_between(wealth_of(ogre), INT_MAX / 2, INT_MAX));
    EXPECT_EQ(std::pair(ogre.mod_stat[STAT_DEX], ogre.saving_throw), std::pair(4, -1));
    EXPECT_TRUE(has_affect_sn(ogre, sn_protection_good));
}

TEST_F(Instances, ClonesCountEachAffectOnce)
{
    // Both guards get haste when they are made, the clone even before anything is copied onto it.
    get_mob_index(GUARD)->affected_by = AFF_HASTE;
    character& parent = mobile(GUARD);
    affect_add(parent, {.sn = sn_bless, .duration = 5, .location = APPLY_HITROLL, .modifier = 4});
    character& clone = mobile(GUARD);
    duplicate_mobile(parent, clone);
    // Haste and bless make two affects. If the clone kept its own haste beside the copied one
    // there would be three, and a dexterity of 4 instead of 2.
    EXPECT_EQ(std::tuple(clone.affected.size(), clone.hitroll, clone.mod_stat[STAT_DEX]), std::tuple(2, 4, 2));
    strip_affects(clone);
    // Back at zero once the spells are gone, which shows that the figures and the list of affects
    // agreed.
    EXPECT_EQ(std::pair(clone.hitroll, clone.mod_stat[STAT_DEX]), std::pair(0, 0));

    get_obj_index(HELMET)->affects.push_front(alloc_affect({.sn = sn_fly, .location = APPLY_SPELLAFFECT}));
    get_obj_index(HELMET)->affects.push_front(alloc_affect({.location = APPLY_HP, .modifier = 5}));
    object& helmet = place(HELMET);
    helmet.timer = 9;
    helmet.extra_descs.push_front(alloc_extra_desc());
    helmet.extra_descs.first()->keyword = "dent";
    object& copy = place(HELMET);
    duplicate_object(helmet, copy);
    // The prototype has two affects, but one ends up in the copy's own list. It would be there
    // twice if the copying added to what the new helmet already had.
    EXPECT_EQ(std::pair(copy.affects.size(), copy.timer), std::pair(1, 9));
    EXPECT_EQ(copy.extra_descs.first()->keyword.view(), "dent");
}

TEST_F(Instances, OnlyOldFormatObjectsDependOnTheLevelGiven)
{
    obj_index* sword = get_obj_index(SWORD);
    // A sword in the new format keeps the level of its prototype, and the 40 is ignored.
    EXPECT_EQ(create_object(sword, 40)->level, 1);

    sword->new_format = false;
    // A level of -1 leaves the old sword unrolled, with the cost and values of its prototype and
    // level 0.
    const object& unchanged = *create_object(sword, -1);
    EXPECT_EQ(std::tuple(unchanged.level, unchanged.cost, unchanged.value), std::tuple(0, 100, sword->value));
    const object& rolled = *create_object(sword, 40);
    EXPECT_EQ(rolled.level, 40);
    // With a real level the damage and the cost are rolled, so they are checked within a margin.
    EXPECT_NEAR(rolled.value[2], 36, 2);
    EXPECT_NEAR(rolled.cost, 16000, 811);

    get_obj_index(BREAD)->new_format = false;
    EXPECT_EQ(create_object(get_obj_index(BREAD), -1)->cost, 2);
    EXPECT_EQ(place(OBJ_VNUM_STARTING_LIGHT).value[2], -1);
}

TEST_F(Instances, AMissingPrototypeIsLoggedAndMakesNothing)
{
    // A vnum that is not found gives a null prototype, which both makers take, log and answer with
    // null. Callers who skip that check must know that the vnum exists.
    EXPECT_EQ(spawn_mobile(get_mob_index(-1)), nullptr);
    EXPECT_EQ(create_object(get_obj_index(5999), 0), nullptr);
    EXPECT_EQ(mobile_count, 0);
    expect_bug("Spawn_mobile: NULL");
    expect_bug("Create_object: NULL pObjIndex.");
}
