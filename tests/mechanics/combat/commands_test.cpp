/*
 * Types combat commands as a player would and checks the answer, who ends up fighting whom, and
 * the lag left in wait. The tests share Ann and a guard from the fixture and add other characters
 * as needed. Commands that depend on chance are repeated until the wanted text appears, and peace
 * is often restored between tries so that one attempt does not colour the next. Small programs on
 * the guard stand in for events in the middle of a command, such as a sudden death.
 */
#include "mechanics/combat/combat_skills.hpp"
#include "mechanics/combat/fight_test.hpp"
#include "staff_tools/admin/slay_messages.hpp"

class FightCommands : public fight_test {};

TEST_F(FightCommands, KillAndMurderRefuseWhatTheyShould)
{
    character& bob = player("Bob");
    // The rat is already Bob's opponent, which is what turns an attack on it into kill stealing.
    engage(bob, mobile(RAT));
    const std::pair<const char*, const char*> refusals[] = {
        {"kill", "Kill whom?"},
        {"kill nobody", "They aren't here."},
        {"kill bob", "You must MURDER a player."},
        {"kill self", "You must MURDER a player."},
        {"kill rat", "Kill stealing is not permitted."},
        {"murder rat", "Kill stealing is not permitted."},
        {"murder self", "Suicide is a mortal sin."},
        {"murder bob", "You must be PK"},
    };
    for (const auto& [line, answer] : refusals)
        EXPECT_THAT(type(*ann, line), StartsWith(answer)) << line;
    // Looked at after all the refusals: none of them may start a fight or cost any time.
    EXPECT_EQ(std::tuple(ann->fighting, ann->wait), std::tuple(nullptr, 0));

    ann->master = guard;
    ann->affected_by.set(AFF_CHARM);
    EXPECT_THAT(type(*ann, "kill guard"), StartsWith("A guard is your beloved master."));
    // The charmed Ann is refused here too, but without a word, unlike with "kill".
    EXPECT_THAT(type(*ann, "murder guard"), IsEmpty());
}

TEST_F(FightCommands, AMurderIsCriedOutAndOpensTheFight)
{
    character& bob = mage("Bob");
    // Without this flag on both players the murder would be refused and no fight would open.
    ann->act.set(PLR_PK);
    bob.act.set(PLR_PK);
    EXPECT_THAT(type(*ann, "murder bob"), HasSubstr("Help!  I am being attacked by Ann!"));
    EXPECT_EQ(std::tuple(ann->fighting, bob.fighting, ann->wait), std::tuple(&bob, ann, 16));
    // Ann is still fighting Bob, so a second target is turned down.
    EXPECT_THAT(type(*ann, "kill guard"), StartsWith("You do the best you can!"));
}

TEST_F(FightCommands, FleeingNeedsAnOpenExitAndFreeLegsAndCostsExperience)
{
    character& bob = player("Bob");
    // The total after the gift of 100 is kept, because the loss from the flight is measured
    // against it at the end.
    const int exp = ann->exp += 100;
    engage(*ann, *guard);
    // Either affect is enough to stop a flight, and each has its own answer. Assigning the whole
    // word leaves one of them set at a time.
    for (const auto& [bit, answer] : {std::pair{AFF2_FORTIFY, "holed up"}, {AFF2_HOLD_PERSON, "legs are stuck"}}) {
        ann->affected_by2 = bit;
        EXPECT_THAT(type(*ann, "flee"), HasSubstr(answer));
    }
    ann->affected_by2 = {};

    // With this exit shut none of twenty tries may get Ann out. It is opened again for the flight
    // that has to succeed, which leads to the garden.
    room(HALL).exits[DIR_NORTH]->flags.set(EXIT_CLOSED);
    for (int tries = 0; tries < 20; ++tries)
        ASSERT_THAT(type(*ann, "flee"), StartsWith("PANIC!"));
    room(HALL).exits[DIR_NORTH]->flags.clear(EXIT_CLOSED);

    EXPECT_THAT(fight_until("flee", "You flee from combat!"), HasSubstr("You lost 10 exp."));
    EXPECT_THAT(heard(bob), HasSubstr("Ann has fled!"));
    EXPECT_EQ(std::tuple(ann->in_room->vnum, ann->exp), std::tuple(GARDEN, exp - 10));
    // The flight ends the fight for both sides; a guard still fighting an absent Ann would fail
    // this.
    EXPECT_FALSE(ann->fighting || guard->fighting);
}

TEST_F(FightCommands, AFugitiveWhoDiesOnTheWayIsLeftInPeace)
{
    relocate_char(*guard, &room(GARDEN));
    // The guard waits in the garden and kills whoever arrives, so Ann dies inside her own flee
    // command.
    on_hearing("100", "mob damage $n 99999 99999 kill", TRIGGER_GRALL);
    engage(*ann, mobile(RAT));
    const life_watch life{*ann};
    std::string answer;
    // The comma runs the command first and then asks whether Ann has died. When the loop ends,
    // answer holds the text of the fatal attempt.
    ASSERT_TRUE(eventually([&] { return answer = type(*ann, "flee"), life.ended(); }));
    // After the move the command has to notice the death and stop, without reporting a success or
    // a failure.
    EXPECT_THAT(answer, Not(AnyOf(HasSubstr("You flee"), HasSubstr("PANIC"))));
}

TEST_F(FightCommands, OnlyAProgramAcceptsASurrender)
{
    engage(*ann, *guard);
    // Without a program the surrender changes nothing, and the guard fights on.
    EXPECT_THAT(type(*ann, "surrender"), HasSubstr("seems to ignore your cowardly act!"));
    EXPECT_EQ(guard->fighting, ann);

    on_hearing("101", "say Go in peace.", TRIGGER_SURRENDER);
    EXPECT_THAT(type(*ann, "surrender"), HasSubstr("Go in peace."));
    EXPECT_FALSE(ann->fighting || guard->fighting);
}

TEST_F(FightCommands, SlayingUsesTheSlayersOwnTypesAndOnlyTheHighestReachAfar)
{
    character& ida = immortal("Ida");
    // One type is open to all and one belongs to Zed. Ida does not see his in her list, and when
    // she names it she gets the ordinary slaying instead of his text.
    slay_message_list = {{.name = "frost", .victim_msg = "$n freezes you.", .char_msg = "You freeze $N."},
                         {.name = "secret", .owner = "Zed", .char_msg = "Hush."}};
    EXPECT_EQ(type(ida, "slay ann list"), "Available slay types to you are:\n\rfrost \n\r");
    EXPECT_THAT(type(ida, "slay guard secret"), StartsWith("You slay"));
    EXPECT_FALSE(guard->valid);
    // The name of a type is matched without regard to case.
    EXPECT_THAT(type(ida, "slay ann FROST"), StartsWith("You freeze Ann."));
    EXPECT_EQ(ann->pcdata->times_slain, 1);

    const character& rat = mobile(RAT, ISLAND);
    immortal("Zed");
    EXPECT_THAT(type(ida, "slay zed"), StartsWith("You failed."));
    // The rat is on another island. One level below the highest it cannot be found; at the highest
    // it is slain from afar.
    ida.level = MAX_LEVEL - 1;
    EXPECT_THAT(type(ida, "slay rat"), StartsWith("They aren't here."));
    ida.level = MAX_LEVEL;
    type(ida, "slay rat");
    EXPECT_FALSE(rat.valid);
}

class CombatSkills : public fight_test {
protected:
    void SetUp() override
    {
        // Has to come first, as it provides the Ann whom the loop then teaches.
        fight_test::SetUp();
        for (const int sn : {sn_berserk, sn_bash, sn_dirt_kicking, sn_trip, sn_kick, sn_backstab, sn_disarm, sn_rescue,
                             sn_whirlwind, sn_bow, sn_sword})
            teach(*ann, sn);
    }
};

// Ann and the guard are equal in all but the percentage, so each chance is that plus the stats' share.
TEST_F(CombatSkills, ChancesAreThoseWorkedOutByHand)
{
    guard->level = ann->level;
    guard->size = ann->size;
    guard->perm_stat = ann->perm_stat;
    guard->off_flags = {};
    guard->armor[ARMOR_BASH] = 100;
    // The sums solve each chance for the percentage that makes it 1. For a bash that is 1 - 13 +
    // 17 + 4 = 9, for a trip 7 and for dirt 34. Any change to level, size, attributes or armour
    // above would shift them.
    const struct {
        const char* line;
        int sn;
        const char* landed;
        int hopeless_percent; // a chance of 1, which no roll is below
    } skills[] = {
        {"bash guard", sn_bash, "You slam", 1 - 13 + 17 + 4},
        {"trip guard", sn_trip, "goes down", 1 - 13 + 19},
        {"dirt guard", sn_dirt_kicking, "is blinded", 1 - 13 + 26 + 20},
    };
    for (const auto& [line, sn, landed, hopeless_percent] : skills) {
        skill_table[sn].rating.fill(0);
        ann->pcdata->learned[sn] = hopeless_percent;
        // A chance of 1 must fail all 500 times. If the percentage rose by a single point on the
        // way, the chance would be 2 and a try could land.
        for (int tries = 0; tries < 500; ++tries) {
            make_peace();
            ASSERT_THAT(type(*ann, line), Not(HasSubstr(landed)));
            // Even a failed attempt is an attack, and the guard has to answer it.
            ASSERT_EQ(guard->fighting, ann) << line;
        }
        // One point more makes the chance 2, which succeeds sooner or later. Together with the
        // failures above this fixes the formula to the point.
        ++ann->pcdata->learned[sn];
        open_until(line, landed);
    }
}

TEST_F(CombatSkills, EachLeavesItsMarkAndItsLag)
{
    open_until("bash guard", "You slam");
    EXPECT_EQ(std::tuple(guard->daze, ann->wait), std::tuple(48, 24));
    open_until("trip guard", "goes down");
    EXPECT_EQ(std::tuple(guard->daze, ann->wait), std::tuple(32, 24));
    open_until("dirt guard", "is blinded");
    EXPECT_TRUE(guard->affected_by.has(AFF_BLIND));
    EXPECT_THAT(type(*ann, "dirt"), HasSubstr("already been blinded"));
    open_until("berserk", "consumed by rage");
    // Rage has its price: damage goes up, but so does the armour number, which is worse, and mana
    // is spent.
    EXPECT_EQ(std::tuple(ann->damroll, ann->armor[0], ann->mana), std::tuple(10, 200, 950));
    EXPECT_THAT(type(*ann, "berserk"), StartsWith("You get a little madder."));

    make_peace();
    room(HALL).sector_type = SECTOR_SWIM;
    EXPECT_THAT(type(*ann, "dirt guard"), StartsWith("There isn't any dirt"));
    // An attempt refused for want of dirt costs no time, while tripping oneself costs 48, twice
    // the lag of a trip that works.
    EXPECT_EQ(ann->wait, 0);
    type(*ann, "trip self");
    EXPECT_EQ(ann->wait, 48);

    // So far above Ann that the bash soon fails, which puts her on the ground with more lag than a
    // success.
    guard->level = 100;
    open_until("bash guard", "You fall flat");
    EXPECT_EQ(std::tuple(ann->position, ann->wait), std::tuple(POSITION_RESTING, 36));
}

TEST_F(CombatSkills, AKillingBlowStillLagsAndLeavesTheDeadAlone)
{
    ann->act.set(PLR_PK);
    character& bob = player("Bob");
    bob.act.set(PLR_PK);
    for (const char* line : {"bash", "trip", "kick", "dirt"}) {
        // Run before each try: old blindness is removed and Bob is put so low that a hit kills
        // him. Blindness found afterwards would thus come from the command that killed him.
        type_until(line, "is DEAD", [&] {
            make_peace();
            strip_affects(bob);
            engage(*ann, bob);
            bob.hp = -10;
        });
        EXPECT_GT(ann->wait, 0) << line;
        // Bob is alive again by now. The rest of the command must not drag him back into the fight
        // or blind him.
        EXPECT_FALSE(bob.fighting || bob.affected_by.has(AFF_BLIND)) << line;
    }
}

TEST_F(CombatSkills, ATraceOfBackstabIsEnoughForASleeperButNotForTheWary)
{
    ann->pcdata->learned[sn_backstab] = 2;
    EXPECT_THAT(type(*ann, "backstab guard"), StartsWith("You need to wield"));
    wear(*ann, SWORD, WEAR_LOC_WIELDED);
    // Just under a third of full health, where the guard is too wary to be stabbed.
    guard->hp = guard->max_hp / 3 - 1;
    EXPECT_THAT(type(*ann, "backstab guard"), HasSubstr("hurt and suspicious"));

    int wounds = 0;
    for (int tries = 0; tries < 20; ++tries) {
        make_peace();
        // Sleep is what makes a skill of 2 percent enough, so it is restored for each try.
        guard->position = POSITION_SLEEPING;
        type(*ann, "backstab guard");
        wounds += guard->hp < guard->max_hp;
    }
    // Not all 20 are asked for, as the blow itself can still miss.
    EXPECT_GE(wounds, 15);
}

TEST_F(CombatSkills, ADisarmedWeaponFallsUnlessSomethingKeepsIt)
{
    object& blade = wear(*guard, SWORD, WEAR_LOC_WIELDED);
    // Fetches the blade from wherever the last call left it and puts it back into the guard's
    // hand, so each case starts alike.
    const auto disarm = [&] {
        obj_from_anywhere(blade);
        obj_into_char(blade, *guard);
        equip_char(*guard, blade, WEAR_LOC_WIELDED);
        disarm_victim(*ann, *guard);
        return heard(*ann);
    };
    EXPECT_THAT(disarm(), HasSubstr("gets a sword"));
    // A guard who is free to act picks his weapon up again. The delay keeps him from it, and the
    // sword stays on the floor.
    guard->wait = 1;
    disarm();
    EXPECT_EQ(blade.in_room, &room(HALL));
    room(HALL).room_flags.set(ROOM_ARENA);
    disarm();
    // In an arena the weapon leaves the hand but not its owner: he carries it unworn.
    EXPECT_EQ(std::tuple(blade.carrier, blade.wear_loc), std::tuple(guard, WEAR_LOC_NONE));
    blade.extra_flags.set(EXTRA_NOREMOVE);
    EXPECT_THAT(disarm(), HasSubstr("won't budge"));

    wear(*ann, SWORD, WEAR_LOC_WIELDED);
    fight_until("disarm", "won't budge");
    guard->affected_by2.set(AFF2_VISE_GRIP);
    EXPECT_THAT(type(*ann, "disarm"), HasSubstr("just to strong"));
}

TEST_F(CombatSkills, ARescuerTakesTheBlowsButNeverFightsItself)
{
    character& bob = player("Bob");
    // Bob's opponent is Ann herself. A rescue would set her against herself, so it is refused.
    set_fighting(bob, *ann);
    EXPECT_THAT(type(*ann, "rescue bob"), StartsWith("Too late."));
    clear_fighting(bob, false);

    engage(bob, *guard);
    EXPECT_THAT(type(*ann, "rescue bob"), StartsWith("Kill stealing"));
    // Being in one group is what turns the refused kill stealing into a rescue.
    bob.leader = ann;
    // Ann is already fighting the guard, which must not hinder the rescue. Afterwards he has
    // turned on her and Bob is out of it.
    set_fighting(*ann, *guard);
    EXPECT_THAT(type(*ann, "rescue bob"), StartsWith("You rescue Bob!"));
    EXPECT_EQ(std::tuple(guard->fighting, ann->fighting, bob.fighting), std::tuple(ann, guard, nullptr));
}

TEST_F(CombatSkills, AWhirlwindStrikesAllFairGameUntilItsUserDies)
{
    wear(*ann, SWORD, WEAR_LOC_WIELDED);
    const character& bob = player("Bob");
    character& second = sturdy_guard();
    type(*ann, "whirlwind");
    // Bob stands in the same room but is no fair target, and the whirlwind passes him by.
    EXPECT_EQ(std::tuple(guard->fighting, second.fighting, bob.fighting), std::tuple(ann, ann, nullptr));

    make_peace();
    // Kills Ann in the middle of her whirlwind. One death in the text shows that the strokes stop
    // there and do not go on after her.
    on_hearing("turns toward", "mob damage $n 99999 99999 kill");
    EXPECT_EQ(occurrences("KILLED", type(*ann, "whirlwind")), 1);
    EXPECT_FALSE(guard->fighting);

    relocate_char(*ann, &room(ISLAND));
    wear(*ann, SWORD, WEAR_LOC_WIELDED);
    open_until("whirlwind", "fall into a heap");
    EXPECT_EQ(ann->position, POSITION_STUNNED);
}

TEST_F(CombatSkills, AnArrowFliesOneRoomAndLodgesOnlyInFairGame)
{
    weapon(*ann, 100, "bow", WCLASS_BOW);
    // Ten dice of one side, so the arrow deals a fixed 10 before the place it hits is counted.
    obj_index& arrows = new_object_type(101, "arrow", ITEM_ARROW, {0, 10, 1});
    arrows.wear_flags.set(WEAR_HOLD);
    object& arrow = wear(*ann, 101, WEAR_LOC_HOLD);
    player("Bob", {.room = GARDEN});
    mobile(RAT, CELLAR);
    EXPECT_THAT(type(*ann, "fire guard"), HasSubstr("further away"));
    EXPECT_THAT(type(*ann, "fire rat"), HasSubstr("through a door"));
    EXPECT_THAT(type(*ann, "fire bob"), HasSubstr("You must be PK"));
    // None of the three refusals may use up the arrow or cost any time.
    EXPECT_EQ(std::tuple(arrow.carrier, ann->wait), std::tuple(ann, 0));

    relocate_char(*guard, &room(GARDEN));
    type(*ann, "fire guard");
    ASSERT_EQ(arrow.carrier, guard);
    EXPECT_TRUE(arrow.extra_flags.has(EXTRA_LODGED));
    const int damage_by_place[] = {10, 20, 15};
    // Where the arrow lodges is left to chance, so the expected damage is looked up from the place
    // it took, counted from the leg.
    EXPECT_EQ(guard->max_hp - guard->hp, row_of(damage_by_place, arrow.wear_loc - WEAR_LOC_LODGE_LEG));
    EXPECT_EQ(ann->wait, 32);

    character& cid = player("Cid");
    object& heavy = wear(*ann, 101, WEAR_LOC_HOLD);
    // One level above Ann's own. This arrow still flies into the garden but ends up on the ground
    // there and not in the guard.
    heavy.level = ann->level + 1;
    type(*ann, "fire");
    EXPECT_THAT(heard(cid), HasSubstr("Ann fires"));
    EXPECT_EQ(heavy.in_room, &room(GARDEN));
}
