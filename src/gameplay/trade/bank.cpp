/*
 * Moves gold between a character's purse and bank balance, and trades stored hero experience for
 * quest points, gold or trains. Deposit and withdrawal share one routine, driven by a constant
 * record that names the source, the destination and the messages. The exchange works the same way
 * from a table of goods, but needs a changer in the room instead of a bank. Checks come before any
 * change, so a refused request leaves the sums as they were.
 */
#include "gameplay/trade/bank.hpp"

#include "core/core.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/objects/handling.hpp"
#include "mechanics/specials/specials.hpp"

namespace {

constexpr int EXCHANGE_QP_RATE = 125; // experience for one quest point
constexpr int EXCHANGE_GOLD_RATE = 8; // gold for one point of experience

struct exchange_good {
    std::string_view name;
    // Names the member of character that receives the gain, so a new good stored in an int needs
    // just a new row.
    int character::*store;
    int gain; // for each `price` of experience
    int price;
    format_for<int, int> receipt;
};

constexpr exchange_good EXCHANGE_GOODS[] = {
    {"qp", &character::quest_points, 1, EXCHANGE_QP_RATE, "You traded %d exp for %d QPs"},
    {"gold", &character::gold, EXCHANGE_GOLD_RATE, 1, "You traded %d exp for %d gold"},
    {"trains", &character::practice, 3, 2500, "You traded %d exp for %d trains"},
};

// What differs between a deposit and a withdrawal.
struct bank_transfer {
    // Pointers to members choose the sums at run time: a deposit lowers gold and raises balance,
    // and a withdrawal does the reverse.
    int character::*from;
    int character::*to;
    bool open_to_immortals;
    std::string_view question;
    std::string_view not_covered;
    // Takes the amount moved and then the bank balance, whichever way the gold went.
    format_for<int, int> receipt;
    act_template to_room;
};

constexpr bank_transfer DEPOSIT{
    .from = &character::gold,
    .to = &character::balance,
    .open_to_immortals = false,
    .question = "Deposit how much?\n\r",
    .not_covered = "You don't have that much gold!\n\r",
    .receipt = "{WYou deposit {Y%d gold{W, bringing your ammount to {Y%ld{x",
    .to_room = "$n deposits some gold.",
};

constexpr bank_transfer WITHDRAWAL{
    .from = &character::balance,
    .to = &character::gold,
    .open_to_immortals = true,
    .question = "Withdraw how much?\n\r",
    .not_covered = "Your account does not have that much gold in it!\n\r",
    .receipt = "{WYou withdraw {Y%d gold{W, bringing your ammount to {Y%ld{x",
    .to_room = "$n withdraws some gold.",
};

void transfer_gold(character& ch, std::string_view argument, const bank_transfer& transfer)
{
    const std::string word = first_word(argument);
    if (is_npc(ch))
        return text_to_char("Mobs don't have bank accounts!\n\r", ch);
    if (word.empty())
        return text_to_char(transfer.question, ch);
    // Immortals may withdraw but not deposit.
    if (is_immortal(ch) && !transfer.open_to_immortals)
        return text_to_char("You do not need a bank account!\n\r", ch);
    if (!ch.in_room->room_flags.has(ROOM_BANK))
        return text_to_char("You are not in a bank.\n\r", ch);
    // A negative amount would pass the cover check below and move gold the wrong way, so a leading
    // minus sign is refused here.
    if (!is_integer_text(word) || word.starts_with('-'))
        return text_to_char(transfer.question, ch);

    const int amount = to_number(word);
    if (ch.*transfer.from < amount)
        return text_to_char(transfer.not_covered, ch);
    // Asked before either sum changes, so gold is not taken from one side and then refused by the
    // other.
    if (!purse_takes(ch.*transfer.to, amount))
        return text_to_char("You can't do that.\n\r", ch);

    ch.*transfer.from -= amount;
    ch.*transfer.to += amount;
    format_to_char(ch, transfer.receipt, amount, ch.balance);
    act(transfer.to_room, ch, {}, {}, TO_ROOM);
}

void show_exchange_syntax(const character& ch)
{
    text_to_char("Syntax: exchange <exp ammount> <type>", ch);
    text_to_char("        Suitable types are:", ch);
    text_to_char("           qp gold pracs", ch);
}

// Expects experience of at least 1, which do_exchange checks: a negative figure would pass the
// first test and add to hero_exp.
void trade_experience(character& ch, int experience, const exchange_good& good)
{
    if (experience > ch.pcdata->hero_exp)
        return text_to_char("You do not have that much exp in your Hero's Exp Storage", ch);
    // Multiplies in 64 bits before dividing, and the division drops the remainder. 300 experience
    // buys 300 * 1 / 125 = 2 quest points, and all 300 are charged.
    const int64_t gain = int64_t{experience} * good.gain / good.price;
    // 300,000,000 experience would come to 2,400,000,000 gold, which is more than an int holds, so
    // the trade is refused.
    if (gain > INT_MAX || !purse_takes(ch.*good.store, gain))
        return text_to_char("You can't do that.\n\r", ch);

    ch.pcdata->hero_exp -= experience;
    // Quest points go through award_quest_points rather than a direct addition, and any new row
    // with the same store will too.
    if (good.store == &character::quest_points)
        award_quest_points(ch, saturate(gain));
    else
        add_saturating(ch.*good.store, gain);
    format_to_char(ch, good.receipt, experience, gain);
}

} // namespace

void do_balance(character& ch, std::string_view)
{
    if (is_npc(ch))
        return text_to_char("Mobs don't have bank accounts.\n\r", ch);
    if (is_immortal(ch))
        return text_to_char("You don't need a bank account!\n\r", ch);
    format_to_char(ch, "{WYour Current Balance: {Y%ld gold{x", ch.balance);
}

void do_deposit(character& ch, std::string_view argument)
{
    transfer_gold(ch, argument, DEPOSIT);
}

void do_withdraw(character& ch, std::string_view argument)
{
    transfer_gold(ch, argument, WITHDRAWAL);
}

void do_exchange(character& ch, std::string_view argument)
{
    // The changer is known by its special function, not by its name.
    const character* changer = ch.in_room->characters.find_if(
        [](const character& each) { return is_npc(each) && each.spec_fun == spec_exp_changer; });
    // Turning mobs away here keeps trade_experience from reading pcdata for them.
    if (!changer || is_npc(ch))
        return text_to_char("You can't do that here.\n\r", ch);
    if (changer->fighting)
        return text_to_char("Wait until the fighting stops.\n\r", ch);

    const std::string amount = peel_argument(argument);
    const std::string kind = peel_argument(argument);
    if (amount.empty() || kind.empty())
        return show_exchange_syntax(ch);
    if (!is_integer_text(amount))
        return text_to_char("Please enter a numerical ammount of exp to exchange", ch);
    if (to_number(amount) < 1)
        return text_to_char("You can only exchange positive values my friend\n\r", ch);

    // The type must equal a table name exactly; abbreviations get the syntax text.
    const auto good = std::ranges::find(EXCHANGE_GOODS, kind, &exchange_good::name);
    if (good == std::end(EXCHANGE_GOODS))
        return show_exchange_syntax(ch);
    trade_experience(ch, to_number(amount), *good);
}
