/*
 * Answers a character's commands about its own belongings. Inventory and equipment both read the
 * one carrying list, which holds worn and unworn objects alike, and leave the wording of each
 * object to the appearance functions. Comparing finds two objects, then has a verdict chosen from
 * their types and worth and sends it through act, which fills in $p and $P.
 */
#include "gameplay/information/belongings.hpp"

#include "core/core.hpp"
#include "gameplay/information/appearance.hpp"

namespace {

object* worn_counterpart(const character& ch, const object& obj)
{
    flags<wear_flag> places = obj.wear_flags;
    // WEAR_TAKE is no place on the body, so it has no part in the match.
    places.clear(WEAR_TAKE);
    return ch.carrying.find_if([&](const object& worn) {
        return is_worn(worn) && sees_obj(ch, worn) && worn.item_type == obj.item_type && worn.wear_flags.has(places);
    });
}

// Of a weapon or a piece of armour; comparable only with its like.
int64_t fighting_worth(const object& obj)
{
    if (obj.item_type == ITEM_ARMOR)
        return int64_t{obj.value[ARMOR_PIERCE]} + obj.value[ARMOR_BASH] + obj.value[ARMOR_SLASH];
    // Both branches give twice the average damage, so the two formats compare fairly and nothing
    // is rounded: 3 dice of 6 give (6 + 1) * 3 = 21, as does a range of 3 to 18.
    if (obj.obj_index->new_format)
        return (int64_t{obj.value[2]} + 1) * obj.value[1];
    return int64_t{obj.value[1]} + obj.value[2];
}

act_template verdict_on(const object& first, const object& second)
{
    // Tested before the types, so that even a thing of no comparable type can be held against
    // itself.
    if (&first == &second)
        return "You compare $p to itself.  It looks about the same.";
    if (first.item_type != second.item_type || (first.item_type != ITEM_WEAPON && first.item_type != ITEM_ARMOR))
        return "You can't compare $p and $P.";
    if (fighting_worth(first) > fighting_worth(second))
        return "$p looks better than $P.";
    if (fighting_worth(first) < fighting_worth(second))
        return "$p looks worse than $P.";
    return "$p and $P look about the same.";
}

} // namespace

void do_inventory(character& ch, std::string_view)
{
    text_to_char("You are carrying:\n\r", ch);
    show_object_list(ch.carrying, ch, true, true);
}

void do_equipment(character& ch, std::string_view)
{
    text_to_char("You are using:\n\r", ch);
    if (!ch.carrying.find_if(is_worn))
        return text_to_char("Nothing.\n\r", ch);

    // Goes by location, so the lines follow the order of the body and not that of the carrying
    // list.
    for (int location = 0; location < WEAR_LOC_COUNT; ++location)
        if (const object* obj = get_obj_at_wear_loc(ch, location))
            show_worn_object(*obj, ch);
}

void do_compare(character& ch, std::string_view argument)
{
    // Each call takes one word off the argument, so the order of these two lines decides which
    // object is first.
    const std::string first_name = peel_argument(argument);
    const std::string second_name = peel_argument(argument);
    if (first_name.empty())
        return text_to_char("Compare what to what?\n\r", ch);

    object* first = get_obj_inventory(ch, first_name);
    if (!first)
        return text_to_char("You do not have that item.\n\r", ch);

    object* second = second_name.empty() ? worn_counterpart(ch, *first) : get_obj_inventory(ch, second_name);
    if (!second && second_name.empty())
        return text_to_char("You aren't wearing anything comparable.\n\r", ch);
    if (!second)
        return text_to_char("You do not have that item.\n\r", ch);

    act(verdict_on(*first, *second), ch, first, second, TO_ACTOR);
}
