#pragma once

#include "core/base/prefetch.hpp"
#include "core/core.hpp"

// What the object commands have in common. They move things first and tell the room afterwards wherever they can,
// because a program that hears a message may take the object or its handler away.

// Weights are stored in tenths of a pound, a container's limits in pounds.
constexpr int64_t TENTHS_PER_POUND = 10;

// What a typed word asks for: one object, "all", or "all.<name>".
struct object_choice {
    explicit object_choice(std::string_view word)
        : everything(word == "all"), several(everything || word.starts_with("all.")),
          name(several && !everything ? word.substr(4) : word)
    {
    }

    bool includes(const object& obj) const { return everything || name_match(name, obj.name); }

    bool everything;
    bool several;
    std::string name;
};

inline bool is_in_inventory(const object& obj, const character& ch)
{
    return obj.carrier == &ch && !is_worn(obj);
}

inline bool is_corpse(const object& obj)
{
    return obj.item_type == ITEM_NPC_CORPSE || obj.item_type == ITEM_PC_CORPSE;
}

inline bool is_closed_container(const object& container)
{
    return has_bit(container.value[1], CONTAINER_CLOSED);
}

inline bool purse_takes(int purse, int64_t coins)
{
    return purse + coins <= INT_MAX;
}

// On a mobile the same bit is ACT_WIMPY.
inline bool splits_automatically(const character& ch)
{
    return is_player(ch) && ch.act.has(PLR_AUTOSPLIT);
}

bool has_hands_for(const character& ch, const object& obj, int quantity = 1);
int64_t weight_with_coins(const character& ch);
bool has_strength_for(const character& ch, const object& obj);

// Whether "drop all" and "put all" take this carried object.
bool offers_up(const character& ch, const object& obj, const object_choice& choice);

// Makes it decay in a pit or shop after some ticks, or marks that it has a timer of its own, which it then keeps.
void start_shelf_life(object& obj, int least_ticks, int most_ticks);

// True, with the character told so, when somebody sits or lies on it.
bool refuse_if_in_use(character& ch, object& obj);

// Asks for what a move of an object in or out of the character's hands reads of it, so that it comes in while the
// command's words are read and the object is looked for: the totals of what it carries, and what sight reads of it
// and of its room's light. Inlined, as it only asks for memory.
[[gnu::always_inline]] inline void read_ahead_handler(const character& ch)
{
    prefetch_fields(ch.gold, ch.silver, ch.carry_weight, ch.carry_number);
    read_ahead_sight(ch);
}

// Asks for what a take from the floor reads of the room, whose records are cold, so that it comes in while the
// command's words are read and the object is looked for: where the first object, the most likely to be taken, is held
// (the game loop has asked for its name and links), and the first occupant's links and furniture, where
// refuse_if_in_use begins. Reading ahead any further would wait for a link. Inlined, as it only asks for memory.
[[gnu::always_inline]] inline void read_ahead_floor(const room_index& room)
{
    if (const object* obj = room.contents.first())
        prefetch_fields(obj->carrier);
    if (const character* occupant = room.characters.first())
        prefetch_fields(static_cast<const list_node<in_place>&>(*occupant), occupant->furniture);
}

// The carried, unworn object that the first word names. Null, with the question or `missing` told, without one.
object* inventory_item_named(character& ch, std::string_view argument, std::string_view question,
                             std::string_view missing = "You do not have that item.\n\r");

// One event in the words for the room and in those for the actor. The arguments are taken by reference, as act takes
// them.
void act_for_all(act_template to_room, act_template to_actor, character& ch, const act_arg& first,
                 const act_arg& second = {});

// Offers a get, drop or give to one owner's programs, unless one of the three is gone by now.
void offer_handling(const prog_owner& owner, const life_watch& life, character& ch, object& item, trigger_flag kind);
