/*
 * Casts spells that make, change or describe objects, and a few that read a character, then
 * compares the text the caster reads with the values, flags and affects now in place. release()
 * empties the caster's pending output first, so each string checked belongs to one cast alone.
 * Objects come from the stock prototypes or from trinket(), which makes a new type with values
 * chosen by the test. Outcomes left to the dice are retried until one turns up, or gathered over
 * many fresh objects. Worn items are also checked through their wearer, whom an affect must reach
 * at once and leave without a trace.
 */
#include "mechanics/magic/magic_test.hpp"

namespace {

constexpr int TRINKET = 900;

class ObjectSpells : public magic_test {
protected:
    // Each call registers a type of its own under the next vnum, so a test may change one
    // trinket's obj_index without touching another's.
    object& trinket(character& ch, int item_type, std::array<int, 5> values)
    {
        new_object_type(next_vnum_, "trinket", item_type, values);
        return give(ch, next_vnum_++);
    }

    // Goes through affect_remove_object instead of emptying the list, because the flags and the
    // wearer's bonuses that came with an affect must be undone as well.
    static void let_affects_fade(object& obj)
    {
        for (affect& aff : obj.affects)
            affect_remove_object(obj, aff);
    }

private:
    int next_vnum_ = TRINKET;
};

TEST_F(ObjectSpells, ConjuredThingsGrowWithTheLevel)
{
    auto& ann = mage("Ann", 20);
    // The level handed to release() counts here, not Ann's own 20: at 30 the food holds 30 / 2 =
    // 15 and 30.
    release(sn_create_food, 30, ann);
    const object& food = *room(HALL).contents.first();
    EXPECT_EQ(std::pair(food.value[0], food.value[1]), std::pair(15, 30));

    release(sn_floating_disc, 10, ann);
    object* disc = get_obj_at_wear_loc(ann, WEAR_LOC_FLOATING);
    ASSERT_TRUE(disc);
    EXPECT_EQ(std::pair(disc->value[0], disc->value[3]), std::pair(200, 100));
    EXPECT_TRUE(is_between(disc->timer, 35, 40));
    // The old disc now can't come off, so the second cast has to give up instead of replacing it.
    disc->extra_flags.set(EXTRA_NOREMOVE);
    EXPECT_THAT(release(sn_floating_disc, 10, ann), StartsWith("You can't remove"));

    give(ann, SWORD);
    EXPECT_EQ(release(sn_continual_light, 1, ann, {}, "sword"), "A sword glows with a white light.\n\r");
    EXPECT_EQ(release(sn_continual_light, 1, ann, {}, "sword"), "A sword is already glowing.\n\r");
}

TEST_F(ObjectSpells, CreateWaterFillsOnlyWhatHoldsNothingElse)
{
    auto& ann = mage("Ann");
    // The three values are the capacity, the amount held and the kind of liquid, where 0 is water.
    // One unit of liquid 2 is enough for a refusal.
    auto& flask = trinket(ann, ITEM_DRINK, {50, 1, 2});
    EXPECT_EQ(release(sn_create_water, 10, ann, flask), "It contains some other liquid.\n\r");

    // With nothing left inside, the old kind of liquid no longer matters, and the spell sets it to
    // 0.
    flask.value[1] = 0;
    weather_state.sky = SKY_CLOUDY;
    release(sn_create_water, 10, ann, flask);
    EXPECT_EQ(std::pair(flask.value[1], flask.value[2]), std::pair(20, 0));
    weather_state.sky = SKY_RAINY;
    // Under clouds level 10 gave 20 units. Another 20 would stop at 40, so reaching 50 shows that
    // rain gives more. The silent cast at the end shows that a full flask takes nothing.
    release(sn_create_water, 10, ann, flask);
    EXPECT_EQ(flask.value[1], 50);
    EXPECT_EQ(flask.name, "trinket water");
    EXPECT_EQ(release(sn_create_water, 10, ann, flask), "");
}

TEST_F(ObjectSpells, BlessingAndCurseUndoEachOtherAndLeaveAWearerAsBefore)
{
    auto& ann = mage("Ann");
    auto& helmet = wear(ann, HELMET, WEAR_LOC_HEAD);
    // The helmet is already worn, so the spell itself has to pass its change on to Ann.
    release(sn_curse, 10, ann, helmet);
    EXPECT_EQ(ann.saving_throw, 1);

    // Lifting the curse can fail, hence the retries. The cast that succeeds only takes the curse
    // away; it needs one more to lay a blessing, which brings the saving throw to -1.
    ASSERT_TRUE(eventually([&] { return release(sn_bless, 50, ann, helmet) == "A helmet glows a pale blue.\n\r"; }));
    EXPECT_TRUE(helmet.affects.empty() && !helmet.extra_flags.has(EXTRA_EVIL | EXTRA_BLESS));
    release(sn_bless, 50, ann, helmet);
    EXPECT_EQ(ann.saving_throw, -1);
    unequip_char(ann, helmet);
    EXPECT_EQ(ann.saving_throw, 0);
}

TEST_F(ObjectSpells, PoisonTaintsFoodAndBladesUnlessTheFoodIsProtected)
{
    auto& ann = mage("Ann");
    auto& bread = give(ann, BREAD);
    release(sn_fireproof, 20, ann, bread);
    EXPECT_THAT(release(sn_poison, 20, ann, bread), StartsWith("Your spell fails to corrupt"));
    EXPECT_EQ(release(sn_detect_poison, 20, ann, bread), "It looks delicious.\n\r");
    // The protection has to go before the poison can take.
    let_affects_fade(bread);
    release(sn_poison, 20, ann, bread);
    EXPECT_EQ(release(sn_detect_poison, 20, ann, bread), "You smell poisonous fumes.\n\r");

    auto& sword = give(ann, SWORD);
    release(sn_poison, 20, ann, sword);
    EXPECT_EQ(release(sn_poison, 20, ann, sword), "A sword is already envenomed.\n\r");
    EXPECT_EQ(release(sn_poison, 20, ann, give(ann, KEY)), "You can't poison a key.\n\r");
}

TEST_F(ObjectSpells, EnchantingBuildsOnThePrototypesBonusWithoutChangingIt)
{
    auto& ann = mage("Ann");
    affect& innate =
        alloc_affect({.where = WHERE_OBJECT, .sn = -1, .duration = -1, .location = APPLY_HITROLL, .modifier = 4});
    // Added to the prototype before the sword is made. Swords of this type share the affect, so
    // the enchantment must leave it alone: Ann ends with 4 + 1 = 5 hitroll while the prototype
    // keeps its 4.
    get_obj_index(SWORD)->affects.push_front(innate);
    auto& sword = wear(ann, SWORD, WEAR_LOC_WIELDED);
    EXPECT_EQ(release(sn_enchant_weapon, 50, ann, sword), "The item must be carried to be enchanted.\n\r");
    EXPECT_EQ(release(sn_enchant_armor, 50, ann, sword), "That isn't an armor.\n\r");

    // Enchanting refuses worn items, so the sword comes off for the cast and goes back on to let
    // its bonuses reach Ann.
    unequip_char(ann, sword);
    ASSERT_EQ(release(sn_enchant_weapon, 50, ann, sword), "A sword glows blue.\n\r");
    equip_char(ann, sword, WEAR_LOC_WIELDED);
    EXPECT_EQ(std::tuple(ann.hitroll, ann.damroll, sword.level, innate.modifier), std::tuple(5, 1, 2, 4));
    EXPECT_EQ(sword.extra_flags, EXTRA_MAGIC | EXTRA_HUM);
}

TEST_F(ObjectSpells, AFailedEnchantmentDestroysOrStripsEvenTimedMarks)
{
    auto& ann = mage("Ann");
    int destroyed = 0;
    int stripped = 0;
    // A weak cast on sixty fresh swords gives both bad outcomes room to turn up; a count of zero
    // for either fails the test.
    for (int attempt = 0; attempt < 60; ++attempt) {
        auto& sword = give(ann, SWORD);
        // A flag and a poisoned blade give the failure something to strip.
        sword.extra_flags.set(EXTRA_NODROP);
        release(sn_poison, 50, ann, sword);
        if (release(sn_enchant_weapon, 1, ann, sword).ends_with("oops.\n\r")) {
            ++stripped;
            EXPECT_TRUE(sword.affects.empty() && sword.extra_flags.empty() && !has_weapon_flag(sword, WTYPE_POISON));
        }
        // A sword lost to the spell is known by its valid flag, and the negation adds 1 for it.
        destroyed += !sword.valid;
        extract_obj(sword);
    }
    EXPECT_GT(destroyed, 0);
    EXPECT_GT(stripped, 0);
}

TEST_F(ObjectSpells, AWandIsRechargedOnceAtSomeRisk)
{
    auto& ann = mage("Ann");
    EXPECT_THAT(release(sn_recharge, 36, ann, trinket(ann, ITEM_WAND, {1, 10, 2, sn_fireball})),
                HasSubstr("not great enough"));

    // A wand starts with 2 of 10 charges. The shares of the missing 8 run from 8 * 27 / 100 = 2 to
    // 8 * 54 / 100 = 4 in whole numbers, which makes 4, 5 or 6 charges in all. {0, 10} is a full
    // recharge, and {9, 2} a failure that costs one point of capacity.
    std::set<std::pair<int, int>> outcomes; // capacity and charges; zeros for an explosion
    for (int attempt = 0; attempt < 300; ++attempt) {
        auto& wand = trinket(ann, ITEM_WAND, {1, 10, 2, sn_armor});
        release(sn_recharge, 40, ann, wand);
        outcomes.insert(wand.valid ? std::pair(wand.value[1], wand.value[2]) : std::pair(0, 0));
        // A capacity of 0 marks a wand that has been recharged, so a second cast must refuse it.
        if (wand.valid && wand.value[1] == 0) {
            EXPECT_THAT(release(sn_recharge, 40, ann, wand), HasSubstr("already been recharged"));
        }
    }
    // The chance is 54, so the rolls from 27 to 54 give back that share of the 8 charges spent.
    EXPECT_EQ(outcomes, (std::set<std::pair<int, int>>{{0, 0}, {0, 4}, {0, 5}, {0, 6}, {0, 10}, {9, 2}}));
}

TEST_F(ObjectSpells, AWandCanBlowItselfUp)
{
    auto& ann = mage("Ann");
    teach(ann, sn_wands);
    auto& wand = trinket(ann, ITEM_WAND, {});
    equip_char(ann, wand, WEAR_LOC_HOLD);

    std::string output;
    ASSERT_TRUE(eventually([&] {
        // Refilled before each try, because zapping spends charges and the recharge may rewrite
        // the capacity.
        wand.value = {70, 30, 2, sn_recharge};
        output = type(ann, "zap trinket");
        return !wand.valid;
    }));
    // Ending on the explosion shows that the zap command says nothing more about a wand which its
    // own spell has destroyed.
    EXPECT_THAT(output, testing::EndsWith("A trinket glows brightly and explodes!\n\r"));
}

TEST_F(ObjectSpells, RemoveCurseFreesOneBelongingAtATime)
{
    auto& ann = mage("Ann");
    auto& stuck = give(ann, KEY);
    // The key keeps its curse through all ten casts, so the sword and the helmet alone make up the
    // count of 2.
    stuck.extra_flags.set(EXTRA_NODROP | EXTRA_NOUNCURSE);
    give(ann, SWORD).extra_flags.set(EXTRA_NODROP);
    wear(ann, HELMET, WEAR_LOC_HEAD).extra_flags.set(EXTRA_NOREMOVE);

    int freed = 0;
    for (int cast = 0; cast < 10; ++cast) {
        const int now = occurrences("glows blue", release(sn_remove_curse, 100, ann, ann));
        EXPECT_LE(now, 1);
        freed += now;
    }
    EXPECT_EQ(freed, 2);
    EXPECT_EQ(release(sn_remove_curse, 100, ann, stuck), "The curse on a key is beyond your power.\n\r");
}

TEST_F(ObjectSpells, IdentifyDescribesEachKindAndSkipsNumbersThatNameNothing)
{
    auto& ann = mage("Ann");
    // The scroll's -1 and 210 name no spell and are left out, as is the staff's 999. Liquid -1 is
    // shown as water, and weapon type 77 as unknown. An average is (1 + sides) * dice / 2, so 2d8
    // gives 9 and 2d6 gives 7.
    const struct {
        int item_type;
        std::array<int, 5> values;
        const char* ending;
    } cases[] = {
        {ITEM_SCROLL, {12, sn_armor, -1, 210, sn_fly}, "Level 12 spells of: 'armor' 'fly'.\n\r"},
        {ITEM_STAFF, {12, 5, 3, 999}, "Has 3 charges of level 12.\n\r"},
        {ITEM_DRINK, {5, 5, -1}, "It holds clear-colored water.\n\r"},
        {ITEM_CONTAINER, {50, 0, 0, 9, 100}, "Capacity: 50#  Maximum weight: 9#  flags: none\n\r"},
        {ITEM_WEAPON, {77, 2, 8}, "Weapon type is unknown.\n\rDamage is 2d8 (average 9).\n\r"},
        {ITEM_ARROW, {0, 2, 6}, "This arrow will do 2d6 damage for an average of 7.\n\r"},
    };
    for (const auto& [item_type, values, ending] : cases) {
        auto& obj = trinket(ann, item_type, values);
        // Says that the type carries no spell, so that no Spellcast line follows the expected
        // ending.
        obj.obj_index->weapon_spell = -1;
        EXPECT_THAT(release(sn_identify, 1, ann, obj), testing::EndsWith(ending));
    }

    auto& sword = give(ann, SWORD);
    sword.obj_index->weapon_spell = sn_fireball;
    // The prototype's affect prints without its duration of 3, while the blessing, which lies on
    // the sword itself, prints its 16 hours. Fireproofing adds no line to this ending.
    sword.obj_index->affects.push_front(alloc_affect({.duration = 3, .location = APPLY_STRENGTH, .modifier = 2}));
    release(sn_bless, 10, ann, sword);
    release(sn_fireproof, 10, ann, sword);
    EXPECT_THAT(
        release(sn_identify, 1, ann, sword),
        testing::EndsWith(
            "Spellcast: fireball\n\rAffects strength by 2.\n\rAffects saves by -1, 16 hours.\n\rAdds bless object flag.\n"));
}

TEST_F(ObjectSpells, LocateNamesTheOutermostContainerAndNoUnseenCarrier)
{
    auto& ann = mage("Ann");
    auto& bob = player("Bob", {.room = ISLAND});
    auto& key = give(bob, KEY);
    // give() puts the key in Bob's hands, so it has to leave them before it can go into the bag.
    obj_from_char(key);
    obj_into_obj(key, give(bob, BAG));

    EXPECT_EQ(release(sn_locate_object, 50, ann, {}, "key"), "A bag is carried by Bob\n\r");
    bob.affected_by.set(AFF_INVISIBLE);
    EXPECT_EQ(release(sn_locate_object, 50, ann, {}, "key"), "A bag is in somewhere\n\r");
    // One above both Ann's level and the spell's, which is enough to hide the key.
    key.level = 51;
    EXPECT_EQ(release(sn_locate_object, 50, ann, {}, "key"), "Nothing like that in heaven or earth.\n\r");

    // The list stops at 100 entries. Each ends in one line break, so counting the breaks counts
    // the entries.
    for (int copy = 0; copy < 120; ++copy)
        place(BREAD, ISLAND);
    EXPECT_EQ(occurrences("\n\r", release(sn_locate_object, 50, ann, {}, "bread")), 100);
}

TEST_F(ObjectSpells, KnowledgeOfCharacters)
{
    auto& ann = mage("Ann");
    auto& guard = mobile(GUARD);
    // The values sit at the edges of their bands: 701 is pure but 700 is not, and the step from
    // -99 to -100 crosses from one verdict to the next.
    for (const auto& [alignment, verdict] : {std::pair{701, "pure and good"},
                                             {700, "excellent"},
                                             {350, "often kind"},
                                             {-99, "firm moral"},
                                             {-100, "lies to"},
                                             {-350, "black-hearted"},
                                             {-700, "pure evil"}}) {
        guard.alignment = alignment;
        EXPECT_THAT(release(sn_know_alignment, 1, ann, guard), HasSubstr(verdict));
    }

    guard.vuln_flags = IMM_FIRE;
    EXPECT_THAT(release(sn_discern_weakness, 1, ann, guard), HasSubstr("guard has vulnerablities to: fire"));
    // The weakness to fire is still there, but this immunity silences the spell.
    guard.imm_flags = IMM_SUMMON;
    EXPECT_EQ(release(sn_discern_weakness, 1, ann, guard), "");
}

TEST_F(ObjectSpells, RunesOnWornItemsCountAtOnceAndFadeWithoutATrace)
{
    auto& ann = mage("Ann", 110);
    teach(ann, sn_runic_scribing);
    teach(ann, sn_rune_of_warding);
    auto& sword = wear(ann, SWORD, WEAR_LOC_WIELDED);
    auto& helmet = wear(ann, HELMET, WEAR_LOC_HEAD);
    // A mark of the sword's own, to show that fading takes off the rune's vorpal flag and nothing
    // else.
    set_bit(sword.value[4], WTYPE_SHARP);
    const int armor = ann.armor[ARMOR_BASH];

    // The rune's tier follows Ann's level of 110, since the cast itself has only level 1. Dropping
    // her to 100 gives the helmet the lesser tier.
    EXPECT_THAT(release(sn_runic_scribing, 1, ann, sword), HasSubstr("immortal level"));
    ann.level = 100;
    EXPECT_THAT(release(sn_rune_of_warding, 40, ann, helmet), HasSubstr("hero level"));
    EXPECT_EQ(std::tuple(ann.hitroll, ann.damroll, ann.armor[ARMOR_BASH]), std::tuple(50, 50, armor - 25));
    EXPECT_EQ(std::pair(sword.affects.first()->duration, helmet.affects.first()->duration), std::pair(200, 29));
    EXPECT_TRUE(has_weapon_flag(sword, WTYPE_VORPAL));

    // Both items stay worn, so removing the affects must also take the bonuses back from Ann.
    let_affects_fade(sword);
    let_affects_fade(helmet);
    EXPECT_EQ(std::tuple(ann.hitroll, ann.damroll, ann.armor[ARMOR_BASH]), std::tuple(0, 0, armor));
    EXPECT_EQ(sword.value[4], static_cast<int>(WTYPE_SHARP));
}

TEST_F(ObjectSpells, AFailedRuneStillMarksTheItem)
{
    auto& ann = mage("Ann");
    // 60 learned is too little and 65 is enough for the weakest rune. There are no retries, so the
    // figure taught is taken to settle the outcome.
    teach(ann, sn_runic_scribing, 60);
    auto& sword = give(ann, SWORD);
    EXPECT_THAT(release(sn_runic_scribing, 50, ann, sword), HasSubstr("is scratched"));
    EXPECT_THAT(release(sn_runic_scribing, 50, ann, sword), HasSubstr("already has an enchantment"));

    // The failed try left an affect that blocks another rune until it is gone.
    let_affects_fade(sword);
    teach(ann, sn_runic_scribing, 65);
    EXPECT_THAT(release(sn_runic_scribing, 50, ann, sword), HasSubstr("level one"));
}

} // namespace
