/*
 * Checks the engine's bookkeeping by calling its functions directly on a small world: room light
 * and player counts, carried weight, gear, affects, skills, names and money. A test makes
 * characters and objects through the fixture, changes them, then reads the fields that should have
 * followed. The ring and lantern types have to be registered before the first give or wear of one.
 * Several tests also expect world_faults() to be empty at the end. The vnum table test needs no
 * world, just a table of its own.
 */
#include "support/game_test.hpp"
#include "support/world_checks.hpp"

namespace {

constexpr int RING = 100;
constexpr int LANTERN = 101;

class World : public game_test {
protected:
    object& ring_with(character& ch, const affect& aff)
    {
        // The type is registered once per world, since a test may ask for rings for two
        // characters. The ring comes back carried, not worn.
        if (!get_obj_index(RING))
            new_object_type(RING, "ring", ITEM_JEWELRY);
        object& ring = give(ch, RING);
        affect_add_object(ring, aff);
        return ring;
    }

    // A wielded sword that is too heavy without the ring, which is on top of the inventory.
    object& sword_held_by_a_ring(character& ch)
    {
        object& sword = give(ch, SWORD);
        sword.weight = 200;
        // The ring goes on first, because its 5 points of strength must already count when the
        // sword of weight 200 is wielded.
        equip_char(ch, ring_with(ch, {.location = APPLY_STRENGTH, .modifier = 5}), WEAR_LOC_LFINGER);
        equip_char(ch, sword, WEAR_LOC_WIELDED);
        return sword;
    }
};

TEST_F(World, LightAndPlayerCountsFollowTheCharacter)
{
    new_object_type(LANTERN, "lantern", ITEM_LIGHT, {0, 0, 10});
    auto& ann = player("Ann");
    wear(ann, LANTERN, WEAR_LOC_LIGHT);
    EXPECT_EQ(room(HALL).light, 1);

    relocate_char(ann, &room(GARDEN));
    EXPECT_EQ(room(HALL).light, 0);
    EXPECT_EQ(room(GARDEN).light, 1);
    EXPECT_EQ(room(GARDEN).area->players, 1);

    // A light that goes while worn leaves the next one to be carried along as well.
    extract_obj(*get_obj_at_wear_loc(ann, WEAR_LOC_LIGHT));
    // Had the first lantern left its light behind, the garden would now count 2 and still show 1
    // after the move.
    wear(ann, LANTERN, WEAR_LOC_LIGHT);
    relocate_char(ann, &room(HALL));
    EXPECT_EQ(room(GARDEN).light, 0);
    EXPECT_EQ(room(HALL).light, 1);
    EXPECT_THAT(world_faults(), IsEmpty());

    extract_char(ann, true);
    EXPECT_EQ(room(HALL).light, 0);
    EXPECT_EQ(room(HALL).area->players, 0);
}

TEST_F(World, CarriedTotalsStayExactThroughNestedLighteningBags)
{
    auto& ann = player("Ann");
    object& outer = give(ann, BAG);
    object& inner = give(ann, BAG);
    outer.value[4] = inner.value[4] = 50;
    obj_into_obj(inner, outer);
    object& sword = give(ann, SWORD);
    obj_into_obj(sword, inner);
    // At 50 percent the inner bag weighs 10 + 30 / 2 = 25, and the outer one 10 + 25 / 2 = 22, as
    // the halves are rounded down.
    EXPECT_EQ(ann.carry_weight, 10 + (10 + 30 / 2) / 2);
    EXPECT_EQ(ann.carry_number, 1);

    {
        // The new weight reaches the totals through this guard, so the block ends before they are
        // read. The odd 101 exposes rounding: a fresh count gives 10 + (10 + 50) / 2 = 40, while
        // passing on the difference of 71 would add 35 / 2 = 17 to 22 and give 39.
        const object_change change{sword};
        sword.weight = 101;
    }
    EXPECT_EQ(ann.carry_weight, obj_carry_weight(outer));

    extract_obj(outer);
    EXPECT_FALSE(sword.valid);
    EXPECT_EQ(ann.carry_weight, 0);
    EXPECT_EQ(ann.carry_number, 0);
}

TEST_F(World, TheCarriedWeightOfObjectsHeavierTogetherThanAnIntComesBackToNothing)
{
    auto& ann = player("Ann");
    object& first = give(ann, SWORD);
    object& second = give(ann, SWORD);
    for (object* sword : {&first, &second}) {
        const object_change change{*sword};
        // Each weight fits an int, but their sum of 4,000,000,000 does not, so the carried total
        // has to be 64 bits wide.
        sword->weight = 2'000'000'000;
    }
    EXPECT_EQ(ann.carry_weight, int64_t{4'000'000'000});
    EXPECT_THAT(world_faults(), IsEmpty());

    obj_from_char(first);
    obj_from_char(second);
    EXPECT_EQ(ann.carry_weight, 0);
    // Once taken from Ann the swords lie nowhere, so the test has to extract them itself.
    extract_obj(first);
    extract_obj(second);
}

TEST_F(World, AWeaponFallsWhenStrengthGoesButNotWhileItsOwnerLeavesTheWorld)
{
    auto& ann = player("Ann");
    object& dropped = sword_held_by_a_ring(ann);
    // The first thing carried is the ring, given after the sword. Taking it off removes the
    // strength that held the sword.
    unequip_char(ann, *ann.carrying.first());
    EXPECT_THAT(heard(ann), HasSubstr("You drop a sword."));
    EXPECT_EQ(dropped.in_room, &room(HALL));

    auto& bob = player("Bob", {.room = GARDEN});
    sword_held_by_a_ring(bob);
    extract_char(bob, true);
    EXPECT_TRUE(room(GARDEN).contents.empty());

    // Leaving ends a charm before anything is taken off.
    auto& cid = player("Cid", {.room = GARDEN});
    cid.master = &ann;
    affect_add(cid, {.sn = sn_charm_person, .bitvector = AFF_CHARM});
    // The weight is raised after wielding and there is no ring, so Cid already holds a sword too
    // heavy for him. A strength check set off by the end of the charm would drop it in the garden.
    wear(cid, SWORD, WEAR_LOC_WIELDED).weight = 200;
    extract_char(cid, true);
    EXPECT_TRUE(room(GARDEN).contents.empty());
}

TEST_F(World, DiscardingACharacterThatNeverEnteredTouchesNoRoom)
{
    new_object_type(LANTERN, "lantern", ITEM_LIGHT, {0, 0, 10});
    wear(player("Bob"), LANTERN, WEAR_LOC_LIGHT);
    auto& ann = player("Ann");
    wear(ann, LANTERN, WEAR_LOC_LIGHT);
    sword_held_by_a_ring(ann);
    char_from_room(ann);
    char_list.remove(ann);
    // The room is set by hand, without entering it: Ann's light was already taken off the hall by
    // char_from_room. Taking it off again would bring the count from Bob's 1 to 0.
    ann.in_room = &room(HALL);
    ann.pet = spawn_mobile(get_mob_index(RAT));
    // The ref turns empty when the pet goes, which a plain pointer could not show.
    const ref<character> pet = ann.pet;

    recycle_char(ann);
    EXPECT_EQ(room(HALL).light, 1);
    EXPECT_TRUE(room(HALL).contents.empty());
    EXPECT_FALSE(pet);
}

TEST_F(World, AZappedObjectFallsUnlessThereIsNoRoom)
{
    auto& ann = player("Ann");
    ann.alignment = -350;
    get_obj_index(HELMET)->extra_flags = EXTRA_ANTIEVIL;
    EXPECT_EQ(wear(ann, HELMET, WEAR_LOC_HEAD).in_room, &room(HALL));

    char_from_room(ann);
    // Without a room to fall into, the helmet stays in the inventory, unworn and giving no armor.
    const object& kept = wear(ann, HELMET, WEAR_LOC_HEAD);
    EXPECT_EQ(kept.carrier, &ann);
    EXPECT_FALSE(is_worn(kept));
    EXPECT_EQ(ann.armor[ARMOR_BASH], 100);
}

TEST_F(World, RemovingAnAffectKeepsTheBitsThatAnythingElseGrants)
{
    auto& elf = player("Ann");
    elf.race = race_by_name("elf");
    equip_char(elf, ring_with(elf, {.bitvector = (AFF_FLYING | AFF_SNEAK).bits()}), WEAR_LOC_LFINGER);
    // The spell overlaps on purpose: infrared also comes from the race and flying from the ring,
    // so haste alone may go with it.
    affect_add(elf, {.sn = sn_haste, .bitvector = (AFF_INFRARED | AFF_FLYING | AFF_HASTE).bits()});

    affect_remove_sn(elf, sn_haste);
    EXPECT_EQ(elf.affected_by, AFF_INFRARED | AFF_FLYING | AFF_SNEAK);
}

TEST_F(World, AWornSpellEndsWithTheObjectEvenAfterItsCopyWasDispelled)
{
    auto& ann = player("Ann");
    object& ring = ring_with(ann, {.sn = -1, .location = APPLY_SPELLAFFECT, .bitvector = AFF_SANCTUARY});
    // The second round dispels the wearer's copy first, so taking the ring off has to cope with an
    // affect that is already gone.
    for (const bool dispelled : {false, true}) {
        equip_char(ann, ring, WEAR_LOC_LFINGER);
        ASSERT_TRUE(has_affect_sn(ann, sn_reserved));
        if (dispelled)
            affect_remove_sn(ann, sn_reserved);
        unequip_char(ann, ring);
        EXPECT_TRUE(ann.affected.empty());
        EXPECT_TRUE(ann.affected_by.empty());
    }
}

TEST_F(World, DerivingPermanentMaximaLeavesOutGearAndSpells)
{
    auto& ann = player("Ann");
    equip_char(ann, ring_with(ann, {.location = APPLY_HP, .modifier = 10}), WEAR_LOC_LFINGER);
    affect_add(ann, {.sn = sn_divine_right, .location = APPLY_HP, .modifier = 500});

    recalc_char_stats(ann);
    EXPECT_EQ(ann.pcdata->perm_hp, 100);
    // 100 permanent + 10 from the ring + 500 from the spell.
    EXPECT_EQ(ann.max_hp, 610);
}

TEST_F(World, ADeadPlayerStaysValidButEndsItsWatchAndAnExtractedOneEndsItsRefs)
{
    auto& ann = player("Ann", {.room = GARDEN});
    auto& bob = player("Bob");
    bob.reply = ann;
    const life_watch life{ann};

    // With false the character dies but stays in the game: she moves from the garden to the hall
    // and Bob's reply still finds her. Only the extraction with true empties it.
    extract_char(ann, false);
    EXPECT_TRUE(life.ended());
    EXPECT_EQ(ann.in_room, &room(HALL));
    EXPECT_EQ(bob.reply, &ann);

    extract_char(ann, true);
    EXPECT_FALSE(bob.reply);
}

TEST_F(World, SkillsDependOnLevelDazeAndDrink)
{
    auto& ann = player("Ann");
    teach(ann, sn_kick, 75);
    ann.daze = 1;
    // Daze leaves two thirds, 75 * 2 / 3 = 50, and drink then nine tenths of that, 45.
    EXPECT_EQ(get_skill(ann, sn_kick), 50);
    ann.pcdata->condition[CONDITION_DRUNK] = 11;
    EXPECT_EQ(get_skill(ann, sn_kick), 45);
    skill_table[sn_kick].skill_level[ann.char_class] = 12;
    EXPECT_EQ(get_skill(ann, sn_kick), 0);

    auto& guard = mobile(GUARD);
    guard.act.set(ACT_WARRIOR);
    EXPECT_EQ(get_skill(guard, sn_third_attack), 40);
    EXPECT_EQ(get_skill(guard, sn_fireball), 80);
}

TEST_F(World, ADamageClassesOwnBitWinsOverTheGeneralOne)
{
    auto& ann = player("Ann");
    ann.res_flags = IMM_WEAPON;
    ann.vuln_flags = IMM_BASH;
    ann.imm_flags = IMM_MAGIC;
    // Bash has a bit of its own, which beats the resistance to weapons in general; slash has none
    // set and falls back on it.
    EXPECT_EQ(damage_immunity(ann, DAM_BASH), IMMUNITY_VULNERABLE);
    EXPECT_EQ(damage_immunity(ann, DAM_SLASH), IMMUNITY_RESISTANT);
    EXPECT_EQ(damage_immunity(ann, DAM_HARM), IMMUNITY_FULL);
}

TEST_F(World, OrdinalsCountOnlyWhatIsSeenAndStartAgainInEachPlace)
{
    auto& ann = player("Ann");
    auto& third = mobile(GUARD);
    mobile(GUARD);
    mobile(GUARD).affected_by.set(AFF_INVISIBLE);
    // The newest guard comes first but is unseen, so the middle one counts as 1 and the oldest as
    // 2.
    EXPECT_EQ(get_char_room(ann, "2.guard"), &third);

    place(SWORD);
    const object& second_carried = give(ann, SWORD);
    give(ann, SWORD);
    // If the count ran on from the sword on the floor, the newest carried one would be number 2.
    EXPECT_EQ(get_obj_here(ann, "2.sword"), &second_carried);
}

TEST_F(World, OnlyTheWholeNameOwnsARoom)
{
    room(ISLAND).owner = "Alice Bob";
    EXPECT_FALSE(owns_room(player("Al"), room(ISLAND)));
    EXPECT_TRUE(owns_room(player("Bob"), room(ISLAND)));
}

TEST_F(World, MoneyIsPaidWithChangeAndHugePilesKeepTheirCoins)
{
    auto& ann = player("Ann", {.gold = 5, .silver = 20});
    deduct_costs(ann, 150);
    // 5 gold and 20 silver are 520 silver; 370 remain, which is 3 gold and 70 silver. Two gold are
    // broken, and 20 + 200 - 150 leaves the 70.
    EXPECT_EQ(std::pair(ann.gold, ann.silver), std::pair(3, 70));

    const object* pile = create_money(INT_MAX, 7);
    // The worth in silver would overflow an int, so the cost stops at INT_MAX while the coins
    // themselves are kept in full.
    EXPECT_EQ(pile->cost, INT_MAX);
    EXPECT_EQ(std::pair(pile->value[0], pile->value[1]), std::pair(7, INT_MAX));
    EXPECT_THAT(pile->short_descr.str(), HasSubstr("2147483647"));
}

TEST(Tables, NamesFindTheirFirstRowButNeverOneOfValueZero)
{
    EXPECT_EQ(flag_names_to_bits(room_flag_names, "d safe nonsense"), 0x401);
    EXPECT_EQ(flag_names_to_bits(sector_type_names, "city forest"), SECTOR_CITY);
    // The row exists, but its value of zero could not be told from no bits at all.
    EXPECT_EQ(flag_names_to_bits(sector_type_names, "inside"), FLAG_NOT_FOUND);
    EXPECT_EQ(flag_bits_to_names(sex_type_names, 0), "neutral");
    EXPECT_EQ(act_flags_text(ACT_NPC | ACT_AGGRESSIVE), "npc aggressive");
    EXPECT_EQ(act_flags_text(PLR_AUTOSAC), "player autosac");
    EXPECT_EQ(skill_by_name("res"), sn_reserved);
    EXPECT_EQ(skill_by_name("gouge"), sn_gouge_taught);
    EXPECT_EQ(skill_by_name("deadly"), sn_deadly_fingertips);
}

} // namespace

// Records of one vnum shadow each other newest first, and share a bucket with records a bucket's width apart.
TEST(VnumTable, FindsTheNewestRecordOfAVnumAndTheOneBeforeItOnceItGoes)
{
    vnum_table<mob_index> table;
    std::array<mob_index, 3> records;
    for (const int at : {0, 1})
        records[at].vnum = 7;
    // This vnum falls into the same bucket as 7, so a lookup has to compare vnums and not take the
    // bucket's first record.
    records[2].vnum = 7 + vnum_table<mob_index>::BUCKET_COUNT;
    for (mob_index& record : records)
        table.add(record);

    EXPECT_EQ(table.find(7), &records[1]);
    EXPECT_EQ(table.find(records[2].vnum), &records[2]);
    EXPECT_EQ(table.find(8), nullptr);
    EXPECT_EQ(table.find(MAX_VNUM + 1), nullptr);
    table.remove(records[0]);
    EXPECT_EQ(table.find(7), &records[1]);
    // Added again, the older record becomes the newest, and removing it must uncover records[1]
    // once more.
    table.add(records[0]);
    table.remove(records[0]);
    EXPECT_EQ(table.find(7), &records[1]);
    table.remove(records[1]);
    EXPECT_EQ(table.find(7), nullptr);
    table.remove(records[2]);
    EXPECT_EQ(table.find(records[2].vnum), nullptr);
    EXPECT_EQ(table.top(), 0);
}
