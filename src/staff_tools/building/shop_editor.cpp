/*
 * Carries out the mobile editor's "shop" sub-command on the prototype being edited. medit_shop
 * peels off the first word and gives the rest to a helper, whose answer from refuse, confirm or
 * set_value becomes the answer of the command. Where a command takes arguments, their form is
 * checked before the shop is looked for. Assigning and removing keep mob.shop and shop_list in
 * step, so that a shop is either in both or in neither.
 */
#include "staff_tools/building/shop_editor.hpp"

#include "core/core.hpp"
#include "staff_tools/building/editor_fields.hpp"

namespace {

constexpr std::string_view NO_SHOP = "MEdit:  Debes crear un shop primero (shop assign).\n\r";

// Pointers to members let hours and profit share this code. "shop hours 9 18" peels off 9 for
// opening_hour and leaves 18 for closing_hour. Both numbers are checked before either is stored,
// so a refused command changes nothing.
bool set_two_numbers(const character& ch, std::string_view argument, shop* trade, int shop::*first_field,
                     int shop::*second_field, const field_replies& replies)
{
    const std::string first = peel_argument(argument);
    if (!is_integer_text(first) || !is_integer_text(argument))
        return refuse(replies.syntax, ch);
    if (!trade)
        return refuse(NO_SHOP, ch);

    trade->*first_field = to_narrow_number(first);
    trade->*second_field = to_narrow_number(argument);
    return confirm(replies.done, ch);
}

bool set_trade_type(const character& ch, std::string_view argument, shop* trade)
{
    const std::string slot_word = peel_argument(argument);
    if (!is_integer_text(slot_word) || argument.empty())
        return refuse("Syntax:  shop type [#x0-4] [item type]\n\r", ch);
    // The slot indexes trade_type below, so it must lie from 0 to TRADE_TYPE_COUNT - 1 before it
    // is used.
    const int slot = to_number(slot_word);
    if (!is_between(slot, 0, TRADE_TYPE_COUNT - 1))
        return refuse(format_text("MEdit:  May sell %d items max.\n\r", TRADE_TYPE_COUNT), ch);
    if (!trade)
        return refuse(NO_SHOP, ch);

    return set_value(ch, argument, trade->trade_type[slot], item_type_names,
                     {"Shop type set.\n\r", "MEdit:  That type of item is not known.\n\r"});
}

// A mobile has at most one shop, so a second assign is refused. The keeper is stored as a vnum,
// while the mobile holds a pointer to the same record that is put in shop_list.
bool assign_shop(const character& ch, mob_index& mob)
{
    if (mob.shop)
        return refuse("Mob already has a shop assigned to it.\n\r", ch);
    mob.shop = &alloc_shop();
    mob.shop->keeper = mob.vnum;
    shop_list.push_back(*mob.shop);
    return confirm("New shop assigned to mobile.\n\r", ch);
}

bool remove_shop(const character& ch, mob_index& mob)
{
    // The mobile lets go of its pointer before the record is recycled, so it never points at a
    // shop that may be handed out again. The record must also leave shop_list first.
    shop* trade = std::exchange(mob.shop, nullptr);
    if (!trade)
        return refuse(NO_SHOP, ch);
    shop_list.remove(*trade);
    recycle_shop(*trade);
    return confirm("Mobile is no longer a shopkeeper.\n\r", ch);
}

} // namespace

bool medit_shop(character& ch, std::string_view argument)
{
    mob_index& mob = edited<mob_index>(ch);
    const std::string word = peel_argument(argument);

    // Hours, profit and type must be typed in full; assign and remove may be shortened. Each
    // helper receives mob.shop as it is, null included, and refuses a missing shop itself.
    if (word == "hours")
        return set_two_numbers(ch, argument, mob.shop, &shop::opening_hour, &shop::closing_hour,
                               {"Shop hours set.\n\r", "Syntax:  shop hours [#xopening] [#xclosing]\n\r"});
    if (word == "profit")
        return set_two_numbers(ch, argument, mob.shop, &shop::markup, &shop::markdown,
                               {"Shop profit set.\n\r", "Syntax:  shop profit [#xbuying%] [#xselling%]\n\r"});
    if (word == "type")
        return set_trade_type(ch, argument, mob.shop);
    if (abbreviates(word, "assign"))
        return assign_shop(ch, mob);
    if (abbreviates(word, "remove"))
        return remove_shop(ch, mob);

    return refuse("Syntax:  shop hours [#xopening] [#xclosing]\n\r"
                  "         shop profit [#xbuying%] [#xselling%]\n\r"
                  "         shop type [#x0-4] [item type]\n\r"
                  "         shop assign\n\r"
                  "         shop remove\n\r",
                  ch);
}

void show_shop(const character& ch, const shop& trade)
{
    format_to_char(ch,
                   "{YShop data for {D[{W%5d{D]:\n\r{x"
                   "  {YMarkup for purchaser: {W%d%%\n\r{x"
                   "  {YMarkdown for seller:  {W%d%%\n\r{x",
                   trade.keeper, trade.markup, trade.markdown);
    format_to_char(ch, "  {YHours: {W%d to %d.\n\r{x", trade.opening_hour, trade.closing_hour);

    if (trade.trade_type[0] != 0) {
        text_to_char("  {GNumber {YTrades Type\n\r", ch);
        text_to_char("  {G------ {Y-----------\n\r", ch);
    }
    // A zero marks an unused slot and is skipped. The number printed is the one that "shop type"
    // takes, so with slots 0 and 2 filled the rows read 0 and 2.
    for (int slot = 0; slot < TRADE_TYPE_COUNT; ++slot)
        if (trade.trade_type[slot] != 0)
            format_to_char(ch, "  {D[{G%4d{D] {Y{W%s\n\r{x", slot,
                           flag_bits_to_names(item_type_names, trade.trade_type[slot]));
}
