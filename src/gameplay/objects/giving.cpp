/*
 * Moves objects and coins out of a character's hands, onto the floor or to somebody in the room.
 * Both commands branch on the first word: a whole number means coins, which coins_named turns into
 * a coins value, and other words name objects. Checks come before the transfer, so a refusal
 * leaves purses and inventories as they were. Messages and triggers come after it and may run
 * programs, so later steps ask a life or presence watch, or a valid flag, before going on. Coins
 * given to a money changer cause payments the other way through the same hand_over.
 */
#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/movement/arrival.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/objects/taking.hpp"
#include "mechanics/specials/specials.hpp"

#include <optional>

namespace {

// Divides a gift of gold in whole steps: 2500 gold earns 2 points, and 999 gold earns none.
constexpr int GOLD_PER_QUEST_POINT = 1000;
constexpr int CHANGER_PAYS_PERCENT = 95;

// An amount of one currency.
struct coins {
    // Wide enough that in_silver can multiply an int-sized amount without overflowing.
    int64_t amount;
    bool gold;

    // A reference, so that the same call serves to test the balance and to change it.
    int& purse_of(character& ch) const { return gold ? ch.gold : ch.silver; }
    std::string_view metal() const { return gold ? "gold" : "silver"; }
    int64_t in_silver() const { return gold ? amount * SILVER_PER_GOLD : amount; }
};

// Empty, with the character told so, unless the words are a positive number and a currency.
std::optional<coins> coins_named(const character& ch, std::string_view number, std::string_view unit)
{
    // Zero and negative numbers are refused here, so later code can count on an amount of at least
    // 1. Only the word "gold" selects gold: "50 coins" becomes 50 silver.
    const int amount = to_number(number);
    if (amount > 0 && (unit == "coins" || unit == "coin" || unit == "gold" || unit == "silver"))
        return coins{amount, unit == "gold"};
    text_to_char("Sorry, you can't do that.\n\r", ch);
    return std::nullopt;
}

struct pile {
    // Kept in 64 bits because drop_coins adds up several piles before it tests whether the sums
    // fit an int.
    int64_t gold = 0;
    int64_t silver = 0;
};

// Empty for anything but the game's own coin objects.
std::optional<pile> as_pile(const object& obj)
{
    // Single coins are known by their vnum alone. Piles keep silver in value[0] and gold in
    // value[1].
    switch (obj.obj_index->vnum) {
    case OBJ_VNUM_ONE_SILVER:
        return pile{.silver = 1};
    case OBJ_VNUM_ONE_GOLD:
        return pile{.gold = 1};
    case OBJ_VNUM_GOLD_PILE:
        return pile{.gold = obj.value[1]};
    case OBJ_VNUM_SILVER_PILE:
        return pile{.silver = obj.value[0]};
    case OBJ_VNUM_MIXED_PILE:
        return pile{.gold = obj.value[1], .silver = obj.value[0]};
    default:
        return std::nullopt;
    }
}

void drop_coins(character& ch, coins dropped)
{
    // Dropped coins merge with those on the floor into one object. Dropping 30 silver where a pile
    // of 5 gold and a single silver coin lie leaves one pile of 5 gold and 31 silver.
    if (dropped.purse_of(ch) < dropped.amount)
        return text_to_char(
            dropped.gold ? "You don't have that much gold.\n\r" : "You don't have that much silver.\n\r", ch);

    pile total = dropped.gold ? pile{.gold = dropped.amount} : pile{.silver = dropped.amount};
    for (const object& obj : ch.in_room->contents) {
        const pile lying = as_pile(obj).value_or(pile{});
        total.gold += lying.gold;
        total.silver += lying.silver;
    }
    // The sums must fit the int values of one object. The new pile is made before anything is
    // taken away, so a failure here costs neither the character nor the room a coin.
    const bool fits = is_between(total.gold, 0, INT_MAX) && is_between(total.silver, 0, INT_MAX);
    object* money = fits ? create_money(saturate(total.gold), saturate(total.silver)) : nullptr;
    if (!money)
        return text_to_char("You can't do that.\n\r", ch);

    // From here on nothing can refuse. The old coins go before the new pile is put down, as this
    // loop would otherwise find the new pile in the room and extract it too.
    add_saturating(dropped.purse_of(ch), -dropped.amount);
    for (object& obj : ch.in_room->contents)
        if (as_pile(obj))
            extract_obj(obj);
    obj_into_room(*money, *ch.in_room);
    act("$n drops some coins.", ch, {}, {}, TO_ROOM);
    text_to_char("OK.\n\r", ch);
}

void drop_object(character& ch, object& obj, bool with_triggers)
{
    // Watch and room are taken before the first message, because a program that hears it may kill
    // or move the character. The room's trigger is thus offered to the room where the drop took
    // place.
    const life_watch life{ch};
    room_index& room = *ch.in_room;
    obj_to_floor(obj);
    act_for_all("$n drops $p.", "You drop $p.", ch, obj);
    // The object's own programs hear of the drop before the room's. Dropping several objects
    // passes false and skips both.
    if (with_triggers) {
        offer_handling(obj, life, ch, obj, TRIGGER_DROP);
        offer_handling(room, life, ch, obj, TRIGGER_DROP);
    }

    // Either trigger may have extracted the object already, so it is tested again before it melts.
    if (!life.ended() && obj.valid && obj.extra_flags.has(EXTRA_MELTDROP)) {
        act_for_all("$p dissolves into smoke.", "$p dissolves into smoke.", ch, obj);
        extract_obj(obj);
    }
}

void drop_several(character& ch, const object_choice& choice)
{
    // Each drop is announced to the room, and a program may answer by ending the character's
    // presence. The loop must then stop before it touches the inventory again.
    const presence_watch presence{ch};
    bool found = false;
    for (object& obj : ch.carrying) {
        if (!offers_up(ch, obj, choice))
            continue;
        // Set before the drop, so it records that something matched. Objects that are unseen, worn
        // or impossible to let go of do not count, and the character is told there are none.
        found = true;
        drop_object(ch, obj, false);
        if (presence.ended())
            return;
    }
    if (!found)
        act(choice.everything ? act_template{"You are not carrying anything."}
                              : act_template{"You are not carrying any $T."},
            ch, {}, choice.name, TO_ACTOR);
}

void hand_over(character& giver, character& receiver, coins money)
{
    // The additions saturate rather than fail, so callers test beforehand that the giver has the
    // amount and the receiver has room for it. Both purses are settled before the first message
    // can set off a program.
    add_saturating(money.purse_of(giver), -money.amount);
    add_saturating(money.purse_of(receiver), money.amount);
    act(act_format("$n gives you %d %s.", money.amount, money.metal()), giver, {}, receiver, TO_VICT);
    act("$n gives $N some coins.", giver, {}, receiver, TO_ROOM_NOT_VICT);
    act(act_format("You give $N %d %s.", money.amount, money.metal()), giver, {}, receiver, TO_ACTOR);
}

bool changes_money_for(const character& mob, const character& customer)
{
    // The last test keeps a changer who gives coins to itself from changing its own money.
    return is_npc(mob) && mob.act.has(ACT_CHANGER) && &mob != &customer;
}

// In silver, less the changer's fee.
int64_t exchange_value(coins given)
{
    // Multiplies before dividing, and rounds down: 105 silver is worth 99, and a single silver
    // coin is worth nothing.
    return given.in_silver() * CHANGER_PAYS_PERCENT / 100;
}

coins change_for(coins given)
{
    // Change comes in the other currency. Gold turns into its full exchange value in silver, while
    // silver yields whole gold coins only, and change_money pays the remainder. If SILVER_PER_GOLD
    // is 100, 250 silver is worth 237, which makes 2 gold here and leaves 37 silver.
    return {given.gold ? exchange_value(given) : exchange_value(given) / SILVER_PER_GOLD, !given.gold};
}

// A program may have emptied the one purse or filled the other since the customer paid.
void pay_out(character& changer, character& customer, coins money)
{
    // When a test fails the payment is dropped without a message. The test for a positive amount
    // also spares the customer an announcement of zero coins.
    if (money.amount > 0 && changer.valid && customer.valid && money.purse_of(changer) >= money.amount &&
        purse_takes(money.purse_of(customer), money.amount))
        hand_over(changer, customer, money);
}

void change_money(character& changer, character& customer, coins given)
{
    // A changer who is short is credited with the whole change, so it does not run out of money to
    // pay with.
    const coins change = change_for(given);
    if (change.purse_of(changer) < change.amount)
        add_saturating(change.purse_of(changer), change.amount);
    // A changer that cannot see the customer pays nothing back.
    if (!sees_char(changer, customer))
        return;

    // Lets the customer's next reply reach the changer.
    customer.reply = changer;
    // Silver worth less than one gold coin is handed back in full, without the fee. With 100
    // silver to the gold, 105 silver is worth 99, which buys no gold, so all 105 return.
    if (change.amount < 1) {
        act("$n tells you 'I'm sorry, you did not give me enough to change.'", changer, {}, customer, TO_VICT);
        return pay_out(changer, customer, given);
    }
    pay_out(changer, customer, change);
    // The silver left over from whole gold coins. It is zero when gold was given, and pay_out then
    // skips it.
    pay_out(changer, customer, {.amount = exchange_value(given) - change.in_silver(), .gold = false});
    act("$n tells you 'Thank you, come again.'", changer, {}, customer, TO_VICT);
}

bool would_overfill_a_purse(character& ch, character& receiver, coins money)
{
    // Giving to oneself leaves the purse unchanged, so only another receiver needs room.
    if (&receiver != &ch && !purse_takes(money.purse_of(receiver), money.amount))
        return true;
    // The change goes into the purse that the gift does not come from, so its balance before the
    // gift is the right one to test. The leftover silver needs no test, being less than the silver
    // just paid.
    const coins change = change_for(money);
    return changes_money_for(receiver, ch) && !purse_takes(change.purse_of(ch), change.amount);
}

void give_coins(character& ch, coins money, std::string_view name)
{
    if (name.empty())
        return text_to_char("Give what to whom?\n\r", ch);
    character* receiver = get_char_room(ch, name);
    if (!receiver)
        return text_to_char("They aren't here.\n\r", ch);
    if (money.purse_of(ch) < money.amount)
        return text_to_char("You haven't got that much.\n\r", ch);
    if (would_overfill_a_purse(ch, *receiver, money))
        return text_to_char("You can't do that.\n\r", ch);

    // Both watches must exist before hand_over, whose messages can already run programs. The
    // lambda is asked again before each later step, since every step may end either life.
    const life_watch giver_life{ch};
    const life_watch receiver_life{*receiver};
    const auto both_live = [&] { return !giver_life.ended() && !receiver_life.ended(); };

    hand_over(ch, *receiver, money);
    // Points are for gold only and rounded down, and the message appears even when they come to 0.
    if (both_live() && money.gold && receiver->spec_fun == spec_questmaster) {
        const int points = saturate(money.amount / GOLD_PER_QUEST_POINT);
        format_to_char(ch, "%s gives you %d QPs for your donation", receiver->short_descr, points);
        award_quest_points(ch, points);
    }
    // Programs are told the gift in silver whichever currency was given, so their thresholds
    // compare like with like.
    if (both_live() && has_trigger(*receiver, TRIGGER_BRIBE))
        bribe_trigger(*receiver, ch, money.in_silver());
    // Changing comes last, and only if the bribe program has left both in the same room.
    if (both_live() && changes_money_for(*receiver, ch) && receiver->in_room == ch.in_room)
        change_money(*receiver, ch, money);
}

void hand_over(character& giver, character& receiver, object& obj)
{
    const life_watch life{giver};
    // Kept from before the transfer, since a program may move the giver before the room's trigger
    // is offered.
    room_index& room = *giver.in_room;
    obj_from_char(obj);
    obj_into_char(obj, receiver);
    {
        // A mobile learns of a gift through its give trigger alone.
        const act_trigger_pause no_triggers;
        act("$n gives $p to $N.", giver, obj, receiver, TO_ROOM_NOT_VICT);
        act("$n gives you $p.", giver, obj, receiver, TO_VICT);
        act("You give $p to $N.", giver, obj, receiver, TO_ACTOR);
    }
    // The pause has ended with the block above, so triggers work again. Object, room and receiver
    // are asked in that order, and offer_handling tests before each that the giver and the object
    // still exist.
    offer_handling(obj, life, giver, obj, TRIGGER_GIVE);
    offer_handling(room, life, giver, obj, TRIGGER_GIVE);
    offer_handling(receiver, life, giver, obj, TRIGGER_GIVE);
}

void give_object(character& ch, std::string_view object_name, std::string_view receiver_name)
{
    // Only unworn objects can be given. The second search merely picks the better message for one
    // that is worn.
    object* obj = get_obj_inventory(ch, object_name);
    if (!obj)
        return text_to_char(get_obj_equipped(ch, object_name, true) ? "You must remove it first.\n\r"
                                                                    : "You do not have that item.\n\r",
                            ch);
    character* receiver = get_char_room(ch, receiver_name);
    if (!receiver)
        return text_to_char("They aren't here.\n\r", ch);
    // Shopkeepers take no gifts. is_npc is tested first, so mob_index is read only for a mobile.
    if (is_npc(*receiver) && receiver->mob_index->shop) {
        ch.reply = receiver;
        return act("$N tells you 'Sorry, you'll have to sell that.'", ch, {}, receiver, TO_ACTOR);
    }
    if (!may_drop_obj(ch, *obj))
        return text_to_char("You can't let go of it.\n\r", ch);
    // Hands, strength and sight are the receiver's, and are tested while the giver still has the
    // object.
    if (!has_hands_for(*receiver, *obj))
        return act("$N has $S hands full.", ch, {}, receiver, TO_ACTOR);
    if (!has_strength_for(*receiver, *obj))
        return act("$N can't carry that much weight.", ch, {}, receiver, TO_ACTOR);
    if (!sees_obj(*receiver, *obj))
        return act("$N can't see it.", ch, {}, receiver, TO_ACTOR);
    hand_over(ch, *receiver, *obj);
}

} // namespace

void do_drop(character& ch, std::string_view argument)
{
    // Asks early for memory that the search and the transfer will read. It changes nothing.
    read_ahead_handler(ch);
    const std::string word = peel_argument(argument);
    if (word.empty())
        return text_to_char("Drop what?\n\r", ch);
    // A whole number commits the command to coins: if the currency is wrong it ends with that
    // message and does not look for an object.
    if (is_integer_text(word)) {
        if (const auto money = coins_named(ch, word, first_word(argument)))
            drop_coins(ch, *money);
        return;
    }
    // Takes "all" and "all.<name>". A plain word falls through to the single object, the only path
    // that offers drop triggers.
    if (const object_choice choice{word}; choice.several)
        return drop_several(ch, choice);

    object* obj = get_obj_inventory(ch, word);
    if (!obj)
        return text_to_char("You do not have that item.\n\r", ch);
    if (!may_drop_obj(ch, *obj))
        return text_to_char("You can't let go of it.\n\r", ch);
    drop_object(ch, *obj, true);
}

void do_give(character& ch, std::string_view argument)
{
    // Two words are peeled before the branch. In "give 50 gold bob" they are the number and the
    // currency, and the name is still in argument; in "give sword bob" they are the whole command.
    const std::string first = peel_argument(argument);
    const std::string second = peel_argument(argument);
    if (first.empty() || second.empty())
        return text_to_char("Give what to whom?\n\r", ch);

    if (!is_integer_text(first))
        give_object(ch, first, second);
    else if (const auto money = coins_named(ch, first, second))
        give_coins(ch, *money, first_word(argument));
}
