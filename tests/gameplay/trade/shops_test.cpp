/*
 * Types shop commands as a player and checks the answers, purses and inventories against exact
 * sums. The Shops fixture gives Ann and the keeper 10 gold each, which wealth_of counts as 1000
 * silver, and a shop that sells at 200% and buys at 80% of an object's cost. Tests change this
 * shared shop, the hour or a purse before they type, so the expected numbers rest on the steps
 * above them.
 */
#include "support/game_test.hpp"

namespace {

class Shops : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        trade = &alloc_shop();
        trade->trade_type = {ITEM_WEAPON, ITEM_WAND};
        trade->markup = 200;
        trade->markdown = 80;
        new_mobile_type(20000, "keeper").shop = trade;
        keeper = &mobile(20000);
        keeper->gold = 10;
        ann = &player("Ann", {.gold = 10});
    }

    shop* trade = nullptr;
    character* keeper = nullptr;
    character* ann = nullptr;
};

class PetShops : public game_test {};

TEST_F(Shops, EachTwinLowersTheOfferAndJoinsItsLine)
{
    // Each sword the keeper already holds takes a quarter off the offer: 80, 60, 45. The bread
    // handed over in between would part the swords if a sold one were not placed beside its twins.
    for (const char* price : {"80 silver", "60 silver", "45 silver"}) {
        give(*ann, SWORD);
        EXPECT_THAT(type(*ann, "value sword"), HasSubstr(price));
        EXPECT_THAT(type(*ann, "sell sword"), HasSubstr(price));
        give(*keeper, BREAD);
    }
    EXPECT_EQ(type(*ann, "list sword"), "[Lvl\tPrice\tQty] Item\n\r[ 1   200  3 ] a sword\n\r");
    EXPECT_THAT(type(*ann, "buy 4*sword"), HasSubstr("that many in stock"));
    EXPECT_EQ(type(*ann, "buy 3*sword"), "You buy a sword[3] for 600 silver.\n\r");

    EXPECT_EQ(ann->carrying.count_if([](const object& obj) { return obj.timer == 0; }), 3);
    // Ann ends with 1000 + 80 + 60 + 45 - 600 = 585 and the keeper with 1000 - 185 + 600 = 1415.
    EXPECT_EQ(wealth_of(*ann), 585);
    EXPECT_EQ(wealth_of(*keeper), 1415);
    EXPECT_EQ(ann->carry_weight, 90);
    EXPECT_EQ(keeper->carry_weight, 15);
}

TEST_F(Shops, UnlimitedStockIsCopiedAndSwallowsItsTwins)
{
    // The flagged sword stays with the keeper while copies are sold. It also halves the offer, 40
    // instead of 80, and the sword sold back vanishes.
    give(*keeper, SWORD).extra_flags.set(EXTRA_INVENTORY);
    type(*ann, "buy 2*sword");
    EXPECT_THAT(type(*ann, "sell sword"), HasSubstr("40 silver"));
    EXPECT_EQ(ann->carrying.size(), 1);
    EXPECT_EQ(keeper->carrying.size(), 1);
}

TEST_F(Shops, WhatTheKeeperWearsIsNotForSale)
{
    const object& own = wear(*keeper, SWORD, WEAR_LOC_WIELDED);
    give(*keeper, SWORD);
    EXPECT_THAT(type(*ann, "buy 2*sword"), HasSubstr("that many in stock"));
    EXPECT_EQ(own.carrier, keeper);
}

TEST_F(Shops, RefusalsCostNothing)
{
    give(*keeper, BREAD).extra_flags.set(EXTRA_INVENTORY);
    give(*keeper, HELMET).level = 11;
    give(*keeper, KEY).cost = INT_MAX;
    give(*ann, BREAD);
    give(*ann, SWORD).cost = 5000;
    // With 49 free slots and loaves at 20 silver, 50 loaves cost exactly her 1000 silver and fail
    // on the slots alone. 51 cost 1020 and fail on the money, which is checked first.
    ann->carry_number = carry_count_max(*ann) - 49;
    const std::pair<const char*, const char*> cases[] = {
        {"buy 0*bread", "Get real!"},
        {"buy -1*bread", "Get real!"},
        {"buy 100*bread", "Get real!"},
        {"buy 2.bread", "I don't sell that"},
        {"buy 51*bread", "afford to buy that many"},
        {"buy 50*bread", "can't carry that many"},
        {"buy key", "afford to buy a key"},
        {"buy helmet", "can't use a helmet yet"},
        {"sell bread", "looks uninterested"},
        {"sell sword", "don't have enough wealth"},
        {"sell $p", "You don't have that item"},
        {"give sword keeper", "you'll have to sell that"},
    };
    for (const auto& [command, answer] : cases)
        EXPECT_THAT(type(*ann, command), HasSubstr(answer)) << command;

    // The closing hour itself still counts as open; the keeper refuses from 21 on.
    trade->closing_hour = game_time.hour = 20;
    EXPECT_THAT(type(*ann, "list"), HasSubstr("bread"));
    ann->affected_by.set(AFF_INVISIBLE);
    EXPECT_THAT(type(*ann, "buy bread"), HasSubstr("folks I can't see"));
    game_time.hour = 21;
    EXPECT_THAT(type(*ann, "buy bread"), HasSubstr("Come back tomorrow."));
    EXPECT_EQ(wealth_of(*ann), 1000);
}

TEST_F(Shops, LargeSumsDoNotWrap)
{
    ann->gold = keeper->gold = INT_MAX;
    give(*keeper, SWORD).cost = INT_MAX;
    EXPECT_EQ(type(*ann, "buy sword"), "You buy a sword for 4294967294 silver.\n\r");
    // The price is twice INT_MAX in silver and Ann owns 100 times INT_MAX, so 98 times remain. The
    // keeper's purse is full and stays at INT_MAX.
    EXPECT_EQ(wealth_of(*ann), int64_t{INT_MAX} * 98);
    EXPECT_EQ(keeper->gold, INT_MAX);
}

TEST_F(Shops, ASaleThatAPurseCannotHoldIsRefused)
{
    keeper->gold = 1000;
    object& sword = give(*ann, SWORD);
    sword.cost = 1000;
    // The offer is 80% of 1000 silver, or 8 gold. On top of INT_MAX - 7 that is one piece too
    // many, while INT_MAX - 8 takes it exactly.
    ann->gold = INT_MAX - 7;
    EXPECT_EQ(type(*ann, "sell sword"), "You can't do that.\n\r");
    EXPECT_EQ(sword.carrier, ann);
    EXPECT_EQ(ann->gold, INT_MAX - 7);
    EXPECT_EQ(keeper->gold, 1000);

    ann->gold = INT_MAX - 8;
    EXPECT_THAT(type(*ann, "sell sword"), HasSubstr("for 0 silver and 8 gold pieces"));
    EXPECT_EQ(ann->gold, INT_MAX);
    EXPECT_EQ(keeper->gold, 992);
}

TEST_F(Shops, AWandIsPricedByItsCharges)
{
    new_object_type(20000, "wand", ITEM_WAND).cost = 100;
    object& wand = give(*ann, 20000);
    wand.value = {1, 0, 0};
    EXPECT_THAT(type(*ann, "value wand"), HasSubstr("20 silver"));
    // Half of the charges are left, so half of the full offer of 80 is paid. The wand above, with
    // no charges at all, still brought a quarter.
    wand.value = {1, 10, 5};
    EXPECT_THAT(type(*ann, "value wand"), HasSubstr("40 silver"));
}

TEST_F(Shops, HagglingMovesThePriceButNeverPastTheKeepersOwn)
{
    teach(*ann, sn_haggle);
    trade->markup = trade->markdown = 100;
    give(*ann, SWORD);
    // Haggling stops at 95% of the 100 silver that the keeper would ask for the same sword.
    EXPECT_THAT(type(*ann, "sell sword"), HasSubstr("for 95 silver"));

    trade->markup = 1;
    EXPECT_THAT(type(*ann, "buy sword"), AllOf(StartsWith("You haggle with"), HasSubstr("for 0 silver")));
    EXPECT_EQ(ann->carrying.first()->cost, 0);
}

TEST_F(PetShops, SellOneCharmedCopyOfWhatIsInTheNextRoom)
{
    // A pet costs 10 * level * level silver, so the level 20 guard takes 4000 of her 4100.
    auto& ann = player("Ann", {.level = 20, .gold = 41});
    room(HALL).room_flags.set(ROOM_PET_SHOP);
    EXPECT_THAT(type(ann, "list"), HasSubstr("out of pets"));
    mobile(RAT, GARDEN);
    mobile(GUARD, GARDEN).act.set(ACT_PET);
    EXPECT_EQ(type(ann, "list"), "Pets for sale:\n\r[20]     4000 - a guard\n\r");
    for (const char* command : {"buy rat", "buy self"})
        EXPECT_EQ(type(ann, command), "Sorry, you can't buy that here.\n\r");

    // The tilde in the chosen name becomes a dash, while the dollar sign stays as typed.
    EXPECT_EQ(type(ann, "buy guard re~x$"), "A guard now follows you.\n\rEnjoy your pet.\n\r");
    ASSERT_TRUE(ann.pet);
    EXPECT_THAT(ann.pet->name.str(), testing::EndsWith(" re-x$"));
    EXPECT_TRUE(ann.pet->leader == &ann && ann.pet->in_room == ann.in_room && ann.pet->affected_by.has(AFF_CHARM));
    EXPECT_EQ(wealth_of(ann), 100);
    EXPECT_EQ(type(ann, "buy guard"), "You already own a pet.\n\r");

    new_room(20000).room_flags.set(ROOM_PET_SHOP);
    relocate_char(ann, &room(20000));
    type(ann, "list");
    expect_bug("Do_list: bad pet shop at vnum 20000.");
}

} // namespace
