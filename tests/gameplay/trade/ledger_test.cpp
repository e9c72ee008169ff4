// Every command that a mortal can type, with the words a player might give it, in a room where coins and objects can
// change hands every way the game allows: a bank, a shopkeeper, a money changer who heals, a group and a bag. Whatever
// the line did, every coin and every object is still somewhere in the world.

#include "core/net/connection.hpp"
#include "gameplay/trade/auction.hpp"
#include "server/command_table.hpp"
#include "server/interpreter.hpp"
#include "support/game_test.hpp"

#include <set>

namespace {

// These make or destroy coins or objects on purpose, or take the player and all it carries out of the world.
const std::set<std::string_view> SINKS_AND_SOURCES{"sacrifice", "junk", "tap", "token", "quit", "delete"};

const std::vector<std::string> ARGUMENTS{"",          "all",      "2.sword",    "sword bag",      "all bag",
                                         "bob",       "10",       "-1",         "2147483648",     "2*sword",
                                         "helmet",    "light",    "5 gold bob", "10 coins guard", "3 gold guard",
                                         "all.coins", "coins bag"};

// In silver, with what the bank and the auction hold.
int64_t coins_in_world()
{
    int64_t total = int64_t{auction_gold_held} * SILVER_PER_GOLD;
    for (const character& ch : char_list)
        total += wealth_of(ch) + int64_t{ch.balance} * SILVER_PER_GOLD;
    for (const object& obj : object_list)
        if (obj.item_type == ITEM_MONEY)
            total += obj.value[0] + int64_t{obj.value[1]} * SILVER_PER_GOLD;
    return total;
}

// A key on a ring counts as the key it was.
int64_t objects_in_world()
{
    int64_t total = 0;
    for (const object& obj : object_list)
        if (obj.item_type != ITEM_MONEY)
            total += 1 + std::ssize(obj.keyring);
    return total;
}

class Ledger : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        room(HALL).room_flags.set(ROOM_BANK);
        shop& trade = alloc_shop();
        trade.trade_type = {ITEM_WEAPON, ITEM_ARMOR, ITEM_CONTAINER, ITEM_FOOD};
        new_mobile_type(20000, "keeper").shop = &trade;
        keeper = &mobile(20000);
        give(*keeper, SWORD);
        give(*keeper, HELMET);
        // Rich enough never to make the change it owes.
        character& changer = mobile(GUARD);
        changer.act.set(ACT_CHANGER | ACT_HEALER);
        changer.gold = changer.silver = 100'000'000;
    }

    // Tyr leads Bob; each carries what the arguments name, and both purses hold `purse` of each coin.
    character& cast(int purse)
    {
        for (const char* name : {"Tyr", "Bob"})
            while (character* left = find_player(name)) {
                descriptor* d = left->desc;
                extract_char(*left, true);
                if (d && d->valid)
                    close_socket(*d);
            }
        for (object& obj : room(HALL).contents)
            extract_obj(obj);
        keeper->gold = 100'000;

        character& bob = player("Bob", {.gold = purse, .silver = purse});
        character& tyr = player("Tyr", {.gold = purse, .silver = purse});
        bob.leader = &tyr;
        tyr.balance = bob.balance = purse;
        tyr.quest_points = 500;
        give(tyr, SWORD);
        give(tyr, SWORD);
        give(tyr, HELMET);
        object& bag = give(tyr, BAG);
        obj_into_obj(*create_object(get_obj_index(BREAD), 0), bag);
        obj_into_obj(*create_money(3, 4), bag);
        give(bob, SWORD);
        place(SWORD);
        obj_into_room(*create_money(2, 5), room(HALL));
        return tyr;
    }

    character* keeper = nullptr;
};

TEST_F(Ledger, NoCommandMakesOrLosesACoinOrAnObject)
{
    constexpr int NEARLY_FULL = INT_MAX - 1;
    for (const int purse : {500, NEARLY_FULL}) {
        for (const command_entry& row : command_table) {
            // A share of a split that a full purse cannot hold is capped.
            if (row.level > 1 || SINKS_AND_SOURCES.contains(row.keyword) ||
                (purse == NEARLY_FULL && std::string_view{row.keyword} == "split"))
                continue;
            for (const std::string& argument : ARGUMENTS) {
                character& tyr = cast(purse);
                // A keyword that an earlier row hides is reached by no typed line.
                if (command_for_line(tyr, row.keyword) != &row)
                    break;
                const int64_t coins = coins_in_world();
                const int64_t objects = objects_in_world();
                const std::string line = std::string{row.keyword} + ' ' + argument;
                type(tyr, line);
                EXPECT_EQ(coins_in_world(), coins) << line << " with " << purse;
                EXPECT_EQ(objects_in_world(), objects) << line << " with " << purse;
            }
        }
    }
}

} // namespace
