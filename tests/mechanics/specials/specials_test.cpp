/*
 * Calls the special behaviours of mobiles directly and checks whom they choose, what they cast or
 * take and when they do nothing. Characters and combat helpers come from `fight_test`. Many
 * behaviours act by chance, so the tests use `eventually` or a fixed number of turns, and a false
 * result there means that nothing happened in any attempt.
 */
#include "mechanics/specials/specials.hpp"

#include "mechanics/combat/fight_test.hpp"

class Specials : public fight_test {
protected:
    // The name must belong to a special, because the function found is called without a check.
    static bool run(std::string_view name, character& mob)
    {
        mob.spec_fun = special_by_name(name);
        return mob.spec_fun(mob);
    }

    character& gang_member(int vnum, std::string_view keyword, int gang)
    {
        new_mobile_type(vnum, keyword).group = gang;
        return mobile(vnum);
    }
};

TEST_F(Specials, AreFoundByAbbreviationAndNamedAgain)
{
    EXPECT_EQ(special_name(special_by_name("spec_breath")), "spec_breath_any");
    EXPECT_EQ(special_name(special_by_name("SPEC_FIDO")), "spec_fido");
    // An empty name is not taken as an abbreviation of the first entry, and the prefix may not be
    // left out.
    EXPECT_FALSE(special_by_name("") || special_by_name("fido"));
    EXPECT_EQ(special_names().size(), 26u);
    for (const std::string_view name : special_names())
        EXPECT_EQ(special_name(special_by_name(name)), name);
}

TEST_F(Specials, CastersKeepToTheSpellsOfTheirLevelAndToTheirAttackers)
{
    // Nobody is fighting the guard yet, so it has no target for a spell.
    EXPECT_FALSE(eventually([&] { return run("spec_cast_mage", *guard); }));
    engage(*ann, *guard);
    guard->level = 99;
    EXPECT_FALSE(eventually([&] { return run("spec_cast_super", *guard); }));
    guard->level = -1;
    EXPECT_FALSE(eventually([&] { return run("spec_cast_cleric", *guard); }));

    // At level 2 the affects left on Ann may come from blindness alone, whatever else the mage's
    // choice contains.
    guard->level = 2;
    for (int turn = 0; turn < 1000; ++turn)
        run("spec_cast_mage", *guard);
    EXPECT_GT(ann->affected.size(), 0);
    EXPECT_EQ(ann->affected.count_if([](const affect& aff) { return aff.sn != sn_blindness; }), 0);
}

TEST_F(Specials, ADragonDispelsNobodyWhoIsNotThere)
{
    relocate_char(*ann, &room(GARDEN));
    release(sn_armor, 1, *ann, *ann);
    for (int turn = 0; turn < 200; ++turn) {
        guard->position = POSITION_FIGHTING;
        // The guard's opponent is alternately somebody in another room and nobody. Neither may be
        // dispelled, so the armor on Ann has to last.
        guard->fighting = turn % 2 ? ann : nullptr;
        run("spec_breath_any", *guard);
    }
    EXPECT_TRUE(has_affect_sn(*ann, sn_armor));
}

TEST_F(Specials, AnAdeptHelpsNovicesOnly)
{
    EXPECT_FALSE(eventually([&] { return run("spec_cast_adept", *guard); }));
    ann->level = 10;
    // The adept may choose another spell first, so attempts go on until the armor arrives.
    EXPECT_TRUE(eventually([&] { return run("spec_cast_adept", *guard) && has_affect_sn(*ann, sn_armor); }));
    EXPECT_THAT(heard(*ann), HasSubstr("utters the word 'abrazak'."));
}

TEST_F(Specials, AGuardGoesForCriminalsBeforeTheMostEvilFighter)
{
    character& bob = mage("Bob");
    character& rat = mobile(RAT);
    engage(bob, rat);
    bob.alignment = rat.alignment = 300;
    EXPECT_FALSE(run("spec_guard", *guard));

    bob.alignment = -500;
    rat.alignment = -400;
    // The executioner acts on criminals and ignores evil fighters, while the guard takes the
    // fighter with the lowest alignment: Bob at -500 before the rat at -400.
    EXPECT_FALSE(run("spec_executioner", *guard));
    EXPECT_TRUE(run("spec_guard", *guard));
    EXPECT_EQ(guard->fighting, &bob);

    clear_fighting(*guard, true);
    // Being a thief outweighs Bob's alignment. The guard's shout is heard although its shouting
    // has been turned off.
    ann->act.set(PLR_THIEF);
    guard->comm.set(COMM_NOSHOUT);
    EXPECT_TRUE(run("spec_guard", *guard));
    EXPECT_EQ(guard->fighting, ann);
    EXPECT_THAT(heard(bob), HasSubstr("Ann is a THIEF!  PROTECT THE INNOCENT!!  BANZAI!!"));
}

TEST_F(Specials, GangsFightUnlessWatchedAndThePatrolmanGoesForTheStronger)
{
    character& troll = gang_member(100, "troll", GROUP_VNUM_TROLLS);
    character& ogre = gang_member(101, "ogre", GROUP_VNUM_OGRES);
    character& patrolman = gang_member(MOB_VNUM_PATROLMAN, "patrolman", 0);
    // The patrolman is in the same room, and gang members hold back while he is there.
    EXPECT_FALSE(run("spec_troll_member", troll));

    relocate_char(patrolman, &room(GARDEN));
    // Two levels above the troll, the ogre is not attacked by it but attacks in its turn. The
    // patrolman later picks the ogre as the stronger of the two.
    ogre.level = troll.level + 2;
    EXPECT_FALSE(run("spec_troll_member", troll));
    EXPECT_TRUE(run("spec_ogre_member", ogre));
    EXPECT_EQ(ogre.fighting, &troll);

    relocate_char(patrolman, &room(HALL));
    relocate_char(*ann, &room(GARDEN));
    new_object_type(OBJ_VNUM_WHISTLE, "whistle", ITEM_TREASURE);
    wear(patrolman, OBJ_VNUM_WHISTLE, WEAR_LOC_NECK2);
    EXPECT_TRUE(run("spec_patrolman", patrolman));
    EXPECT_EQ(patrolman.fighting, &ogre);
    EXPECT_THAT(heard(*ann), HasSubstr("You hear a shrill whistling sound."));
}

TEST_F(Specials, AThiefTakesNoMoreThanItsLevelAllowsFromTheRichest)
{
    ann->gold = ann->silver = INT_MAX;
    ann->position = POSITION_SLEEPING;
    ASSERT_TRUE(eventually([&] { return run("spec_thief", *guard); }));
    // The thief's level limits the haul to 4000 gold and 10000 silver. Purses of INT_MAX also
    // check that working out a share does not overflow.
    EXPECT_EQ(std::tuple(guard->gold, guard->silver), std::tuple(4000, 10000));
    EXPECT_EQ(std::tuple(ann->gold, ann->silver), std::tuple(INT_MAX - 4000, INT_MAX - 10000));
}

TEST_F(Specials, AMuggerWhoseBackstabKillsDoesNotMurderTheRevived)
{
    guard->level = ann->level - 1;
    guard->hitroll = 5000;
    guard->damroll = 100'000;
    guard->act.set(ACT_THIEF);
    wear(*guard, SWORD, WEAR_LOC_WIELDED);
    const life_watch life{*ann};
    // Peace is made before each attempt, so a fight left from the last one does not get in the
    // way. The attempts end when a backstab has killed Ann.
    ASSERT_TRUE(eventually([&] { return make_peace(), run("spec_nasty", *guard) && life.ended(); }));
    // She is alive again by then, and the mugger must not go on to its next attack on her.
    EXPECT_THAT(heard(*ann), Not(HasSubstr("I am being attacked")));
    EXPECT_FALSE(guard->fighting);
}

TEST_F(Specials, TheDogAndTheJanitorTidyUp)
{
    place(HELMET);
    EXPECT_FALSE(run("spec_fido", *guard) || run("spec_janitor", *guard));

    object& corpse = place(OBJ_VNUM_NPC_CORPSE);
    object& bread = place(BREAD);
    // The bread has to leave the room before it goes into the corpse.
    obj_from_room(bread);
    obj_into_obj(bread, corpse);
    EXPECT_TRUE(run("spec_fido", *guard));
    // The dog destroys the corpse, but what was inside falls to the floor.
    EXPECT_EQ(std::tuple(corpse.valid, bread.in_room), std::tuple(false, &room(HALL)));

    // At this price the bread counts as litter, while the helmet lying there was left alone.
    bread.cost = 9;
    EXPECT_TRUE(run("spec_janitor", *guard));
    EXPECT_EQ(bread.carrier, guard);
}
