/*
 * Runs a personal locker, a box object that the character carries about and that holds other
 * objects. do_locker finds the box first, since each action but buying needs it, and then passes
 * the work to one helper. Listing works in any room, while getting and storing ask for the locker
 * room.
 */
#include "gameplay/trade/lockers.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/information/appearance.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/objects/taking.hpp"

namespace {

bool is_locker_box(const object& obj)
{
    return obj.obj_index->vnum == OBJ_VNUM_LOCKER;
}

object* find_locker(const character& ch)
{
    return ch.carrying.find_if(is_locker_box);
}

void buy_box(character& ch)
{
    // The pointer is tested before use because the box may not be created; in that case the
    // character is told and nothing else changes.
    object* box = create_object(get_obj_index(OBJ_VNUM_LOCKER), 0);
    if (!box)
        return text_to_char("No box is available.\n\r", ch);
    obj_into_char(*box, ch);
    text_to_char("You buy a box", ch);
}

void take_out(character& ch, std::string_view name, object& box)
{
    if (object* obj = get_obj_in_list(ch, name, box.contents))
        pick_up_object(ch, *obj, &box);
    else
        act("Your locker doesn't contain that.", ch, {}, {}, TO_ACTOR);
}

void store(character& ch, std::string_view name, object& box)
{
    object* obj = get_obj_inventory(ch, name);
    if (!obj)
        return text_to_char("You do not have that item.\n\r", ch);
    // The locker lies in the same inventory that is searched by name, so the second test also
    // keeps it from being put inside itself.
    if (is_container(*obj) || is_locker_box(*obj))
        return text_to_char("Containers are not allowed in lockers.\n\r", ch);
    if (!may_drop_obj(ch, *obj))
        return text_to_char("You can't let go of it.\n\r", ch);

    obj_into_obj(*obj, box);
    act_for_all("$n puts $p in $s locker.", "You put $p in your locker.", ch, obj);
}

} // namespace

void do_locker(character& ch, std::string_view argument)
{
    const std::string action = peel_argument(argument);
    const std::string name = peel_argument(argument);

    object* box = find_locker(ch);
    // Without a box, the exact word "buy" makes one, in any room, and all other words end in the
    // hint.
    if (!box)
        return action == "buy" ? buy_box(ch) : text_to_char("You have no locker. Type 'locker buy' for one.\n\r", ch);
    if (action.empty() || action == "list") {
        text_to_char("Your locker contains:\n\r", ch);
        return show_object_list(box->contents, ch, true, true);
    }
    // Stands after the listing, so that only the actions below are bound to the room.
    if (ch.in_room->vnum != ROOM_VNUM_LOCKERS)
        return text_to_char("Go the locker room eeeediot!!\n\r", ch);
    if (action == "get")
        return take_out(ch, name, *box);
    if (action == "put" || action == "store")
        return store(ch, name, *box);
    text_to_char("Syntax:\nlocker store <object>\nlocker get <object>\nlocker list\n", ch);
}
