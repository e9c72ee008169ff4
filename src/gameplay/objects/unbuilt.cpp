// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "gameplay/objects/food_and_drink.hpp"
#include "gameplay/objects/key_rings.hpp"
#include "gameplay/objects/magic_items.hpp"
#include "gameplay/objects/offerings.hpp"
#include "gameplay/objects/stealing.hpp"
#include "gameplay/objects/taking.hpp"
#include "gameplay/objects/weapon_handling.hpp"
#include "gameplay/objects/wearing.hpp"

// A weak definition gives way at link time to an ordinary one with the same signature and serves
// when there is none. The parameter types have to match the header exactly: a changed type would
// make this a separate overload, and the declared function would lose its fallback. This body
// leaves the object where it is and tells the character nothing.
[[gnu::weak]] void pick_up_object(character& ch, object& obj, object* container) {}
[[gnu::weak]] bool may_loot_corpse(const character& ch, const object& corpse)
{
    // The empty braces yield false, so while this definition serves, looting is refused for every
    // character and corpse.
    return {};
}
[[gnu::weak]] void do_drop(character& ch, std::string_view argument)
{
    // A command answers with a line, so that the player sees it was recognised but did nothing.
    // The argument goes unread, which is why the unused-parameter warning is switched off above.
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_get(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_give(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_put(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_drink(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_eat(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_envenom(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_fill(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_pour(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// wearing.cpp defines this function without the weak attribute, so that body wins when both are
// linked, also for the call in do_draw. This empty one would leave the object in the inventory
// without a word.
[[gnu::weak]] void wear_obj(character& ch, object& obj, bool replace) {}
[[gnu::weak]] void do_remove(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_wear(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_display(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_donate(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_sacrifice(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_token(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_brandish(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_quaff(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_recite(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_zap(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_steal(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_dislodge(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
// weapon_handling.cpp holds ordinary definitions of this command and of do_dislodge, do_pull,
// do_second and do_sheath, and those take precedence over the weak ones here.
[[gnu::weak]] void do_draw(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_pull(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_second(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] void do_sheath(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
[[gnu::weak]] object* find_keyring(const character& ch)
{
    // For a pointer the empty braces mean null, so a caller has to test the result before
    // following it.
    return {};
}
[[gnu::weak]] void do_keyring(character& ch, std::string_view argument)
{
    text_to_char("That is not built.\n\r", ch);
}
