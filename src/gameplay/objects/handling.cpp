/*
 * Shared tests and steps for commands that handle objects: what a character can carry, which
 * objects a word picks, and how a move is announced and offered to programs. The capacity tests
 * only compare totals and change nothing, so callers run them before the move and offer_handling
 * after it.
 */
#include "gameplay/objects/handling.hpp"

namespace {

// An owner that is neither mobile nor object is taken to be a room, so one of the three must be
// set.
bool listens_for(const prog_owner& owner, trigger_flag kind)
{
    if (owner.mob)
        return owner.mob->valid && has_trigger(*owner.mob, kind);
    if (owner.obj)
        return objects_listen_for(kind) && owner.obj->valid && has_trigger(*owner.obj, kind);
    return has_trigger(*owner.room, kind);
}

} // namespace

bool has_hands_for(const character& ch, const object& obj, int quantity)
{
    // Widened to 64 bits so that a large quantity cannot overflow the product.
    return ch.carry_number + int64_t{obj_carry_count(obj)} * quantity <= carry_count_max(ch);
}

int64_t weight_with_coins(const character& ch)
{
    // Each currency is rounded down by itself: 2500 silver and 1500 gold add 2 + 1 = 3 tenths, and
    // 999 of each add nothing.
    constexpr int COINS_PER_TENTH = 1000;
    return int64_t{ch.carry_weight} + ch.silver / COINS_PER_TENTH + ch.gold / COINS_PER_TENTH;
}

bool has_strength_for(const character& ch, const object& obj)
{
    return weight_with_coins(ch) + obj_carry_weight(obj) <= carry_weight_max(ch);
}

bool offers_up(const character& ch, const object& obj, const object_choice& choice)
{
    return choice.includes(obj) && sees_obj(ch, obj) && !is_worn(obj) && may_drop_obj(ch, obj);
}

void start_shelf_life(object& obj, int least_ticks, int most_ticks)
{
    if (obj.timer != 0)
        obj.extra_flags.set(EXTRA_HADTIMER);
    else
        obj.timer = random_range(least_ticks, most_ticks);
}

bool refuse_if_in_use(character& ch, object& obj)
{
    // Objects outside a room, or a world with no furniture in use, need no walk through the
    // occupants.
    if (!obj.in_room || !furniture_link::anywhere())
        return false;
    character* user = obj.in_room->characters.find_if([&](const character& each) { return each.furniture == &obj; });
    if (user)
        act("$N appears to be using $p.", ch, obj, user, TO_ACTOR);
    return user != nullptr;
}

object* inventory_item_named(character& ch, std::string_view argument, std::string_view question,
                             std::string_view missing)
{
    const std::string name = first_word(argument);
    object* obj = name.empty() ? nullptr : get_obj_inventory(ch, name);
    if (!obj)
        text_to_char(name.empty() ? question : missing, ch);
    return obj;
}

void act_for_all(act_template to_room, act_template to_actor, character& ch, const act_arg& first,
                 const act_arg& second)
{
    act(to_room, ch, first, second, TO_ROOM);
    act(to_actor, ch, first, second, TO_ACTOR);
}

void offer_handling(const prog_owner& owner, const life_watch& life, character& ch, object& item, trigger_flag kind)
{
    // Tested anew on each call, because an earlier owner's program may have removed the character
    // or the item.
    if (!life.ended() && item.valid && listens_for(owner, kind))
        give_trigger(owner, ch, item, kind);
}
