/*
 * Handles trade with shopkeepers: buying, selling, listing and valuing. Each command looks for a
 * keeper in the room, and pet shops are handed on before that. Prices all come from shop_price, in
 * silver, where 0 means no deal. Stock is seen as lines of identical neighbours in the keeper's
 * inventory, so obj_to_keeper must put new goods beside their twins. Refusals are settled before
 * pay moves any coins, and haggling changes the price only after the customer has passed them.
 */
#include "gameplay/trade/shops.hpp"

#include "core/core.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/talk/speech.hpp"
#include "gameplay/trade/pet_shops.hpp"
#include "mechanics/progression/improvement.hpp"

#include <optional>

namespace {

// Checked before a price is multiplied by the quantity; 99 times PRICE_LIMIT still fits in 64
// bits.
constexpr int MAX_QUANTITY = 99;
constexpr int HAGGLE_MULTIPLIER = 4;
// Far beyond any purse, and small enough to multiply by a quantity or a percentage.
constexpr int64_t PRICE_LIMIT = 1'000'000'000'000'000;

// Seen from the customer.
enum class deal { buying, selling };

// Null, with the reason told, when nobody here will trade with the character now.
character* find_keeper(character& ch)
{
    // The first shopkeeper in the room is the only one considered, even if it is closed and
    // another is not.
    character* keeper =
        ch.in_room->characters.find_if([](const character& each) { return is_npc(each) && each.mob_index->shop; });
    if (!keeper)
        text_to_char("You can't do that here.\n\r", ch);
    else if (game_time.hour < keeper->mob_index->shop->opening_hour)
        do_say(*keeper, "Sorry, I am closed. Come back later.");
    else if (game_time.hour > keeper->mob_index->shop->closing_hour)
        do_say(*keeper, "Sorry, I am closed. Come back tomorrow.");
    else if (!sees_char(*keeper, ch))
        do_say(*keeper, "I don't trade with folks I can't see.");
    else
        return keeper;
    return nullptr;
}

// Makes the keeper the target of the customer's reply before the message goes out.
void keeper_tells(character& keeper, character& ch, act_template message, object* obj = nullptr)
{
    ch.reply = keeper;
    act(message, keeper, obj, ch, TO_VICT);
}

// The short description counts as well as the index, so an object that has been given another one
// forms a line of its own.
bool are_identical(const object& a, const object& b)
{
    return a.obj_index == b.obj_index && same_text(a.short_descr, b.short_descr);
}

// A keeper sells copies of such an object and keeps the original, so it never runs out.
bool is_unlimited(const object& obj)
{
    return obj.extra_flags.has(EXTRA_INVENTORY);
}

// Every such object that the keeper has already lowers it.
int64_t keepers_offer(const character& keeper, const object& obj)
{
    const shop& trade = *keeper.mob_index->shop;
    // A type that the keeper does not trade in gives 0, which callers read as no deal.
    if (std::ranges::count(trade.trade_type, obj.item_type) == 0)
        return 0;

    // Cost 1000 at a markdown of 50 gives 500. Two identical limited objects in stock bring it to
    // 375 and then 281, while a single unlimited one halves it to 250.
    int64_t price = int64_t{obj.cost} * trade.markdown / 100;
    if (!obj.extra_flags.has(EXTRA_SELLEXTRACT))
        for (const object& stocked : keeper.carrying)
            if (are_identical(stocked, obj))
                price = is_unlimited(stocked) ? price / 2 : price * 3 / 4;
    return price;
}

// In silver; 0 when there is no deal.
int64_t shop_price(const character& keeper, const object& obj, deal kind)
{
    // The wider type is needed because the scaling below multiplies by a value of the object
    // before it divides. The result is brought back into range at the end, and a negative price
    // becomes 0.
    __int128 price =
        kind == deal::buying ? int64_t{obj.cost} * keeper.mob_index->shop->markup / 100 : keepers_offer(keeper, obj);
    // Wands and staves are scaled by value[2] over value[1]: a price of 200 with 4 over 10 becomes
    // 80. A zero value[1] must not be divided by, so it gives a quarter instead, here 50.
    if (obj.item_type == ITEM_WAND || obj.item_type == ITEM_STAFF)
        price = obj.value[1] == 0 ? price / 4 : price * obj.value[2] / obj.value[1];
    return static_cast<int64_t>(std::clamp<__int128>(price, 0, PRICE_LIMIT));
}

// Identical objects that lie side by side in the keeper's inventory. What the keeper wears is never part of one.
using stock_line = std::vector<object*>;

// The lines whose first object is wanted.
std::vector<stock_line> stock_lines(const character& keeper, auto&& wanted)
{
    std::vector<stock_line> lines;
    bool in_line = false;
    for (object& obj : keeper.carrying) {
        // Worn objects are passed over without ending the line, so equal wares on either side of
        // one still join.
        if (is_worn(obj))
            continue;
        // Later members are not tested with wanted; the first one speaks for the whole line.
        // Sword, sword, shield, sword gives three lines, of 2, 1 and 1, if all are wanted.
        if (in_line && are_identical(obj, *lines.back().front())) {
            lines.back().push_back(&obj);
            continue;
        }
        // After an unwanted object in_line is false, so the next object is tested by itself and
        // not compared with an older line.
        in_line = wanted(obj);
        if (in_line)
            lines.push_back({&obj});
    }
    return lines;
}

// Empty when there is no such line.
stock_line get_obj_keeper(const character& ch, const character& keeper, std::string_view text)
{
    const counted_name asked = split_ordinal_name(text);
    const std::vector<stock_line> lines = stock_lines(keeper, [&](const object& obj) {
        return sees_obj(keeper, obj) && sees_obj(ch, obj) && name_match(asked.name, obj.name);
    });
    // The ordinal counts lines and not single objects: 2 means the second matching line, however
    // many objects the first one holds. An ordinal outside the range gives an empty line.
    return is_between(asked.count, 1, std::ssize(lines)) ? lines[asked.count - 1] : stock_line{};
}

// Takes the object from wherever it is. It may be destroyed here, so callers must not use it
// afterwards.
void obj_to_keeper(object& obj, character& keeper)
{
    obj_from_anywhere(obj);
    // Searched after the object has been taken from its old place, so it cannot be found as its
    // own twin.
    object* twin = keeper.carrying.find_if([&](const object& stocked) { return are_identical(stocked, obj); });
    if (twin && is_unlimited(*twin))
        return extract_obj(obj);

    obj_into_char(obj, keeper);
    // Taking over the twin's cost and place keeps the line whole. stock_lines joins only
    // neighbours, and a purchase charges the first object's price for all of them.
    if (twin) {
        obj.cost = twin->cost;
        keeper.carrying.remove(obj);
        keeper.carrying.insert_before(keeper.carrying.after(*twin), obj);
    }
}

// By how much the character talks the price its way; empty when it does not.
std::optional<int64_t> haggle_over(const character& ch, const object& obj)
{
    const int roll = random_percent();
    // Empty differs from an amount of 0: a successful roll on a very cheap object still counts as
    // haggling and trains the skill.
    if (obj.extra_flags.has(EXTRA_SELLEXTRACT) || roll >= get_skill(ch, sn_haggle))
        return std::nullopt;
    // Reckoned from the object's cost and not from the shop's price: cost 1000 with a roll of 30
    // gives 500 * 30 / 100 = 150. The buyer takes this off and the seller adds it.
    return int64_t{obj.cost} / 2 * roll / 100;
}

// True, with the reason told, when the character cannot buy that many of the line.
bool refuse_purchase(character& ch, character& keeper, const stock_line& line, int quantity)
{
    object* obj = line.empty() ? nullptr : line.front();
    // An empty line gets price 0 and so stops at the second test. The tests after that may use the
    // object without asking for null.
    const int64_t price = obj ? shop_price(keeper, *obj, deal::buying) : 0;
    // Must come first among the tests, as the later ones multiply by the quantity.
    if (!is_between(quantity, 1, MAX_QUANTITY))
        act("$n tells you 'Get real!", keeper, {}, ch, TO_VICT);
    else if (price <= 0)
        keeper_tells(keeper, ch, "$n tells you 'I don't sell that -- try 'list''.");
    else if (!is_unlimited(*obj) && std::ssize(line) < quantity)
        keeper_tells(keeper, ch, "$n tells you 'I don't have that many in stock.");
    else if (wealth_of(ch) < price * quantity)
        keeper_tells(keeper, ch,
                     quantity > 1 ? act_template{"$n tells you 'You can't afford to buy that many."}
                                  : act_template{"$n tells you 'You can't afford to buy $p'."},
                     obj);
    else if (ch.level < obj->level)
        keeper_tells(keeper, ch, "$n tells you 'You can't use $p yet'.", obj);
    else if (!has_hands_for(ch, *obj, quantity))
        text_to_char("You can't carry that many items.\n\r", ch);
    else if (ch.carry_weight + int64_t{obj_carry_weight(*obj)} * quantity > carry_weight_max(ch))
        text_to_char("You can't carry that much weight.\n\r", ch);
    else
        return false;
    return true;
}

// Hands over one piece. A limited object itself changes hands, while an unlimited one stays and a
// copy of the same level is made.
void deliver(character& ch, object& stocked, int64_t price)
{
    object& bought = is_unlimited(stocked) ? *create_object(stocked.obj_index, stocked.level) : stocked;
    obj_from_anywhere(bought);
    // A timer survives the sale only if EXTRA_HADTIMER marks it; any other is stopped. The mark is
    // then removed.
    if (bought.timer > 0 && !bought.extra_flags.has(EXTRA_HADTIMER))
        bought.timer = 0;
    bought.extra_flags.clear(EXTRA_HADTIMER);
    // The cost sinks to the price paid but never rises. An object of cost 500 bought for 400 is
    // worth 400 from now on, and bought for 600 it stays at 500.
    bought.cost = std::min(bought.cost, saturate(price));
    obj_into_char(bought, ch);
}

// Expects that refuse_purchase has let this line and quantity through, so the line is not empty
// and the full price can be paid.
void purchase(character& ch, character& keeper, const stock_line& line, int quantity)
{
    object& obj = *line.front();
    // One roll serves the whole purchase, and its discount applies to each piece: 1200 less 150 is
    // 1050, so three cost 3150.
    const std::optional<int64_t> discount = haggle_over(ch, obj);
    const int64_t price = std::max<int64_t>(0, shop_price(keeper, obj, deal::buying) - discount.value_or(0));
    pay(ch, keeper, price * quantity);
    // The line holds its own pointers, so moving objects out of the keeper's inventory does not
    // disturb the loop.
    for (int each = 0; each < quantity; ++each)
        deliver(ch, is_unlimited(obj) ? obj : *line[each], price);

    if (discount) {
        act("You haggle with $N.", ch, {}, keeper, TO_ACTOR);
        improve_skill(ch, sn_haggle, true, HAGGLE_MULTIPLIER);
    }
    if (quantity == 1)
        act_for_all("$n buys $p.", act_format("You buy $p for %d silver.", price), ch, obj);
    else
        act_for_all(act_format("$n buys $p[%d].", quantity),
                    act_format("You buy $p[%d] for %d silver.", quantity, price * quantity), ch, obj);
}

// Expects a positive price within the keeper's wealth. The purse check comes before any change, so
// a refusal there leaves coins and object where they were.
void sell(character& ch, character& keeper, object& obj, int64_t price)
{
    const std::optional<int64_t> surcharge = haggle_over(ch, obj);
    // The raised price has three caps. An offer of 500 plus 150 is 650; with a selling price of
    // 1200 the second cap is 1140, and a keeper owning 600 pays 600. The keeper can therefore
    // always pay, and does not give more than its own selling price.
    if (surcharge)
        price = std::max<int64_t>(
            0, std::min({price + *surcharge, shop_price(keeper, obj, deal::buying) * 95 / 100, wealth_of(keeper)}));
    // The keeper's coins would be lost on a purse that cannot hold them, and the object with them.
    if (!purse_takes(ch.gold, price / SILVER_PER_GOLD) || !purse_takes(ch.silver, price % SILVER_PER_GOLD))
        return text_to_char("You can't do that.\n\r", ch);
    pay(keeper, ch, price);
    obj_from_char(obj);

    // Set up before the first message, because the seller may be gone after it; the skill is
    // trained only if it is not.
    const life_watch life{ch};
    act("$n sells $p.", ch, obj, {}, TO_ROOM);
    if (surcharge && !life.ended()) {
        text_to_char("You haggle with the shopkeeper.\n\r", ch);
        improve_skill(ch, sn_haggle, true, HAGGLE_MULTIPLIER);
    }
    act(act_format("You sell $p for %d silver and %d gold piece%s.", price % SILVER_PER_GOLD, price / SILVER_PER_GOLD,
                   price == 1 ? "" : "s"),
        ch, obj, {}, TO_ACTOR);

    // Valid flags are asked again after the messages. Trash and EXTRA_SELLEXTRACT goods are not
    // stocked, nor is anything when the keeper is gone.
    if (!obj.valid || !keeper.valid || obj.item_type == ITEM_TRASH || obj.extra_flags.has(EXTRA_SELLEXTRACT))
        return extract_obj(obj);
    // Must come before obj_to_keeper, which destroys the object when the keeper has an unlimited
    // twin.
    start_shelf_life(obj, 50, 100);
    obj_to_keeper(obj, keeper);
}

// Null, with the keeper's answer given, when the character carries no such thing.
object* wares_named(character& ch, character& keeper, std::string_view name)
{
    object* obj = get_obj_inventory(ch, name);
    if (!obj)
        keeper_tells(keeper, ch, "$n tells you 'You don't have that item'.");
    return obj;
}

} // namespace

// The amount is paid out in gold with the remainder in silver. Coins beyond what the payee's purse
// can hold are dropped by the saturating add, which is why sell asks purse_takes beforehand.
void pay(character& payer, character& payee, int64_t silver)
{
    deduct_costs(payer, silver);
    add_saturating(payee.gold, silver / SILVER_PER_GOLD);
    add_saturating(payee.silver, silver % SILVER_PER_GOLD);
}

void do_buy(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Buy what?\n\r", ch);
    // A pet shop is served without a keeper, so this must come before find_keeper.
    if (ch.in_room->room_flags.has(ROOM_PET_SHOP))
        return buy_pet(ch, argument);
    character* keeper = find_keeper(ch);
    if (!keeper)
        return;

    const auto [quantity, name] = split_quantity_name(argument);
    const stock_line line = get_obj_keeper(ch, *keeper, name);
    if (!refuse_purchase(ch, *keeper, line, quantity))
        purchase(ch, *keeper, line, quantity);
}

void do_list(character& ch, std::string_view argument)
{
    if (ch.in_room->room_flags.has(ROOM_PET_SHOP))
        return list_pets(ch);
    const character* keeper = find_keeper(ch);
    if (!keeper)
        return;

    const std::string filter = first_word(argument);
    // Wares priced 0 are left out, as buying them would be refused. An empty filter lets all names
    // through.
    const std::vector<stock_line> lines = stock_lines(*keeper, [&](const object& obj) {
        return sees_obj(ch, obj) && shop_price(*keeper, obj, deal::buying) > 0 &&
               (filter.empty() || name_match(filter, obj.name));
    });
    if (lines.empty())
        return text_to_char("You can't buy anything here.\n\r", ch);

    text_to_char("{D[{GLvl\t{YPrice\t{BQty{D] {WItem{x\n\r", ch);
    for (const stock_line& line : lines) {
        const object& obj = *line.front();
        const int64_t price = shop_price(*keeper, obj, deal::buying);
        // Unlimited wares show dashes, since the length of their line says nothing about how many
        // can be bought.
        if (is_unlimited(obj))
            format_to_char(ch, "{D[{G%3d {Y%5d {B-- {D] {W%s{x\n\r", obj.level, price, obj.short_descr);
        else
            format_to_char(ch, "{D[{G%2d {Y%5d {B%2d {D] {W%s{x\n\r", obj.level, price, line.size(), obj.short_descr);
    }
}

void do_sell(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Sell what?\n\r", ch);
    character* keeper = find_keeper(ch);
    // With a null keeper the reason has already been told, so the command can end quietly below.
    object* obj = keeper ? wares_named(ch, *keeper, name) : nullptr;
    if (!obj)
        return;
    if (!may_drop_obj(ch, *obj))
        return text_to_char("You can't let go of it.\n\r", ch);
    if (!sees_obj(*keeper, *obj))
        return act("$n doesn't see what you are offering.", *keeper, {}, ch, TO_VICT);

    const int64_t price = shop_price(*keeper, *obj, deal::selling);
    if (price <= 0)
        return act("$n looks uninterested in $p.", *keeper, obj, ch, TO_VICT);
    // Tested against the offer before haggling; sell caps the haggled price by the same wealth.
    if (wealth_of(*keeper) < price)
        return act("$n tells you 'I'm afraid I don't have enough wealth to buy $p.", *keeper, obj, ch, TO_VICT);
    sell(ch, *keeper, *obj, price);
}

// Quotes the offer that do_sell starts from. No haggling is rolled, the keeper's wealth is not
// compared, and nothing changes hands.
void do_value(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Value what?\n\r", ch);
    character* keeper = find_keeper(ch);
    object* obj = keeper ? wares_named(ch, *keeper, name) : nullptr;
    if (!obj)
        return;
    if (!sees_obj(*keeper, *obj))
        return act("$n doesn't see what you are offering.", *keeper, {}, ch, TO_VICT);
    if (!may_drop_obj(ch, *obj))
        return text_to_char("You can't let go of it.\n\r", ch);

    const int64_t price = shop_price(*keeper, *obj, deal::selling);
    if (price <= 0)
        return act("$n looks uninterested in $p.", *keeper, obj, ch, TO_VICT);
    keeper_tells(*keeper, ch,
                 act_format("$n tells you 'I'll give you %d silver and %d gold coins for $p'.", price % SILVER_PER_GOLD,
                            price / SILVER_PER_GOLD),
                 obj);
}
