/*
 * Runs one auction at a time, held in the global variables of the header. Putting an item up takes
 * it out of the seller's inventory, and a bid takes the gold from the bidder at once, so the
 * auction itself holds both until it ends. Ticks count towards the sale and a new bid restarts the
 * count. At the end the item and the gold go to their new owners, or back to the old ones on a
 * cancellation, and only then are the globals cleared for the next offer.
 */
#include "gameplay/trade/auction.hpp"

#include "core/core.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/information/object_report.hpp"
#include "gameplay/talk/broadcasts.hpp"

namespace {

constexpr int MINIMUM_BID = 10;

// Ticks since the offer or the last bid.
enum auction_call : int { GOING_ONCE = 1, GOING_TWICE, GONE };

// Prints nothing for other item types. A value[0] outside the table, such as 4, shows as "unknown"
// instead of indexing past the end.
void show_golem_part(const object& obj, const character& reader)
{
    constexpr std::string_view PARTS[] = {"heart", "shead", "arm", "leg"}; // by golem_part
    if (obj.item_type == ITEM_GOLEM_PART)
        format_to_char(reader, "{CGolem Part is type {W%s{x.\n\r",
                       has_row(PARTS, obj.value[0]) ? PARTS[obj.value[0]] : "unknown");
}

// Designated initialisers must keep the order in which report_wording declares its fields, and the
// placeholders must keep the order in which the report supplies its values.
constexpr report_wording AUCTION_WORDING{
    .heading =
        "{CObject '{W%s{C' is type {W%s{C, extra flags {W%s{C.\n\r{CWeight is {W%d{C, value is {Y%d{C, level is {W%d{C.{x\n\r",
    .spell_level = "{CLevel {W%d{C spells of:{W",
    .charges = "{CHas {W%d {Ccharges of level {W%d{x",
    .spell = " '{x%s'{x",
    .end_of_spells = "{C.{x\n\r",
    .weapon_kind = "{CWeapon type is {W%s{x.\n\r",
    .damage_dice = "{CDamage is {W%dd%d {D({Cavg {W%d{D){x.\n\r",
    .damage_range = "{CDamage is {W%d {Cto {W%d {D({Cavg {W%d{D){x.\n\r",
    .weapon_flags = "{CWeapons flags: {W%s{x\n\r",
    .armor = "{CArmor class is {W%d {Cpierce, {W%d {Cbash, {W%d {Cslash, and {W%d{C magic{x.\n\r",
    .capacity = "{CCapacity: {W%d#  {CMaximum weight: {W%d#  {Cflags: {W%s{x\n\r",
    .weight_multiplier = "{CWeight multiplier: {W%d%%{C\n\r",
    .liquid = "{CIt holds {W%s{C-colored {w%s.{x\n\r",
    .show_other_type = show_golem_part,
    .prototype_affect = "{CAffects {W%s {Cby {W%d.{x\n\r",
    .lasting_affect = "{CAffects {W%s {Cby {W%d{x.{x\n\r",
    .passing_affect = "{CAffects {W%s {Cby {W%d{x{C, {W%d {Chours.{x\n\r",
    .prototype_bits = {.affect = "{CAdds {W%s {Caffect{c.\n",
                       .object_flag = "{CAdds {W%s {Cobject flag{x.\n",
                       .immunity = "{CAdds immunity to {W%s{x.\n",
                       .resistance = "{CAdds resistance to {W%s{x.\n\r",
                       .vulnerability = "{CAdds vulnerability to {W%s{x.\n\r"},
    .own_bits = {.affect = "{CAdds {W%s {Caffect.{x\n",
                 .object_flag = "{CAdds {W%s {Cobject flag.{x\n",
                 .immunity = "{CAdds immunity to {W%s.{x\n",
                 .resistance = "{CAdds resistance to {W%s.{x\n\r",
                 .vulnerability = "{CAdds vulnerability to {W%s.{x\n\r"},
    .weapon_bits = "{CAdds {W%s {Cweapon flags.{x\n",
    .unknown_bits = "{RUnknown bit {W%d{R: {W%d{x\n\r",
};

void auction_info(const character& ch, const object& obj)
{
    show_object_report(obj, AUCTION_WORDING, ch);
}

// Must come last when an auction ends, because the payout steps still read these globals. It also
// gives put_up its zero bid and zero count, which put_up does not set itself.
void clear_auction()
{
    auction_item = nullptr;
    auction_seller = auction_buyer = nullptr;
    auction_bid = auction_going = auction_gold_held = 0;
}

// Leaves auction_gold_held as it was; callers go on to clear_auction, so the same gold is not paid
// twice.
void pay_held_gold(character& payee)
{
    add_saturating(payee.gold, auction_gold_held);
    format_to_char(payee, "You receive {Y%ld gold {xcoins.\n\r", auction_gold_held);
}

void return_to_seller(object& item)
{
    obj_into_char(item, *auction_seller);
    format_to_char(*auction_seller, "%s is returned to you.\n\r", item.short_descr);
}

void sell_to_buyer(object& item)
{
    // The buyer's gold was taken when the bid was placed, so nothing is charged here.
    auction_channel(format_text("{W'{c%s{W' {cSOLD to {C%s {cfor {Y%ld {cgold.{x\n\r", item.short_descr,
                                auction_buyer->name, auction_bid));
    pay_held_gold(*auction_seller);
    obj_into_char(item, *auction_buyer);
    format_to_char(*auction_buyer, "%s appears in your hands.\n\r", item.short_descr);
}

void conclude(object& item)
{
    if (auction_buyer) {
        sell_to_buyer(item);
    } else {
        auction_channel(format_text("No bids on {W'{c%s{W'{c - item removed.\n\r", item.short_descr));
        return_to_seller(item);
    }
    clear_auction();
}

// Deals with gold and saving only. A caller that wants the item returned must do so first, so that
// the seller is saved with it.
void refund_and_close()
{
    // With no bids there is no buyer and no held gold, and only the seller is saved.
    if (character* buyer = auction_buyer) {
        pay_held_gold(*buyer);
        save_char_obj(*buyer);
    }
    save_char_obj(*auction_seller);
    clear_auction();
}

void place_bid(character& ch, std::string_view amount)
{
    if (!auction_item)
        return text_to_char("{WThere is nothing up for auction right now.{x\n\r", ch);
    if (auction_seller == &ch)
        return text_to_char("{WBidding on your own item is illegal!{x\n\r", ch);
    if (amount.empty())
        return text_to_char("{WYou must enter an amount to bid.\n\r{x", ch);

    const int bid = to_number(amount);
    // With no bids yet the current bid is 0, so zero and negative amounts stop here, while a first
    // bid of 5 passes and meets the minimum below.
    if (bid <= auction_bid)
        return format_to_char(ch, "{WYou must bid above the current bid of {Y%ld gold{W.{x\n\r", auction_bid);
    if (bid < MINIMUM_BID)
        return format_to_char(ch, "{WThe minimum bid is {Y%d gold{W.{x\n\r", MINIMUM_BID);
    // Counts gold in hand only. A bidder who had 100 and bid 60 has 40 left, so a raise to 70 is
    // refused.
    if (ch.gold < bid)
        return text_to_char("{WYou can't cover that bid.\n\r", ch);

    auction_channel(
        format_text("{cA bid of {Y%ld gold{c has been recieved on {W'{c%s{W'{x\n\r", bid, auction_item->short_descr));
    ch.gold -= bid;
    // Refunds the previous bidder while auction_buyer and auction_gold_held still describe the old
    // bid; the next lines overwrite them.
    if (auction_buyer)
        add_saturating(auction_buyer->gold, auction_gold_held);
    auction_buyer = ch;
    auction_bid = auction_gold_held = bid;
    auction_going = 0;
}

void put_up(character& ch, std::string_view name)
{
    if (auction_item)
        return text_to_char("There is already another item up for bid.\n\r", ch);
    object* item = get_obj_inventory(ch, name);
    if (!item)
        return text_to_char("You aren't carrying that item.\n\r", ch);
    if (item->extra_flags.has(EXTRA_NODROP))
        return text_to_char("You can't let go of that item.\n\r", ch);

    auction_item = item;
    auction_seller = ch;
    auction_channel(format_text("{W'{c%s{W'{c has been put up for auction.{x\n\r", item->short_descr));
    // From here the item is in no inventory, and auction_item is how the auction finds it again.
    obj_from_char(*item);
}

} // namespace

void auction_tick()
{
    object* item = auction_item;
    if (!item)
        return;

    // Tests the count before raising it. After an offer or bid it is 0, so the first tick is
    // silent, the second calls once, the third twice and the fourth concludes.
    switch (auction_going++) {
    case GOING_ONCE:
        return auction_channel(
            format_text("{W'{c%s{W' {c- going once for {Y%ld {cgold.{x\n\r", item->short_descr, auction_bid));
    case GOING_TWICE:
        return auction_channel(
            format_text("{W'{c%s{W' {c- going twice for {Y%ld {cgold.{x\n\r", item->short_descr, auction_bid));
    case GONE:
        return conclude(*item);
    }
}

void cancel_auction()
{
    if (object* item = auction_item) {
        // The item goes back before refund_and_close, which saves the seller and then clears
        // auction_seller.
        return_to_seller(*item);
        refund_and_close();
    }
}

// Either party leaving ends the whole auction. Earlier bidders don't count, as they were refunded
// when outbid.
void cancel_auction_involving(character& ch)
{
    if (auction_seller == &ch || auction_buyer == &ch)
        cancel_auction();
}

// The item is not handed back, or the seller would be saved with it.
void cancel_auction_involving(object& obj)
{
    if (auction_item == &obj)
        refund_and_close();
}

void do_auction(character& ch, std::string_view argument)
{
    if (is_npc(ch))
        return;

    const std::string word = peel_argument(argument);
    if (word == "bid")
        return place_bid(ch, argument);
    // Any word other than "bid" and "info" is taken as the name of an item to put up.
    if (!word.empty() && word != "info")
        return put_up(ch, word);
    if (auction_item)
        return auction_info(ch, *auction_item);
    text_to_char(word.empty() ? "{WThere is nothing up for auction right now.\n\r{x"
                              : "{WThere is nothing up for auction right now.{x\n\r",
                 ch);
}
