/*
 * Runs the paid services end to end: auction, bank, experience changer, healer, lockers,
 * restringing and smithing. Each fixture builds on one that creates a level 60 Ann with 100 gold,
 * then adds its own stage, such as a sword already up for auction or a room full of smithing
 * tools. Tests type commands, then compare coins, objects and replies, often exactly at a limit.
 * Where something must outlast the session, `from_file` loads the saved player into a separate
 * character, so the check reads the file and not the one in play.
 */
#include "core/storage/player_file.hpp"
#include "gameplay/objects/key_rings.hpp"
#include "gameplay/trade/auction.hpp"
#include "mechanics/specials/specials.hpp"
#include "support/game_test.hpp"

namespace {

// Base for object types made up by these tests: ore takes SPARE itself, each tool SPARE plus its
// item type, and the key ring SPARE + 1, which has to stay clear of the tools.
constexpr int SPARE = 20000;

class service_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        ann = &player("Ann", {.level = 60, .gold = 100});
    }

    // What a restart would bring back.
    character& from_file(std::string_view name)
    {
        // A fresh connection receives the loaded character, so a change that was never written
        // does not show up in it.
        descriptor& d = connect();
        EXPECT_EQ(load_char_obj(d, name), load_result::loaded);
        return *d.ch;
    }

    character* ann = nullptr;
};

class Auction : public service_test {
protected:
    void SetUp() override
    {
        service_test::SetUp();
        // Bob bids from the island throughout, so neither bidding nor delivery needs the seller's
        // room.
        bob = &player("Bob", {.room = ISLAND, .gold = 100});
        sword = &give(*ann, SWORD);
        type(*ann, "auction sword");
    }

    std::string tick()
    {
        // Throws away older text first, so the result is what this one tick said.
        heard(*bob);
        auction_tick();
        return heard(*bob);
    }

    character* bob = nullptr;
    object* sword = nullptr;
};

class Smithing : public service_test {
protected:
    void SetUp() override
    {
        service_test::SetUp();
        teach(*ann, sn_forging);
        // The blank has no wear flags, so any found on a finished piece were put there by the
        // smithing code.
        new_object_type(OBJ_VNUM_SMITHING_BLANK, "blank", ITEM_TRASH).wear_flags = {};
        new_object_type(SPARE, "ore", ITEM_SMITH_ORE);
        // Relies on the tool item types being numbered without gaps from furnace to grinder; one
        // of each is placed in the room.
        for (int tool = ITEM_SMITH_FURNACE; tool <= ITEM_SMITH_GRINDER; ++tool)
            place(new_object_type(SPARE + tool, item_type_name(tool), tool).vnum);
    }

    object& ore(std::string_view name, int weight)
    {
        object& obj = give(*ann, SPARE);
        // Lives until the function returns, so both edits below fall within its lifetime.
        const object_change change{obj};
        obj.name = name;
        obj.weight = weight;
        return obj;
    }

    const object& forged(std::string_view material, std::string_view item)
    {
        ore(material, 100);
        EXPECT_THAT(type(*ann, format_text("forge '%s' into '%s'", material, item)), HasSubstr("Finally done"));
        // Expects the newest object at the head of the list; anything given to Ann after the
        // forging would be returned instead.
        return *ann->carrying.first();
    }
};

class Bank : public service_test {};
class Healers : public service_test {};
class Lockers : public service_test {};
class Restringing : public service_test {};

TEST_F(Auction, RunsFromOfferToSale)
{
    auto& cat = player("Cat", {.gold = 50});
    cat.comm.set(COMM_NOCLANGOSSIP);
    EXPECT_THAT(type(*ann, "auction bid 20"), HasSubstr("illegal"));
    EXPECT_THAT(type(cat, "auction bid 9"), HasSubstr("minimum bid is 10"));
    // One above her 50 gold, as the 9 before it is one below the minimum of 10.
    EXPECT_THAT(type(cat, "auction bid 51"), HasSubstr("can't cover"));
    EXPECT_THAT(type(cat, "auction bid 20"), IsEmpty());
    EXPECT_THAT(type(cat, "quit"), HasSubstr("stake in the auction"));
    EXPECT_THAT(type(*bob, "auction bid 20"), HasSubstr("above the current bid of 20"));
    // Two ticks pass before Bob outbids. The next tick is silent again and "going once" follows
    // after it, so a new bid starts the count over.
    tick();
    tick();

    type(*bob, "auction bid 30");
    // Cat has her 20 back as soon as she is outbid, not when the sale closes.
    EXPECT_EQ(cat.gold, 50);
    EXPECT_THAT(tick(), IsEmpty());
    EXPECT_THAT(tick(), HasSubstr("going once for 30"));
    EXPECT_THAT(tick(), HasSubstr("going twice for 30"));
    EXPECT_THAT(tick(), AllOf(HasSubstr("SOLD to Bob"), HasSubstr("a sword appears in your hands")));
    EXPECT_EQ(sword->carrier, bob);
    // The price moves whole, with no fee: 100 + 30 for Ann and 100 - 30 for Bob.
    EXPECT_EQ(ann->gold, 130);
    EXPECT_EQ(bob->gold, 70);
    EXPECT_THAT(type(*ann, "auction"), HasSubstr("nothing up for auction"));
}

TEST_F(Auction, WithoutABidTheSellerGetsItBack)
{
    EXPECT_THAT(type(*bob, "auction bread"), HasSubstr("already another item"));
    // Four auction ticks of 80 pulses each, run through the game's own pulse loop instead of
    // `auction_tick`.
    pulses(4 * 80);
    EXPECT_THAT(heard(*ann), AllOf(HasSubstr("No bids"), HasSubstr("a sword is returned to you")));
    EXPECT_EQ(sword->carrier, ann);
}

TEST_F(Auction, ASellerWhoLeavesTheWorldKeepsTheItemOnFile)
{
    type(*bob, "auction bid 30");
    // The bid is refunded and the sword returned before Ann's file is written, or it would be
    // missing there. The silent tick shows that the auction has ended.
    extract_char(*ann, true);
    EXPECT_EQ(bob->gold, 100);
    EXPECT_EQ(from_file("Ann").carrying.size(), 1);
    EXPECT_THAT(tick(), IsEmpty());
}

TEST_F(Auction, ABidderWhoLeavesTheWorldKeepsTheGoldOnFile)
{
    type(*bob, "auction bid 30");
    // The mirror case: Ann gets the sword back but no payment, and the 30 gold returns to Bob in
    // time to be saved.
    extract_char(*bob, true);
    EXPECT_EQ(sword->carrier, ann);
    EXPECT_EQ(ann->gold, 100);
    EXPECT_EQ(from_file("Bob").gold, 100);
}

TEST_F(Auction, AShutdownSavesItemAndGoldWithTheirOwners)
{
    type(*bob, "auction bid 30");
    type(immortal("Zed"), "shutdown");
    EXPECT_EQ(from_file("Ann").carrying.size(), 1);
    EXPECT_EQ(from_file("Bob").gold, 100);
}

TEST_F(Auction, DecayRefundsTheBidAndLeavesNoCopy)
{
    type(*bob, "auction bid 30");
    // Lets the sword decay while it is on offer. The refund must happen, the auction must forget
    // its seller, and neither Ann's hands nor her file may still hold the sword.
    sword->timer = 1;
    pulses(1);
    EXPECT_EQ(auction_seller.get(), nullptr);
    EXPECT_EQ(bob->gold, 100);
    EXPECT_TRUE(ann->carrying.empty());
    EXPECT_TRUE(from_file("Ann").carrying.empty());
}

TEST_F(Auction, InfoDescribesTheItem)
{
    affect_add_object(
        *sword,
        {.where = WHERE_WEAPON, .duration = 3, .location = APPLY_HITROLL, .modifier = 2, .bitvector = WTYPE_FROST});
    // The average of 2d4 is 2 * (1 + 4) / 2 = 5.
    EXPECT_THAT(type(*bob, "auction info"),
                AllOf(HasSubstr("Weight is 3, value is 100"), HasSubstr("type is sword.\n\rDamage is 2d4 (avg 5)."),
                      HasSubstr("by 2, 3 hours.\n\rAdds frost weapon flags.")));

    // Changing the type in place makes the same value slots read as a golem part instead of a
    // weapon.
    sword->item_type = ITEM_GOLEM_PART;
    sword->value[0] = GOLEM_PART_ARM;
    EXPECT_THAT(type(*bob, "auction"), HasSubstr("Golem Part is type arm."));
}

TEST_F(Bank, MovesGoldOnlyInABankAndOnlyWhenItFits)
{
    EXPECT_EQ(type(*ann, "deposit 5"), "You are not in a bank.\n\r");
    room(HALL).room_flags.set(ROOM_BANK);
    // Two negative amounts, a word, one more than the 100 held, and a withdrawal from an empty
    // account. The misspelt word occurs in the success message, so its absence means refusal.
    for (const char* line : {"deposit -5", "withdraw -5", "deposit all", "deposit 101", "withdraw 1"})
        EXPECT_THAT(type(*ann, line), Not(HasSubstr("ammount"))) << line;

    type(*ann, "deposit 100");
    EXPECT_EQ(type(*ann, "withdraw 40"), "You withdraw 40 gold, bringing your ammount to 60");
    type(*ann, "save");
    EXPECT_EQ(from_file("Ann").balance, 60);

    // With a full purse, one more gold would overflow it. The deposit overflows the other side: 60
    // + 2147483600 is 13 above INT_MAX. Both must leave purse and balance as they were.
    ann->gold = INT_MAX;
    EXPECT_EQ(type(*ann, "withdraw 1"), "You can't do that.\n\r");
    EXPECT_EQ(type(*ann, "deposit 2147483600"), "You can't do that.\n\r");
    EXPECT_EQ(ann->balance, 60);
    EXPECT_EQ(ann->gold, INT_MAX);
}

TEST_F(Bank, ExchangesHeroExperience)
{
    // Exactly the sum of the four deals below, 250 + 10 + 2500 + 833, so the final request for 1
    // finds nothing left.
    ann->pcdata->hero_exp = 3593;
    EXPECT_EQ(type(*ann, "exchange 10 gold"), "You can't do that here.\n\r");
    character& changer = mobile(GUARD);
    changer.spec_fun = spec_exp_changer;
    // A mobile as customer: no reply is compared, the command just has to get through.
    type(changer, "exchange 10 gold");

    EXPECT_THAT(type(*ann, "exchange 10 pracs"), StartsWith("Syntax"));
    EXPECT_EQ(type(*ann, "exchange 250 qp"), "You traded 250 exp for 2 QPs");
    EXPECT_EQ(type(*ann, "exchange 10 gold"), "You traded 10 exp for 80 gold");
    EXPECT_EQ(type(*ann, "exchange 2500 trains"), "You traded 2500 exp for 3 trains");
    // Results round down, and the experience is spent even when they round to 0 trains.
    EXPECT_EQ(type(*ann, "exchange 833 trains"), "You traded 833 exp for 0 trains");
    EXPECT_THAT(type(*ann, "exchange 1 gold"), HasSubstr("do not have that much exp"));
    // 100 gold plus 10 * 8 makes 180; the 3 trains are counted in `practice`.
    EXPECT_EQ(std::tuple(ann->quest_points, ann->gold, ann->practice), std::tuple(2, 180, 3));

    ann->pcdata->hero_exp = INT_MAX;
    // At 8 gold each this would be 2,400,000,000, beyond an int, so it is refused before any
    // experience is taken.
    EXPECT_EQ(type(*ann, "exchange 300000000 gold"), "You can't do that.\n\r");
    EXPECT_EQ(ann->pcdata->hero_exp, INT_MAX);
}

TEST_F(Healers, SellSpellsToWhoeverCanPay)
{
    character& healer = mobile(GUARD);
    healer.act.set(ACT_HEALER);
    ann->hp = 1;
    ann->gold = 9;
    // 9 gold and 99 silver are 999 silver in all, too little for this spell.
    ann->silver = 99;
    EXPECT_THAT(type(*ann, "heal light"), HasSubstr("not have enough gold"));
    EXPECT_THAT(type(*ann, "heal gout"), HasSubstr("for a list"));

    // Worth 3,000,000,000 silver, more than an int holds, so the payment has to be worked out in a
    // wider type. Afterwards 1600 silver has moved from Ann to the healer.
    ann->gold = 30'000'000;
    EXPECT_THAT(type(*ann, "heal s"), HasSubstr("gzfuajg"));
    EXPECT_GT(ann->hp, 1);
    EXPECT_EQ(wealth_of(healer), 1600);
    EXPECT_EQ(wealth_of(*ann), 3'000'000'099 - 1600);

    ann->mana = ann->max_mana - 1;
    EXPECT_THAT(type(*ann, "heal energize"), HasSubstr("warm glow"));
    EXPECT_EQ(ann->mana, ann->max_mana);
}

TEST_F(Lockers, OpenOnlyInTheLockerRoomAndTakeNoContainers)
{
    EXPECT_EQ(type(*ann, "locker buy"), "You buy a box");
    const object& sword = give(*ann, SWORD);
    give(*ann, BAG);
    EXPECT_THAT(type(*ann, "locker store sword"), HasSubstr("Go the locker room"));

    relocate_char(*ann, &room(ROOM_VNUM_LOCKERS));
    // Once the box is no longer a container by type, the refusal below must come from its being
    // the locker itself.
    get_obj_inventory(*ann, "box")->item_type = ITEM_TRASH;
    EXPECT_THAT(type(*ann, "locker store bag"), StartsWith("Containers are not allowed"));
    EXPECT_THAT(type(*ann, "locker store box"), StartsWith("Containers are not allowed"));
    EXPECT_EQ(type(*ann, "locker put sword"), "You put a sword in your locker.\n\r");
    EXPECT_THAT(type(*ann, "locker"), HasSubstr("a sword"));
    type(*ann, "locker get sword");
    EXPECT_EQ(sword.carrier, ann);
}

TEST_F(Lockers, AreNotSoldWithoutTheirPrototype)
{
    obj_index_hash.remove(*get_obj_index(OBJ_VNUM_LOCKER));
    EXPECT_EQ(type(*ann, "locker buy"), "No box is available.\n\r");
    expect_bug("Create_object");
}

TEST_F(Restringing, NeedsAllThreeTextsAndThePoints)
{
    const object& sword = give(*ann, SWORD);
    ann->quest_points = 100;
    type(*ann, "restring sword");
    type(*ann, "restring short 'A Fine~Blade'");
    type(*ann, "restring long shiny");
    // No text follows `name`, so the third text is still missing and neither `c` nor `cancel`
    // takes effect. The other two are kept, since adding the name below is enough.
    type(*ann, "restring name");
    EXPECT_THAT(type(*ann, "restring c"), Not(HasSubstr("restrung")));
    EXPECT_THAT(type(*ann, "restring cancel"), Not(HasSubstr("Cleared")));

    type(*ann, "restring name blade");
    EXPECT_THAT(type(*ann, "restring c"), HasSubstr("restrung"));
    // The text is stored in lower case with the tilde turned into a hyphen.
    EXPECT_EQ(sword.short_descr.view(), "a fine-blade");
    EXPECT_THAT(type(*ann, "restring accept"), HasSubstr("required QP's"));
    EXPECT_THAT(type(*ann, "restring cancel"), HasSubstr("Cleared"));
    type(mobile(GUARD), "restring sword");
}

TEST_F(Restringing, EndsWhenTheObjectIsDroppedOrDestroyed)
{
    ann->quest_points = 100;
    // Both functions must share one signature to stand in this list. Whether the sword is dropped
    // or destroyed, accepting finds no item, the pending work is forgotten and no points are
    // taken.
    for (const auto lose : {obj_to_floor, extract_obj}) {
        object& sword = give(*ann, SWORD);
        for (const char* line : {"restring sword", "restring name a", "restring short b", "restring long c"})
            type(*ann, line);
        lose(sword);
        EXPECT_EQ(type(*ann, "restring accept"), "You do not have that item.\n\r");
        EXPECT_THAT(type(*ann, "restring"), StartsWith("Syntax"));
    }
    EXPECT_EQ(ann->quest_points, 100);
}

TEST_F(Smithing, MaterialAndSkillShapeTheItem)
{
    const object& lance = forged("refined gold", "battle lance");
    EXPECT_EQ(lance.short_descr.view(), "a battle lance{x, masterfully forged from refined{Y gold{x");
    EXPECT_EQ(lance.value, (std::array{int{WCLASS_SPEAR}, 3, 8, attack_by_name("charge"), 0}));
    // Both flags come from the forging, as the blank has none.
    EXPECT_EQ(lance.wear_flags, WEAR_TAKE | WEAR_WIELD);
    EXPECT_EQ(lance.level, 70);

    const object& sword = forged("steel", "sword");
    EXPECT_EQ(sword.level, 50);
    type(*ann, "wield sword");
    EXPECT_EQ(std::pair(ann->hitroll, ann->damroll), std::pair(0, 1));

    EXPECT_EQ(forged("bronze", "boots").value, (std::array{40, 40, 40, 40, 0}));
    EXPECT_EQ(forged("silver", "leather quiver").value, (std::array{130, 10015, 0, 0, 0}));
    // No ore is left in the world, so each of the four forgings used up its whole lump.
    EXPECT_EQ(get_obj_index(SPARE)->active, 0);
}

TEST_F(Smithing, FailedWorkKeepsTheOreButBrokenOffWorkTaintsIt)
{
    ore("steel", 2);
    EXPECT_THAT(type(*ann, "smith steel into sword"), HasSubstr("adaquete"));
    ore("steel", 3);
    // 25 is the skill a sword needs: at 24 it is neither listed nor forged and the ore is spared;
    // at 25 it is listed, while greaves are still out of reach.
    teach(*ann, sn_forging, 24);
    EXPECT_THAT(type(*ann, "smith list"), Not(HasSubstr("sword")));
    EXPECT_THAT(type(*ann, "smith steel into sword"), HasSubstr("material was spared"));

    teach(*ann, sn_forging, 25);
    EXPECT_THAT(type(*ann, "smith list"), AllOf(HasSubstr("sword"), Not(HasSubstr("greaves"))));
    // Without a barrel the work starts and then breaks off. That taints the steel, which cannot be
    // forged again until it has been smelted.
    extract_obj(*find_obj_of_index(get_obj_index(SPARE + ITEM_SMITH_BARREL)));
    EXPECT_THAT(type(*ann, "smith steel into sword"), AllOf(HasSubstr("begin to shape"), HasSubstr("no barrel")));
    EXPECT_THAT(type(*ann, "smith steel into sword"), HasSubstr("tainted"));
    type(*ann, "smelt steel");
    EXPECT_THAT(type(*ann, "smith steel into sword"), Not(HasSubstr("tainted")));
}

TEST_F(Smithing, SmeltingAndRefiningTakeAllOreOfOneMaterial)
{
    ore("gold nugget", 9);
    ore("steel lump", 30);
    ore("steel bar", 27);
    // 30 + 27 = 57: both steel lumps go into one block and the gold nugget stays out.
    EXPECT_EQ(type(*ann, "smelt steel"), "You have smelted your steel into a 57 lb block.\n\r");
    // Refining leaves about a tenth, rounded down: 57 becomes 5. With the untouched nugget of 9,
    // Ann ends up carrying 14.
    EXPECT_THAT(type(*ann, "refine steel"), HasSubstr("a 5 lb block of refined steel"));
    EXPECT_THAT(type(*ann, "refine 'refined steel'"), HasSubstr("refined ore isnt on the list"));
    EXPECT_EQ(ann->carrying.first()->name.view(), "refined steel block 57");
    EXPECT_TRUE(ann->carrying.first()->wear_flags.has(WEAR_TAKE));
    EXPECT_EQ(ann->carry_weight, 14);
}

TEST_F(Smithing, AMissingPrototypeLeavesTheOreUntouched)
{
    obj_index_hash.remove(*get_obj_index(OBJ_VNUM_SMITHING_BLANK));
    // Each command must find out that the object cannot be made before it touches the ore, which
    // is why carrier and `value[0]` are checked at the end.
    const object& steel = ore("steel", 50);
    for (const char* line : {"smelt steel", "refine steel", "smith steel into axe", "smith steel into 'battle rig'"}) {
        EXPECT_THAT(type(*ann, line), HasSubstr("You can't do that.")) << line;
        expect_bug("Smithing: no object");
    }
    EXPECT_EQ(steel.carrier, ann);
    EXPECT_EQ(steel.value[0], 0);
}

TEST_F(Smithing, CraftedAndStoredBelongingsSurviveARestart)
{
    new_object_type(OBJ_VNUM_BATTLE_RIG, "rig", ITEM_SHEATH);
    const std::string rig = forged("steel", "battle rig").short_descr.str();
    // Copied by value, like the description above, for comparison with the reloaded objects.
    const auto axe_values = forged("gold", "axe").value;
    give(*ann, new_object_type(SPARE + 1, "keyring", ITEM_TREASURE).vnum);
    give(*ann, KEY);
    give(*ann, BREAD);
    ann->quest_points = 100;
    relocate_char(*ann, &room(ROOM_VNUM_LOCKERS));
    // The order matters: the bread is renamed before it is stored as a bun, the locker is bought
    // before it is used, and the save comes last so that the file holds everything.
    for (const char* line :
         {"sheath axe in rig", "keyring add key", "restring bread", "restring name bun", "restring short 'a bun'",
          "restring long crumbs", "restring accept", "locker buy", "locker store bun", "save"})
        type(*ann, line);

    const character& back = from_file("Ann");
    EXPECT_EQ(find_keyring(back)->keyring.size(), 1);
    EXPECT_EQ(get_obj_inventory(back, "box")->contents.first()->short_descr.view(), "a bun");
    const object& sheath = *get_obj_inventory(back, "rig");
    // The rig's forged description is looked up in `orig_short`, since by now it has an axe
    // sheathed in it.
    EXPECT_EQ(sheath.orig_short.view(), rig);
    EXPECT_EQ(sheath.contents.first()->value, axe_values);
    EXPECT_EQ(sheath.contents.first()->affects.size(), 2);
}

} // namespace
