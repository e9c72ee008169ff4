/*
 * Devours corpses, gathers litter and walks a mayor through his rounds, one small action to a
 * call. The first two look for something in the room and answer true once they have dealt with it.
 * The mayor works from a string instead: the hour loads a path into mayor_walk, and each call
 * takes one letter off its front and hands it to take_step. What is left in mayor_walk is the only
 * record of how far the round has got.
 */
#include "mechanics/specials/chores.hpp"

#include "core/core.hpp"
#include "gameplay/movement/doors.hpp"
#include "gameplay/movement/walking.hpp"
#include "gameplay/objects/taking.hpp"
#include "mechanics/specials/casters.hpp"

namespace {

constexpr int LITTER_COST_LIMIT = 10;

constexpr int GATE_OPENING_HOUR = 6;
constexpr int GATE_CLOSING_HOUR = 20;

// One letter to a mobile update: see take_step.
constexpr std::string_view mayor_path_open = "W3a3003b33000c111d0d111Oe333333Oe22c222112212111a1S.";
constexpr std::string_view mayor_path_close = "W3a3003b33000c111d0d111CE333333CE22c222112212111a1S.";

struct mayor_line {
    char cue;
    act_template text;
};

constexpr mayor_line MAYOR_LINES[] = {
    {'W', "$n awakens and groans loudly."},
    {'S', "$n lies down and falls asleep."},
    {'a', "$n says 'Hello Honey!'"},
    {'b', "$n says 'What a view!  I must do something about that dump!'"},
    {'c', "$n says 'Vandals!  Youngsters have no respect for anything!'"},
    {'d', "$n says 'Good day, citizens!'"},
    {'e', "$n says 'I hereby declare the city of Ostmere open!'"},
    {'E', "$n says 'I hereby declare the city of Ostmere closed!'"},
};

// What is left of the path; empty between walks. All mayors share it.
std::string_view mayor_walk;

// A digit is the number of the exit to walk through. W and S change the position and then go on to
// the table, so the same letter also speaks its line. A letter that fits nothing, such as the
// closing '.', passes as a pause.
void take_step(character& mayor, char letter)
{
    if (is_digit(letter))
        return do_move(mayor, letter - '0', false);
    if (letter == 'O')
        return do_open(mayor, "gate");
    if (letter == 'C')
        return do_close(mayor, "gate");

    if (letter == 'W')
        mayor.position = POSITION_STANDING;
    if (letter == 'S')
        mayor.position = POSITION_SLEEPING;
    for (const auto& [cue, line] : MAYOR_LINES)
        if (cue == letter)
            act(line, mayor, {}, {}, TO_ROOM);
}

bool is_litter(const object& obj)
{
    return obj.item_type == ITEM_DRINK || obj.item_type == ITEM_TRASH || obj.cost < LITTER_COST_LIMIT;
}

} // namespace

bool spec_fido(character& mob)
{
    room_index& room = *mob.in_room;
    object* corpse = room.contents.find_if([](const object& obj) { return obj.item_type == ITEM_NPC_CORPSE; });
    if (!is_awake(mob) || !corpse)
        return false;

    // The belongings are moved to the floor before the corpse is extracted, so they stay in the
    // room for others to take.
    for (object& belonging : corpse->contents) {
        obj_from_obj(belonging);
        obj_into_room(belonging, room);
    }
    extract_obj(*corpse);
    act("$n savagely devours a corpse.", mob, {}, {}, TO_ROOM);
    return true;
}

bool spec_janitor(character& mob)
{
    object* litter = mob.in_room->contents.find_if([&](const object& obj) {
        return obj.wear_flags.has(WEAR_TAKE) && may_loot_corpse(mob, obj) && is_litter(obj);
    });
    if (!is_awake(mob) || !litter)
        return false;

    obj_from_room(*litter);
    obj_into_char(*litter, mob);
    act("$n picks up some trash.", mob, {}, {}, TO_ROOM);
    return true;
}

bool spec_mayor(character& mob)
{
    if (mayor_walk.empty() && game_time.hour == GATE_OPENING_HOUR)
        mayor_walk = mayor_path_open;
    if (mayor_walk.empty() && game_time.hour == GATE_CLOSING_HOUR)
        mayor_walk = mayor_path_close;
    // A fight holds the walk where it is, as no letter is taken until it is over.
    if (mob.fighting)
        return spec_cast_mage(mob);
    // Sleeping has to pass here, because the W that wakes the mayor is itself a letter of the
    // path.
    if (mayor_walk.empty() || mob.position < POSITION_SLEEPING)
        return false;

    const char letter = mayor_walk.front();
    mayor_walk.remove_prefix(1);
    take_step(mob, letter);
    // False even after a step, so the rest of the mobile's update still follows.
    return false;
}
