/*
 * Ages the objects in play and destroys those whose timer runs out. object_tick walks object_list,
 * and for each object lets affects age, then runs a delay or random program, then counts the timer
 * down. A step can remove the object, so its valid flag is read again before the next one. At
 * zero, decay announces the end, moves the contents out in some cases and extracts the object.
 */
#include "gameplay/objects/object_tick.hpp"

#include "core/core.hpp"
#include "core/world/affect_aging.hpp"

namespace {

// Time stands still for the belongings of a character that is still logging in.
bool is_in_play(object& obj)
{
    const character* carrier = outermost_container(obj).carrier;
    return !carrier || char_list.contains(*carrier);
}

void run_idle_programs(object& obj)
{
    // Past this test an object without a carrier has a room, which the deserted check below relies
    // on.
    if (!obj.in_room && !(obj.carrier && obj.carrier->in_room))
        return;

    // A running delay keeps random programs from firing; they get their turn once prog_delay is
    // down to 0.
    if (has_trigger(obj, TRIGGER_DELAY) && obj.prog_delay > 0) {
        if (--obj.prog_delay == 0)
            percent_trigger(obj, nullptr, {}, {}, TRIGGER_DELAY);
    } else if (has_trigger(obj, TRIGGER_RANDOM) && (obj.carrier || !obj.in_room->area->deserted)) {
        percent_trigger(obj, nullptr, {}, {}, TRIGGER_RANDOM);
    }
}

act_template decay_text(const object& obj)
{
    switch (obj.item_type) {
    case ITEM_POTION:
        return "$p has evaporated from disuse.";
    case ITEM_NPC_CORPSE:
    case ITEM_PC_CORPSE:
        return "$p decays into dust.";
    case ITEM_FOUNTAIN:
        return "$p dries up.";
    case ITEM_PORTAL:
        return "$p fades out of existence.";
    case ITEM_CONTAINER:
    case ITEM_GOLEM_BAG:
        if (obj.wear_flags.has(WEAR_WEARFLOAT))
            return obj.contents.empty() ? act_template{"$p flickers and vanishes."}
                                        : act_template{"$p flickers and vanishes, spilling its contents on the floor."};
        [[fallthrough]];
    default:
        return "$p crumbles into dust.";
    }
}

void tell_of_decay(object& obj)
{
    const act_template text = decay_text(obj);
    if (character* carrier = obj.carrier) {
        // A shopkeeper is paid a fifth of the cost instead of being told: a cost of 250 adds 50
        // silver.
        if (carrier->mob_index && carrier->mob_index->shop)
            return add_saturating(carrier->silver, obj.cost / 5);
        act(text, *carrier, obj, {}, TO_ACTOR);
        if (obj.wear_loc == WEAR_LOC_FLOATING)
            act(text, *carrier, obj, {}, TO_ROOM);
    } else if (character* witness = obj.in_room ? obj.in_room->characters.first() : nullptr) {
        // The message needs an actor, so the first character in the room stands in, and the second
        // call reaches that character too. In an empty room nothing is sent.
        act(text, *witness, obj, {}, TO_ROOM);
        act(text, *witness, obj, {}, TO_ACTOR);
    }
}

// Into whatever holds the decaying object; from one that floats, to the floor.
void leave_contents_behind(object& obj)
{
    const bool floating = obj.wear_loc == WEAR_LOC_FLOATING;
    room_index* floor = obj.carrier ? obj.carrier->in_room : obj.in_room;
    for (object& inside : obj.contents) {
        obj_from_obj(inside);
        if (obj.container)
            obj_into_obj(inside, *obj.container);
        else if (obj.carrier && !floating)
            obj_into_char(inside, *obj.carrier);
        else if (floor)
            obj_into_room(inside, *floor);
        else
            extract_obj(inside);
    }
}

void decay(object& obj)
{
    tell_of_decay(obj);
    if (obj.item_type == ITEM_PC_CORPSE || obj.wear_loc == WEAR_LOC_FLOATING)
        leave_contents_behind(obj);
    extract_obj(obj);
}

} // namespace

void object_tick()
{
    for (object& obj : object_list) {
        if (!is_in_play(obj))
            continue;
        age_affects(obj);
        if (obj.valid)
            run_idle_programs(obj);
        // A timer of 1 decays the object on this tick; at 0 there is no timer to count, so it
        // stays.
        if (obj.valid && obj.timer > 0 && --obj.timer == 0)
            decay(obj);
    }
}
