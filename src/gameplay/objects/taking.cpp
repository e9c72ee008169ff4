/*
 * Moves objects from the floor or a container to a character, and from a character into a
 * container. do_get and do_put split the argument, find an open container where one is named, then
 * handle either one object or those that fit the choice. Picking up goes through pick_up_object,
 * which checks, moves, announces and then offers the object to programs, while coins go straight
 * into the purse. Messages and programs can remove those involved, so the loops check for that
 * between objects.
 */
#include "gameplay/objects/taking.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/movement/arrival.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/talk/groups.hpp"

namespace {

bool is_donation_pit(const object& obj)
{
    return obj.obj_index->vnum == OBJ_VNUM_DONATION_PIT;
}

// True, with the reason told, when the character cannot take it.
bool refuse_pick_up(character& ch, object& obj, const object* container)
{
    if (refuse_to_lift(ch, obj) || refuse_if_in_use(ch, obj))
        return true;
    // The level limit applies only to what lies in the pit. For money, value[0] is silver and
    // value[1] gold, and both purses must have room, or the whole pile stays where it is.
    if (container && is_donation_pit(*container) && effective_trust(ch) < obj.level)
        text_to_char("You are not powerful enough to use it.\n\r", ch);
    else if (obj.item_type == ITEM_MONEY &&
             !(purse_takes(ch.silver, obj.value[0]) && purse_takes(ch.gold, obj.value[1])))
        text_to_char("You can't do that.\n\r", ch);
    else
        return false;
    return true;
}

void share_found_coins(character& ch, int silver, int gold)
{
    if (!splits_automatically(ch) || (silver <= 1 && gold == 0))
        return;
    // Charmed characters are left out of the count, so a taker whose only companions are charmed
    // keeps everything.
    const int members = ch.in_room->characters.count_if(
        [&](const character& each) { return !each.affected_by.has(AFF_CHARM) && in_same_group(&each, &ch); });
    if (members > 1)
        do_split(ch, format_text("%d %d", silver, gold));
}

// Null, with the reason told, unless the word names an open container, or for a taker a corpse that it may loot.
object* open_container_named(character& ch, const std::string& word, bool taking)
{
    object* container = nullptr;
    if (object_choice{word}.several)
        text_to_char("You can't do that.\n\r", ch);
    else if (container = get_obj_here(ch, word); !container)
        act("I see no $T here.", ch, {}, word, TO_ACTOR);
    else if (!is_container(*container) && !(taking && is_corpse(*container)))
        text_to_char("That's not a container.\n\r", ch);
    else if (container->item_type == ITEM_PC_CORPSE && !may_loot_corpse(ch, *container))
        text_to_char("You can't do that.\n\r", ch);
    else if (is_closed_container(*container))
        act("The $d is closed.", ch, {}, container->name, TO_ACTOR);
    else
        return container;
    return nullptr;
}

// From the container, or without one from the floor. False when there was nothing of the kind.
bool take_chosen(character& ch, const object_choice& choice, object* container)
{
    const content_list& objects = container ? container->contents : ch.in_room->contents;
    if (!choice.several) {
        object* obj = get_obj_in_list(ch, choice.name, objects);
        if (obj)
            pick_up_object(ch, *obj, container);
        return obj != nullptr;
    }

    const presence_watch presence{ch};
    bool found = false;
    for (object& obj : objects) {
        if (!choice.includes(obj) || !sees_obj(ch, obj))
            continue;
        // Set before the pit's refusal, so that do_get does not add that there is nothing there.
        // Mortals have to name what they want from the pit.
        found = true;
        if (container && is_donation_pit(*container) && !is_immortal(ch)) {
            text_to_char("Don't be so greedy!\n\r", ch);
            break;
        }
        pick_up_object(ch, obj, container);
        if (presence.ended())
            break;
    }
    return found;
}

bool has_room_for(const object& container, const object& obj)
{
    // The weights are in tenths of a pound and value[0] is in pounds, hence the factor. An exact
    // fit is allowed.
    return int64_t{obj_carry_weight(obj)} + obj_total_weight(container) <= container.value[0] * TENTHS_PER_POUND;
}

int64_t single_weight_limit(const object& container)
{
    // A limit for each object by itself, apart from the total that has_room_for checks.
    return container.value[3] * TENTHS_PER_POUND;
}

// What goes into the pit decays there, unless `fixture` can be taken.
void stow(character& ch, object& obj, object& container, const object& fixture)
{
    if (is_donation_pit(container) && !fixture.wear_flags.has(WEAR_TAKE))
        start_shelf_life(obj, 100, 200);
    obj_from_char(obj);
    obj_into_obj(obj, container);

    // The bit changes only the wording.
    if (has_bit(container.value[1], CONTAINER_PUTON))
        act_for_all("$n puts $p on $P.", "You put $p on $P.", ch, obj, container);
    else
        act_for_all("$n puts $p in $P.", "You put $p in $P.", ch, obj, container);
}

void put_one(character& ch, std::string_view name, object& container)
{
    object* obj = get_obj_inventory(ch, name);
    if (!obj)
        return text_to_char("You do not have that item.\n\r", ch);
    if (obj == &container)
        return text_to_char("You can't fold it into itself.\n\r", ch);
    if (!may_drop_obj(ch, *obj))
        return text_to_char("You can't let go of it.\n\r", ch);
    // An object whose weight_percent is not 100 stays out, however much room there is.
    if (weight_percent(*obj) != 100)
        return text_to_char("You have a feeling that would be a bad idea.\n\r", ch);
    if (!has_room_for(container, *obj) || obj_carry_weight(*obj) > single_weight_limit(container))
        return text_to_char("It won't fit.\n\r", ch);
    stow(ch, *obj, container, container);
}

void put_several(character& ch, const object_choice& choice, object& container)
{
    const presence_watch presence{ch};
    for (object& obj : ch.carrying) {
        // Stowing sends messages that may remove the character or the container, so both are
        // checked before the next object is touched.
        if (presence.ended() || !container.valid)
            return;
        if (offers_up(ch, obj, choice) && &obj != &container && weight_percent(obj) == 100 &&
            has_room_for(container, obj) && obj_carry_weight(obj) < single_weight_limit(container))
            stow(ch, obj, container, obj);
    }
}

} // namespace

// Immortals may loot any corpse, and one without an owner is open to all. Otherwise the owner is
// looked up by name in char_list, and when it is not there, looting is allowed. When it is, the
// looter must bear the owner's name or share its group, unless the owner is a player with
// PLR_CAN_LOOT set.
bool may_loot_corpse(const character& ch, const object& corpse)
{
    if (is_immortal(ch) || corpse.owner.empty())
        return true;

    const character* owner = nullptr;
    for (const character& each : char_list)
        if (same_text(each.name, corpse.owner))
            owner = &each;
    return !owner || same_text(ch.name, owner->name) || (is_player(*owner) && owner->act.has(PLR_CAN_LOOT)) ||
           in_same_group(&ch, owner);
}

bool refuse_to_lift(character& ch, const object& obj)
{
    // What lies in a container that the character carries is already part of its load, so the
    // weight test is skipped and only the number of items counts. A container nested inside
    // another does not qualify, because just the direct holder is looked at.
    const bool already_borne = obj.container && obj.container->carrier == &ch;
    if (!obj.wear_flags.has(WEAR_TAKE))
        text_to_char("You can't take that.\n\r", ch);
    else if (!has_hands_for(ch, obj))
        act("$d: you can't carry that many items.", ch, {}, obj.name, TO_ACTOR);
    else if (!already_borne && !has_strength_for(ch, obj))
        act("$d: you can't carry that much weight.", ch, {}, obj.name, TO_ACTOR);
    else if (!may_loot_corpse(ch, obj))
        act("Corpse looting is not permitted.", ch, {}, {}, TO_ACTOR);
    else
        return false;
    return true;
}

void end_shelf_life(object& obj, const object& container)
{
    // An object marked EXTRA_HADTIMER keeps its timer; from a pit that cannot be taken, others
    // lose theirs and stop decaying. The mark is cleared in either case.
    if (is_donation_pit(container) && !container.wear_flags.has(WEAR_TAKE) && !obj.extra_flags.has(EXTRA_HADTIMER))
        obj.timer = 0;
    obj.extra_flags.clear(EXTRA_HADTIMER);
}

void pick_up_object(character& ch, object& obj, object* container)
{
    // The prototype tells whether the object has a program for being picked up, and nothing else here reads it: it
    // is cold, so it is asked for now, and arrives while the object is moved and the room told.
    if (objects_listen_for(TRIGGER_GET))
        prefetch_fields(obj.obj_index->trigger_flags);
    // Refusal comes before end_shelf_life, so an object that stays in the pit keeps its timer.
    if (refuse_pick_up(ch, obj, container))
        return;

    if (container)
        end_shelf_life(obj, *container);

    // Coins are in no place from here on, so that no program can pick them up a second time.
    const bool is_money = obj.item_type == ITEM_MONEY;
    // Read now, because the coins are shared out after extract_obj has removed the object.
    const int silver = obj.value[0];
    const int gold = obj.value[1];
    obj_from_anywhere(obj);
    if (is_money) {
        add_saturating(ch.silver, silver);
        add_saturating(ch.gold, gold);
    } else {
        obj_into_char(obj, ch);
    }

    // Watch and room are both taken before the first message, since what follows can end the
    // character or move it elsewhere. The room offered the object below is thus the one where it
    // was picked up.
    const life_watch life{ch};
    room_index& room = *ch.in_room;
    act(container ? act_template{"You get $p from $P."} : act_template{"You get $p."}, ch, obj, container, TO_ACTOR);
    act(container ? act_template{"$n gets $p from $P."} : act_template{"$n gets $p."}, ch, obj, container, TO_ROOM);

    if (is_money) {
        extract_obj(obj);
        if (!life.ended())
            share_found_coins(ch, silver, gold);
    } else {
        offer_handling(obj, life, ch, obj, TRIGGER_GET);
        offer_handling(room, life, ch, obj, TRIGGER_GET);
    }
}

void do_get(character& ch, std::string_view argument)
{
    read_ahead_handler(ch);
    if (ch.in_room)
        read_ahead_floor(*ch.in_room);
    const std::string word = peel_argument(argument);
    std::string source = peel_argument(argument);
    // The word is optional: "get sword from bag" and "get sword bag" give the same source.
    if (source == "from")
        source = peel_argument(argument);
    if (word.empty())
        return text_to_char("Get what?\n\r", ch);

    const object_choice choice{word};
    if (source.empty()) {
        if (take_chosen(ch, choice, nullptr))
            return;
        return choice.everything ? text_to_char("I see nothing here.\n\r", ch)
                                 : act("I see no $T here.", ch, {}, choice.name, TO_ACTOR);
    }

    object* container = open_container_named(ch, source, true);
    // For a null container the reason has been told already, so nothing more is said. take_chosen
    // answers false only when nothing matched; a refused pick-up still counts as found.
    if (container && !take_chosen(ch, choice, container))
        act(choice.everything ? act_template{"I see nothing in the $T."}
                              : act_template{"I see nothing like that in the $T."},
            ch, {}, source, TO_ACTOR);
}

void do_put(character& ch, std::string_view argument)
{
    const std::string word = peel_argument(argument);
    std::string destination = peel_argument(argument);
    // "put sword in bag" and "put sword bag" come to the same.
    if (destination == "in" || destination == "on")
        destination = peel_argument(argument);
    if (word.empty() || destination.empty())
        return text_to_char("Put what in what?\n\r", ch);

    // With taking false, a corpse that is not a container is turned down, so nothing can be put
    // into it.
    object* container = open_container_named(ch, destination, false);
    if (!container)
        return;
    if (const object_choice choice{word}; choice.several)
        put_several(ch, choice, *container);
    else
        put_one(ch, word, *container);
}
