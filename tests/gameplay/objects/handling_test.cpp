/*
 * Moves objects and coins between floor, bags, purses, corpses and the donation pit by typed
 * commands, and checks that nothing is gained, lost or half moved when a command is refused. Ann
 * acts in most tests while Bob watches, receives or gets in the way; both start in the same room
 * with the fixture two_players. Coins are compared by their total worth in silver, with a gold
 * coin counted as a hundred. Expected texts are matched closely because they also show who was
 * told.
 */
#include "mechanics/specials/specials.hpp"
#include "support/game_test.hpp"

namespace {

using testing::EndsWith;

class two_players : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        ann = &player("Ann");
        bob = &player("Bob");
    }

    // Reuses a pit that already exists and otherwise places one at the altar, so callers can rely
    // on a pit without adding a second.
    object& pit()
    {
        object* found = find_obj_of_index(get_obj_index(OBJ_VNUM_DONATION_PIT));
        return found ? *found : place(OBJ_VNUM_DONATION_PIT, ROOM_VNUM_ALTAR);
    }

    character* ann = nullptr;
    character* bob = nullptr;
};

class Taking : public two_players {};
class Coins : public two_players {};
class Offerings : public two_players {};

TEST_F(Taking, EachStepIsToldAndTheLoadReturnsToNothing)
{
    place(SWORD);
    place(BAG);
    // The lines form one chain: each needs the sword and bag where the line before left them.
    const std::array<std::string, 3> steps[] = {
        {"get sword", "You get a sword.", "Ann gets a sword."},
        {"get all.bag", "You get a bag.", "Ann gets a bag."},
        {"put all in bag", "You put a sword in a bag.", "Ann puts a sword in a bag."},
        {"get all from bag", "You get a sword from a bag.", "Ann gets a sword from a bag."},
        {"put sword bag", "You put a sword in a bag.", "Ann puts a sword in a bag."},
        {"give bag bob", "You give a bag to Bob.", "Ann gives you a bag."},
    };
    for (const auto& [command, to_ann, to_bob] : steps) {
        EXPECT_EQ(type(*ann, command), to_ann + "\n\r");
        EXPECT_THAT(heard(*bob), EndsWith(to_bob + "\n\r"));
    }
    // The bag was handed over with the sword inside, so Bob's load has to count the contents too.
    // At the end both loads must be back at zero, or every exchange would leave some weight
    // behind.
    EXPECT_EQ(bob->carry_weight, 40);
    bob->affected_by.set(AFF_INVISIBLE);
    type(*bob, "drop all");
    EXPECT_THAT(heard(*ann), EndsWith("Someone drops a bag.\n\r"));
    for (const character* ch : {ann, bob})
        EXPECT_TRUE(ch->carry_weight == 0 && ch->carry_number == 0);
}

TEST_F(Taking, RefusalsMoveNothing)
{
    place(KEY).wear_flags = {};
    // At this weight the sum with what Ann already carries no longer fits an int; the helmet must
    // be refused and not wrap round to a light load.
    place(HELMET).weight = INT_MAX;
    bob->furniture = &place(BREAD);
    // A limit of 0 in value 3 means that nothing with weight fits into this bag.
    give(*ann, BAG).value[3] = 0;
    give(*ann, KEY).extra_flags.set(EXTRA_NODROP);
    give(*ann, BREAD);
    wear(*ann, SWORD, WEAR_LOC_WIELDED);

    const std::pair<const char*, const char*> cases[] = {
        {"get key", "You can't take that."},
        {"get helmet", "Helmet: you can't carry that much weight."},
        {"get bread", "Bob appears to be using a loaf of bread."},
        {"get $p~", "I see no $p~ here."},
        {"get all.$n", "I see no $n here."},
        {"get all bag", "I see nothing in the bag."},
        {"get key all.bag", "You can't do that."},
        {"get key sword", "That's not a container."},
        {"put bag bag", "You can't fold it into itself."},
        {"put bread bag", "It won't fit."},
        {"put key bag", "You can't let go of it."},
        {"drop key", "You can't let go of it."},
        {"drop all.sword", "You are not carrying any sword."},
        {"give key bob", "You can't let go of it."},
        {"give sword bob", "You must remove it first."},
    };
    for (const auto& [command, answer] : cases)
        EXPECT_THAT(type(*ann, command), StartsWith(answer)) << command;
    // Bag, key, bread and the wielded sword: after all the refusals Ann still has exactly what she
    // began with.
    EXPECT_EQ(ann->carrying.size(), 4);
}

// However others sit down, get up or leave the world meanwhile.
TEST_F(Taking, AnObjectIsInUseUntilItsUserGetsOffIt)
{
    object& bread = place(BREAD);
    bob->furniture = &bread;
    ann->furniture = &place(BAG);
    // The second round finds Ann already off the bag. Were it counted as another person getting
    // up, Bob's bread would seem to be free.
    for (int stands = 0; stands < 2; ++stands)
        ann->furniture = nullptr;
    character& rat = mobile(RAT);
    rat.furniture = &place(SWORD);
    extract_char(rat, true);

    EXPECT_EQ(type(*ann, "get bread"), "Bob appears to be using a loaf of bread.\n\r");
    bob->furniture = nullptr;
    EXPECT_EQ(type(*ann, "get bread"), "You get a loaf of bread.\n\r");
}

TEST_F(Taking, WhoeverUsesAnObjectThatLeavesTheFloorIsBackOnTheGround)
{
    object& bag = place(BAG);
    bob->furniture = &bag;
    extract_obj(bag);
    // The pointer has to be cleared along with the bag, or Bob would go on using an object that no
    // longer exists.
    EXPECT_EQ(bob->furniture, nullptr);
}

TEST_F(Taking, OnlyTheSingleFormPutsAnObjectAtTheWeightLimit)
{
    // With this limit the sword sits exactly at the edge: "put all" passes over it without a word,
    // while naming it puts it in.
    give(*ann, BAG).value[3] = 3;
    give(*ann, SWORD);
    EXPECT_THAT(type(*ann, "put all bag"), IsEmpty());
    EXPECT_THAT(type(*ann, "put sword bag"), StartsWith("You put"));
}

TEST_F(Taking, ACorpseIsItsOwnersUnlessLootingIsAllowed)
{
    object& corpse = place(OBJ_VNUM_PC_CORPSE);
    corpse.name = "corpse";
    corpse.owner = "Bob";
    obj_into_obj(*create_object(get_obj_index(SWORD), 0), corpse);
    EXPECT_EQ(type(*ann, "get all corpse"), "You can't do that.\n\r");
    EXPECT_EQ(type(*ann, "sacrifice corpse"), "Admin wouldn't like that.\n\r");
    EXPECT_THAT(type(*ann, "sacrifice all"), HasSubstr("nothing sacrificable"));
    // The permission is a flag on the corpse's owner, not on the looter, so setting it on Bob is
    // what opens the corpse to Ann.
    bob->act.set(PLR_CAN_LOOT);
    EXPECT_THAT(type(*ann, "get all corpse"), StartsWith("You get a sword"));
}

TEST_F(Taking, ThingsDecayOnlyWhileInThePit)
{
    relocate_char(*ann, pit().in_room);
    object& sword = give(*ann, SWORD);
    object& bread = give(*ann, BREAD);
    bread.timer = 7;
    type(*ann, "put sword pit");
    type(*ann, "put bread pit");
    // The sword came without a timer and gets one between 100 and 200 for its stay; taking it out
    // clears that again. The bread brought its own 7, which must survive both moves.
    EXPECT_TRUE(is_between(sword.timer, 100, 200));
    EXPECT_EQ(type(*ann, "get all pit"), "Don't be so greedy!\n\r");
    type(*ann, "get sword pit");
    type(*ann, "get bread pit");
    EXPECT_EQ(sword.timer, 0);
    EXPECT_EQ(bread.timer, 7);
}

TEST_F(Taking, AMeltingObjectDissolvesInEitherFormOfDrop)
{
    for (const char* command : {"drop sword", "drop all"}) {
        give(*ann, SWORD).extra_flags.set(EXTRA_MELTDROP);
        EXPECT_EQ(type(*ann, command), "You drop a sword.\n\rA sword dissolves into smoke.\n\r");
        EXPECT_TRUE(room(HALL).contents.empty());
    }
}

TEST_F(Coins, DroppedCoinsMergeAndAreSplitWhenPickedUp)
{
    ann->gold = 5;
    ann->silver = 11;
    // Of 5 gold and 11 silver the first three lines drop 4 gold and 10 silver. The others fail,
    // being zero, negative or more than the 1 gold and 1 silver left, which are worth 101.
    for (const char* command : {"drop 1 gold", "drop 3 gold", "drop 10 coins", "drop 0 gold", "drop -1 coins",
                                "drop 2 silver", "give -1 gold bob", "give 2 gold bob"})
        type(*ann, command);
    EXPECT_EQ(wealth_of(*ann), 101);
    ASSERT_EQ(room(HALL).contents.size(), 1);

    bob->leader = ann;
    bob->act.set(PLR_AUTOSPLIT);
    // The pile is worth 410. Split between two it gives Bob 205 and brings Ann from 101 to 306.
    type(*bob, "get all");
    EXPECT_EQ(wealth_of(*ann), 306);
    EXPECT_EQ(wealth_of(*bob), 205);
}

TEST_F(Coins, NothingMovesThatWouldOverfillAPurseOrPile)
{
    ann->gold = bob->gold = INT_MAX;
    type(*ann, "drop 2147483000 gold");
    // The pile already holds 2147483000, and a thousand more would pass INT_MAX. The coins stay in
    // Bob's purse.
    EXPECT_EQ(type(*bob, "drop 1000 gold"), "You can't do that.\n\r");
    EXPECT_EQ(type(*ann, "give 1 gold bob"), "You can't do that.\n\r");
    ann->level = LEVEL_IMMORTAL;
    ann->gold = 1000;
    EXPECT_EQ(type(*ann, "get all"), "You can't do that.\n\r");
    mobile(GUARD).act.set(ACT_CHANGER);
    // Thirty million gold are worth three thousand million silver, more than an int holds, so the
    // changer must refuse before it takes the coins.
    EXPECT_EQ(type(*bob, "give 30000000 gold guard"), "You can't do that.\n\r");
    EXPECT_EQ(bob->gold, INT_MAX);
    EXPECT_EQ(room(HALL).contents.first()->value[1], 2147483000);
}

TEST_F(Coins, TheChangerKeepsItsFeeAndPaysTheCustomerItself)
{
    auto& changer = mobile(GUARD);
    changer.act.set(ACT_CHANGER);
    auto& namesake = player("Anna");
    ann->silver = 300;
    EXPECT_THAT(type(*ann, "give 50 silver guard"), HasSubstr("not give me enough"));
    EXPECT_EQ(ann->silver, 300);
    // After the fee of five percent, 250 silver are worth 237, paid as 2 gold and 37 silver. The 2
    // gold given back next bring 190 silver instead of 200.
    EXPECT_THAT(type(*ann, "give 250 silver guard"), HasSubstr("gives you 2 gold.\n\rA guard gives you 37 silver."));
    type(*ann, "give 2 gold guard");
    EXPECT_EQ(ann->silver, 50 + 37 + 190);
    // Anna's name begins with Ann's, so change paid out by name could have reached her.
    EXPECT_EQ(wealth_of(namesake), 0);

    auto& colleague = mobile(RAT);
    colleague.act.set(ACT_CHANGER);
    colleague.gold = 1;
    // The customer is a changer too. Being handed the 95 silver must not start an exchange of its
    // own, or the two would pass coins back and forth.
    type(colleague, "give 1 gold guard");
    EXPECT_EQ(wealth_of(colleague), 95);
}

TEST_F(Coins, TheQuestmasterRewardsWholeThousandsOfGold)
{
    mobile(GUARD).spec_fun = spec_questmaster;
    // One short of three thousand: the incomplete thousand earns nothing, so the reward is 2.
    ann->gold = 2999;
    EXPECT_THAT(type(*ann, "give 2999 gold guard"), HasSubstr("a guard gives you 2 QPs for your donation"));
    EXPECT_EQ(ann->quest_points, 2);
}

TEST_F(Offerings, ASacrificePaysByLevelUpToItsCost)
{
    place(BREAD).level = 10;
    EXPECT_EQ(type(*ann, "sacrifice bread"), "Admin gives you 10 silver coins for your sacrifice.\n\r");

    object& corpse = place(OBJ_VNUM_NPC_CORPSE);
    corpse.level = 10;
    place(SWORD).wear_flags.set(WEAR_NOSAC);
    EXPECT_THAT(type(*ann, "sacrifice all"), IsEmpty());
    // The corpse adds 30 to the bread's 10, three silver for each of its ten levels. The bread has
    // the same level, but its cost held the payment at 10.
    EXPECT_EQ(ann->silver, 40);
    EXPECT_EQ(room(HALL).contents.size(), 1);
}

TEST_F(Offerings, DonationsReachTheRealPitOrStayWhereTheyAre)
{
    object& real_pit = pit();
    // A decoy that answers to the name of the pit in the same room. Donations must go by the
    // prototype, and once the real pit is gone the decoy must not take its place.
    place(BAG, ROOM_VNUM_ALTAR).name = "pit";
    object& sword = give(*ann, SWORD);
    EXPECT_EQ(type(*ann, "donate sword"), "You donate a sword.\n\rYou receive 20 silver for your donation.\n\r");
    // With its cost set to 0 the sword cannot bring in silver a second time.
    EXPECT_TRUE(sword.container == &real_pit && sword.cost == 0);

    extract_obj(real_pit);
    give(*ann, SWORD);
    EXPECT_EQ(type(*ann, "donate sword"), "You cannot donate that.\n\r");
    EXPECT_EQ(ann->silver, 20);
}

TEST_F(Offerings, DisplayShowsTheContentsToTheOtherAlone)
{
    obj_into_obj(*create_object(get_obj_index(SWORD), 0), give(*ann, BAG));
    EXPECT_EQ(type(*ann, "display bag bob"), "You show the contents of a bag to Bob.\n\r");
    EXPECT_THAT(heard(*bob), HasSubstr("a sword"));
}

TEST_F(Offerings, TokensCostFivePercentAndNeverRaiseTheBalance)
{
    ann->quest_points = 20;
    // The fee comes on top, so 20 tokens cost 21 and Ann's 20 points are not enough. Ten cost 11,
    // the half point being rounded up, and eating the token returns 10.
    EXPECT_EQ(type(*ann, "token 20"), "You dont have that many QP's");
    type(*ann, "token 10");
    EXPECT_EQ(ann->quest_points, 9);
    type(*ann, "eat token");
    EXPECT_EQ(ann->quest_points, 19);

    // Without the prototype no token can be made. That attempt must cost nothing: 19 points are
    // still there when the next line takes 5 and leaves 14.
    obj_index_hash.remove(*get_obj_index(OBJ_VNUM_QUEST_TOKEN));
    EXPECT_EQ(type(*ann, "token 1"), "You can't do that.\n\r");
    expect_bug("Create_object");
    type(*ann, "token -5");
    EXPECT_EQ(ann->quest_points, 14);
    // The smallest int has no positive counterpart, so simply turning the sign would overflow. The
    // balance has to stop at 0.
    type(*ann, "token -2147483648");
    EXPECT_EQ(ann->quest_points, 0);
}

TEST_F(Taking, AMobileMayTypeAnyOfTheseCommands)
{
    auto& guard = mobile(GUARD);
    guard.gold = 100;
    for (const std::string command :
         {"get",    "put",       "drop",   "give",     "eat",    "drink", "fill",   "pour",     "envenom", "wear",
          "remove", "sacrifice", "donate", "display",  "token",  "quaff", "recite", "brandish", "zap",     "buy",
          "list",   "sell",      "value",  "channels", "gossip", "clan",  "say",    "shout",    "yell",    "tell",
          "reply",  "replay",    "pmote",  "pose",     "afk",    "bug",   "save",   "quit",     "delete",  "follow",
          "order",  "group",     "split",  "gtell",    "scan",   "beep"})
        for (const char* argument : {"", " all", " bread bag", " bag ann", " ann $p", " 5 gold self", " $t~ %s{"}) {
            // Handed out anew each time, since an earlier command may have eaten, sold or given
            // away the last ones.
            give(guard, BREAD);
            give(guard, BAG);
            type(guard, command + argument);
        }
    // The answers are not looked at: what counts is that each command copes with a character who
    // is not a player, and that the guard is still there.
    EXPECT_TRUE(guard.valid);
}

} // namespace
