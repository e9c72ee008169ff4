// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "gameplay/trade/auction.hpp"
#include "gameplay/trade/bank.hpp"
#include "gameplay/trade/healers.hpp"
#include "gameplay/trade/lockers.hpp"
#include "gameplay/trade/restringing.hpp"
#include "gameplay/trade/shops.hpp"
#include "gameplay/trade/smithing.hpp"

// A weak definition lets the program link while no strong one exists, and the linker takes a
// strong one in its place without a duplicate symbol error. The parameter types have to match
// exactly, since C++ links by name and parameters: a definition with other parameters is a
// separate function and leaves this one in place.
[[gnu::weak]] void do_buy(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_list(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_sell(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_value(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_locker(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_restring(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The three smithing commands have the signatures that smithing.hpp declares, so a caller compiled
// against that header links to either kind of definition.
[[gnu::weak]] void do_refine(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_smelt(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_smith(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_heal(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// The auction hooks do nothing at all, unlike the commands, which answer the character who typed
// them. Callers can run them unconditionally.
[[gnu::weak]] void auction_tick() {}
[[gnu::weak]] void cancel_auction() {}
// The two overloads are separate symbols, so a strong definition for characters does not replace
// the one for objects.
[[gnu::weak]] void cancel_auction_involving(character& ch) {}
[[gnu::weak]] void cancel_auction_involving(object& obj) {}
[[gnu::weak]] void do_auction(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_balance(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_deposit(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_exchange(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_withdraw(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
