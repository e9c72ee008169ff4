/*
 * Drives class skills through typed commands and class spells through release, then checks
 * messages, affects, lag and damage. Both fixtures build on the Ann and guard of fight_test and
 * share them across the steps of a test, so make_peace comes between rounds to end the last fight
 * before the next one is set up. As many outcomes depend on dice, tests either repeat a command
 * until a wanted text appears or run it often enough to check that an unwanted one stays away.
 */
#include "core/world/talent_paths.hpp"
#include "mechanics/combat/fight_test.hpp"

#include <set>

class ClassSkills : public fight_test {
protected:
    void knows(std::initializer_list<int> skills)
    {
        for (const int sn : skills)
            teach(*ann, sn);
    }

    // Repeats a finishing move until the text appears, with the guard put back into a fresh fight
    // at hp_percent of his hit points by the lambda. The division comes first, so rounding can
    // only put him lower than the percentage asked for.
    std::string finish_until(std::string_view line, std::string_view text, int hp_percent)
    {
        return type_until(line, text, [&] {
            make_peace();
            engage(*ann, *guard);
            guard->hp = guard->max_hp / 100 * hp_percent;
        });
    }
};

TEST_F(ClassSkills, AMortalGougesWithTheRowThatClassesLearn)
{
    EXPECT_THAT(type(*ann, "gouge guard"), StartsWith("You suck at gouging"));
    // The skill is taught through the row that its name finds, not through sn_gouge, so the
    // command has to look at that same row.
    teach(*ann, skill_by_name("gouge"));
    const int hitroll = guard->hitroll;
    type(*ann, "gouge guard");
    type(*ann, "gouge");
    EXPECT_TRUE(has_affect_sn(*guard, sn_gouge) && guard->affected_by2.has(AFF2_GOUGED));
    // Two gouges were typed, but the hitroll drops by 40 and not by 80: the second does not stack.
    EXPECT_EQ(std::tuple(guard->hitroll, ann->wait), std::tuple(hitroll - 40, 24));
}

TEST_F(ClassSkills, CirclingNeedsABlindVictimAndSpeedCirclesOnlyTheLivingAgain)
{
    knows({sn_circle, sn_burst_of_speed});
    weapon(*ann, 100, "dagger", WCLASS_DAGGER);
    fight_until("circle", "best to blind them first");

    // The burst is typed while there is peace, and the victim is blinded last, because circling is
    // refused against one who can see.
    const auto prepare = [&](character& victim) {
        make_peace();
        type(*ann, "burst");
        engage(*ann, victim);
        victim.affected_by.set(AFF_BLIND);
    };
    type_until("circle", "once again", [&] { prepare(*guard); });
    for (int tries = 0; tries < 30; ++tries) {
        prepare(mobile(RAT));
        const std::string answer = type(*ann, "circle");
        // No second circle may follow the death of the rat. When the rat survives, the inner find
        // gives npos, the outer search from there finds nothing, and the try passes without
        // proving anything.
        EXPECT_EQ(answer.find("once again", answer.find("is DEAD")), answer.npos);
    }
}

TEST_F(ClassSkills, ACoatingIsAsStrongAsItsRollAndIsLaidOnce)
{
    knows({sn_coat});
    object& dagger = weapon(*ann, 100, "dagger", WCLASS_DAGGER);
    open_until("coat dagger", "You coat");
    ASSERT_TRUE(has_weapon_flag(dagger, WTYPE_DAGASHI));
    // The affect keeps the level it was laid with, and its duration has to be half of that same
    // level, rounded down.
    EXPECT_EQ(dagger.affects.first()->duration, dagger.affects.first()->level / 2);
    EXPECT_THAT(type(*ann, "coat dagger"), HasSubstr("already been coated"));
}

TEST_F(ClassSkills, FormsNeedTheRightHandsAndShowRestrungDaggersAsTheyAre)
{
    knows({sn_mantis_dance, sn_deadly_fingertips});
    open_until("execute deadly guard", "Your fingertips pulse");
    // The codes $N and $z in a restrung name must come out as written when the form's message is
    // built, not be replaced as if they belonged to the message.
    weapon(*ann, 100, "dagger", WCLASS_DAGGER).short_descr = "a $N $z dagger";
    open_until("execute mantis guard", "You must be wielding 2 daggers");
    open_until("execute deadly guard", "only be performed unarmed");
    weapon(*ann, 101, "knife", WCLASS_DAGGER, WEAR_LOC_SECONDARY).short_descr = "a knife";
    open_until("execute mantis guard", "Twirling your a $N $z dagger and your a knife into");
}

TEST_F(ClassSkills, FinishingMovesWaitForTheThresholdAndNameTheDead)
{
    knows({sn_sever, sn_fatality});
    for (int tries = 0; tries < 30; ++tries) {
        make_peace();
        engage(*ann, *guard);
        // Exactly 20% is still too healthy for sever, and 21% is too healthy for fatality; the
        // kills further down start from 19%. The 30 rounds make sure that no lucky roll gets past
        // the threshold.
        guard->hp = guard->max_hp / 5;
        ASSERT_THAT(type(*ann, "sever"), HasSubstr("best wait"));
        guard->hp = guard->max_hp / 100 * 21;
        ASSERT_THAT(type(*ann, "fatality"), HasSubstr("hurt them some more"));
    }
    finish_until("fatality", "Brought to you by", 19);
    EXPECT_EQ(ann->pcdata->fatality[0], "a guard");

    character* rat = nullptr;
    type_until("sever", "is DEAD", [&] {
        make_peace();
        engage(*ann, *(rat = &mobile(RAT)));
        // The threshold is a share of max_hp, so raising that to 100 brings the rat below it
        // without touching its current hit points.
        rat->max_hp = 100;
    });
    EXPECT_EQ(ann->pcdata->sever[0], "a rat");
    EXPECT_EQ(ann->carrying.first()->short_descr, "A pair of a rat's legs");
}

TEST_F(ClassSkills, AWorldWithoutLegsOrFortsMakesNone)
{
    knows({sn_sever, sn_fortify});
    // With both prototypes gone, the moves must still run to their end, report the failed creation
    // and leave nothing in Ann's hands or in the hall.
    for (const int vnum : {OBJ_VNUM_SEVERED_LEGS, OBJ_VNUM_FORT})
        obj_index_hash.remove(*get_obj_index(vnum));
    finish_until("sever", "rip them in half!", 19);
    expect_bug("Create_object");
    type(*ann, "fortify");
    expect_bug("Create_object");
    EXPECT_TRUE(ann->carrying.empty() && room(HALL).contents.empty());
}

TEST_F(ClassSkills, TheDragonSuitsItsMasterAndTheGround)
{
    knows({sn_find_dragon});
    // The table below holds a string_view of this text, so it needs a named string that outlives
    // the table. It is what a dragon is called on ground that has no special kind.
    const std::string plain = get_mob_index(MOB_VNUM_DRAGON)->short_descr.str();
    const std::tuple<int, std::string_view, int> kinds[] = {
        {SECTOR_INSIDE, "Tiamut", 41},
        {SECTOR_FIELD, "Ahzi Dahakra", 10},
        {SECTOR_HILLS, "Tirzanth", 5},
        {SECTOR_SWIM, "the Hydra", 30},
        {SECTOR_DESERT, "Shai Hulud", 12},
        {SECTOR_AIR, "a Phantasmal Wyvern", 6},
        {SECTOR_UNUSED, plain, get_mob_index(MOB_VNUM_DRAGON)->dam_type},
    };
    for (const auto& [sector, name, attack] : kinds) {
        room(HALL).sector_type = sector;
        type(*ann, "find dragon");
        ASSERT_TRUE(ann->pet);
        character& dragon = *ann->pet;
        EXPECT_EQ(std::tuple(dragon.short_descr.view(), dragon.dam_type), std::tuple(name, attack));
        EXPECT_NEAR(dragon.level, 25, 1);
        EXPECT_TRUE(dragon.master == ann && dragon.affected_by.has(AFF_CHARM) && ann->position == POSITION_STANDING);
        EXPECT_THAT(type(*ann, "find dragon"), StartsWith("You already a companion."));
        // One companion is the limit, so the dragon has to go before the next sector can be tried.
        extract_char(dragon, true);
    }
}

TEST_F(ClassSkills, StancesChangeTheRollsUntilTheyAreLeft)
{
    knows({sn_phalanx, sn_shield_wall, sn_fortify});
    ann->level = 60;
    open_until("phalanx", "You shift");
    EXPECT_EQ(std::tuple(ann->damroll, ann->armor[0]), std::tuple(40, -200));
    make_peace();

    wear(*ann, HELMET, WEAR_LOC_SHIELD);
    type(*ann, "shield wall");
    // The phalanx must have ended by now: with its 40 still counted, the damroll would be 10
    // instead of -30.
    EXPECT_EQ(ann->damroll, -30);
    type(*ann, "emerge");
    EXPECT_EQ(ann->damroll, 0);

    // The name has its tilde turned into a dash, and the %s must survive as plain text, not be
    // read as a format.
    type(*ann, "fortify 'A~Keep' '100%s Safe'");
    const object& fort = *room(HALL).contents.first();
    EXPECT_EQ(std::tuple(fort.short_descr.view(), fort.description.view()), std::tuple("A-Keep", "100%s Safe"));
    type(*ann, "enterfort fort");
    EXPECT_THAT(type(*ann, "enterfort fort"), StartsWith("You are already in a fort"));
    // The second enterfort was refused, so the bonus of 30 is counted once and exitfort can bring
    // the damroll back to 0.
    EXPECT_EQ(ann->damroll, 30);
    type(*ann, "exitfort");
    EXPECT_TRUE(ann->damroll == 0 && ann->affected_by2.empty());
}

TEST_F(ClassSkills, AShieldWallCanBeLeftAfterARelog)
{
    knows({sn_shield_wall});
    wear(*ann, HELMET, WEAR_LOC_SHIELD);
    // The password is set by hand so that the login below can give it. From the quit on, the test
    // talks to the new descriptor and no longer uses ann.
    ann->pcdata->password = "secret";
    type(*ann, "shield wall");
    type(*ann, "quit");

    descriptor& d = connect();
    for (const char* line : {"n", "ann", "secret", ""})
        type(d, line);
    EXPECT_THAT(type(d, "emerge"), StartsWith("You emerge"));
}

TEST_F(ClassSkills, ATripleKickIsThreeBlowsForEachUntilOneOfThemDies)
{
    knows({sn_triple_kick});
    sturdy_guard();
    const std::string_view noun = skill_table[sn_triple_kick].damage_noun;
    EXPECT_EQ(occurrences(format_text("Your %s", noun), type(*ann, "triple kick")), 6);

    relocate_char(*ann, &room(ISLAND));
    // With one hit point the rat falls to the first kick that hurts it, and no further kick may be
    // reported after its death.
    mobile(RAT, ISLAND).hp = 1;
    const std::string answer = type(*ann, "triple kick");
    EXPECT_EQ(answer.find(noun, answer.find("is DEAD")), answer.npos);
}

TEST_F(ClassSkills, SingleBlowsLagAndOpenTheFightOnlyForThoseWhoKnowThem)
{
    wear(*ann, SWORD, WEAR_LOC_WIELDED);
    for (const auto& [sn, lag] : {std::pair{sn_strike, 60}, {sn_smite, 60}, {sn_haduken, 30}}) {
        const std::string line = format_text("%s guard", skill_table[sn].name);
        make_peace();
        // Without the skill the command must neither answer nor start a fight; once taught, the
        // same line does both its lag and the attack.
        EXPECT_THAT(type(*ann, line), IsEmpty());
        teach(*ann, sn);
        type(*ann, line);
        EXPECT_EQ(std::tuple(ann->wait, guard->fighting), std::tuple(lag, ann)) << line;
    }
}

class ClassSpells : public fight_test {
protected:
    // Takes the guard's missing hit points as the damage of one cast. That holds only if
    // make_peace has healed him fully and he survives the spell.
    int damage_of(int sn, int level)
    {
        make_peace();
        release(sn, level, *ann, *guard);
        return guard->max_hp - guard->hp;
    }
};

TEST_F(ClassSpells, DamageStaysWithinItsBounds)
{
    teach(*ann, sn_mind_thrust);
    teach(*ann, sn_mind_blast);
    teach(*ann, sn_mind_crush);
    const std::array<int, 4> spells[] = {
        // skill, spell level, least, most
        {sn_venom_lance, 70, 600, 13 * 1400}, {sn_venom_lance, -5, 0, 0},
        {sn_exodus, 50, 750, 1500},           {sn_giga_blast, 50, 750, 1500},
        {sn_judgement, 50, 210, 550},         {sn_elemental_wrath, 50, 6 * 225, 6 * 550},
        {sn_supernova, 50, 400, 1000},        {sn_skeleton_dance, 50, 290, 7150},
        {sn_mind_thrust, 20, 50, 300},        {sn_mind_blast, 20, 100, 750},
        {sn_mind_crush, 20, 0, 350},          {sn_heavenly_justice, 20, 25, 2500},
    };
    for (const auto& [sn, level, least, most] : spells) {
        std::set<int> amounts;
        for (int tries = 0; tries < 100; ++tries)
            amounts.insert(damage_of(sn, level));
        EXPECT_GE(*amounts.begin(), least) << skill_table[sn].name;
        // The largest of 100 casts must also reach half of the upper bound, so a spell that is far
        // too weak fails as well. For judgement that means a value from 275 to 550; for the venom
        // lance at level -5 it means exactly 0.
        EXPECT_TRUE(is_between(*amounts.rbegin(), most / 2, most)) << skill_table[sn].name << *amounts.rbegin();
    }
}

// Bob wakes in the very room where he fell.
TEST_F(ClassSpells, APlayerDiesOfOneSpellOnlyOnceAndIsLeftAloneAfterwards)
{
    // Without the guard, Bob is the only target left whose death could be counted.
    extract_char(*guard, true);
    character& bob = player("Bob");
    ann->act.set(PLR_PK);
    bob.act.set(PLR_PK);
    for (const int sn : {sn_venom_lance, sn_elemental_wrath, sn_skeleton_dance, sn_exodus, sn_supernova}) {
        for (int tries = 0; tries < 10; ++tries) {
            // Ann is healed for each cast because a supernova hurts its caster too and would
            // otherwise wear her down over the tries.
            ann->hp = ann->max_hp;
            bob.hp = bob.mana = bob.move = 1;
            EXPECT_EQ(occurrences("is DEAD", release(sn, 50, *ann, bob)), 1) << skill_table[sn].name;
            EXPECT_TRUE(!bob.fighting && bob.affected.empty() && bob.mana > 0 && bob.move > 0) << skill_table[sn].name;
        }
    }
}

TEST_F(ClassSpells, TheGreatBlastsConsumeTheirCaster)
{
    relocate_char(*ann, &room(HALL));
    ann->hp = 1;
    EXPECT_EQ(occurrences("KILLED", release(sn_supernova, 50, *ann, *guard)), 1);
    // Ann died of her own supernova at one hit point, before it could reach the guard.
    EXPECT_EQ(guard->hp, guard->max_hp);

    make_peace();
    room(HALL).room_flags.set(ROOM_ARENA);
    EXPECT_THAT(release(sn_thermonuclear_blast, 50, *ann, *guard), StartsWith("Not in the Arena"));
    room(HALL).room_flags.clear(ROOM_ARENA);
    EXPECT_EQ(occurrences("KILLED", release(sn_thermonuclear_blast, 50, *ann, *guard)), 1);
    // The thermonuclear blast, unlike the supernova above, takes the guard along with its caster.
    EXPECT_FALSE(guard->valid);
}

TEST_F(ClassSpells, WardsGrowWithTalentAndNoProtectionStacks)
{
    ann->level = 60;
    ann->pcdata->talent_level[match_skill("arcane.protection.magical")] = 16;
    EXPECT_THAT(release(sn_elemental_shield, 60, *ann, *ann), AllOf(HasSubstr("skill_add = 4"), HasSubstr("ZAN FA!")));
    release(sn_repulsar, 60, *guard, *guard);
    EXPECT_EQ(std::tuple(ann->vres_acid, guard->vres_bash), std::tuple(8, 1));
    // The guard's repulsar has to be gone here, or the check in the next loop would mistake it for
    // one that Ann had laid on him.
    make_peace();

    for (const int sn : {sn_dragonfury, sn_repulsar, sn_holy_armor, sn_divine_right}) {
        EXPECT_THAT(release(sn, 60, *ann, *guard), HasSubstr(" only "));
        EXPECT_FALSE(has_affect_sn(*guard, sn) || has_affect_sn(*ann, sn));
    }
    for (const int sn : {sn_dragonfury, sn_repulsar, sn_holy_armor, sn_divine_right, sn_elemental_shield, sn_vise_grip,
                         sn_mystic_sight}) {
        release(sn, 60, *ann, *ann);
        EXPECT_TRUE(has_affect_sn(*ann, sn)) << skill_table[sn].name;
        EXPECT_THAT(release(sn, 60, *ann, *ann), HasSubstr("already")) << skill_table[sn].name;
    }
}

TEST_F(ClassSpells, AHeldTargetFightsBackEachTime)
{
    for (const char* answer : {"as if stuck there", "already held"}) {
        EXPECT_THAT(release(sn_hold_person, 50, *ann, *guard), HasSubstr(answer));
        EXPECT_EQ(guard->fighting, ann);
        // Ending the fight on both sides makes the second cast prove by itself that even a refused
        // hold provokes the guard.
        clear_fighting(*ann, true);
    }
}

TEST_F(ClassSpells, TheZealotHealsInflamesAndJudgesByAlignment)
{
    ann->hp = -1;
    ann->position = POSITION_STUNNED;
    release(sn_greater_healing, 50, *guard, *ann);
    // The spell heals 700, from -1 to 699, and has to bring the stunned Ann back to her feet as
    // well.
    EXPECT_EQ(std::tuple(ann->hp, ann->position), std::tuple(699, POSITION_STANDING));

    object& sword = give(*ann, SWORD);
    EXPECT_THAT(release(sn_fanatics_flame, 50, *ann, *ann), IsEmpty());
    release(sn_fanatics_flame, 50, *ann, sword);
    EXPECT_TRUE(has_weapon_flag(sword, WTYPE_FLAMING));

    // The bounds belong to the extremes: 350 already counts as good and -350 as evil, while 349 is
    // still neutral.
    for (const auto& [alignment, power] : {std::pair{350, "heavens"}, {349, "balance"}, {-350, "darkness"}}) {
        ann->alignment = alignment;
        EXPECT_THAT(release(sn_judgement, 50, *ann, *guard), HasSubstr(power));
    }
}
