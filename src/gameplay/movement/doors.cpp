/*
 * Opens, closes, locks, unlocks and picks doors, portals and containers through one set of
 * commands. A command turns its argument into a latch, which hides where the flags and the key are
 * stored, then runs its own refusals in order and hands the latch to perform with a constant that
 * says which flag changes and what is told. Refusals end the command before any flag is touched.
 * The lookup tells the character about its own failures, so callers just return on an empty
 * result.
 */
#include "gameplay/movement/doors.hpp"

#include "core/core.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/objects/key_rings.hpp"
#include "mechanics/progression/improvement.hpp"

#include <optional>

namespace {

// One state of a latch, as doors and portals store it and as containers do.
struct latch_state {
    // Both bits are kept because a portal and a container use the same value slot with different
    // flag sets; the latch picks the one that fits.
    exit_flag exit_bit;
    container_flag container_bit;
};

constexpr latch_state CLOSED{EXIT_CLOSED, CONTAINER_CLOSED};
constexpr latch_state LOCKED{EXIT_LOCKED, CONTAINER_LOCKED};
constexpr latch_state PICKPROOF{EXIT_PICKPROOF, CONTAINER_PICKPROOF};

// Whatever opens and locks: a door, or else an object that is a portal or a container.
struct latch {
    // Either door or obj is set, not both. The portal and container questions answer false for a
    // door, so commands can ask them of any latch without checking its kind first.
    room_exit* door = nullptr;
    room_exit* far_side = nullptr; // of a door that has one
    object* obj = nullptr;

    bool is_portal() const { return obj && obj->item_type == ITEM_PORTAL; }
    bool is_portal_with(exit_flag bit) const { return is_portal() && has_bit(obj->value[1], bit); }
    bool is_doorless_portal() const { return is_portal() && !is_portal_with(EXIT_DOOR); }
    bool is_lidless_container() const { return obj && !is_portal() && !has_bit(obj->value[1], CONTAINER_CLOSEABLE); }

    // Below 0 there is no lock.
    int key() const { return door ? door->key : obj->value[is_portal() ? 4 : 2]; }

    bool is(latch_state state) const
    {
        if (door)
            return door->flags.has(state.exit_bit);
        return is_portal() ? is_portal_with(state.exit_bit) : has_bit(obj->value[1], state.container_bit);
    }

    void change(latch_state state, bool on) const
    {
        // The parameter is auto since exit and container bits are different types. It touches obj,
        // so it may run only when there is no door.
        const auto assign = [&](auto bit) { on ? set_bit(obj->value[1], bit) : clear_bit(obj->value[1], bit); };

        if (door)
            door->flags.assign(state.exit_bit, on);
        else if (is_portal())
            assign(state.exit_bit);
        else
            assign(state.container_bit);
        // Both sides of a door have their own flags. They are changed together, or the door would
        // be shut from one room and open from the other.
        if (far_side)
            far_side->flags.assign(state.exit_bit, on);
    }
};

// What a command does to a latch, and how that is told.
struct latch_action {
    // The flag named by state is set when on is true and cleared when it is false: OPEN clears the
    // closed flag, CLOSE sets it. Actions on the lock leave door_to_far_room at its empty default,
    // as only opening and closing have a text for the next room.
    latch_state state;
    bool on;
    act_template object_to_actor;
    act_template object_to_room;
    act_template door_to_room;
    act_template door_to_far_room = {};
};

constexpr latch_action OPEN{CLOSED, false, "You open $p.", "$n opens $p.", "$n opens the $d.", "The $d opens."};
constexpr latch_action CLOSE{CLOSED, true, "You close $p.", "$n closes $p.", "$n closes the $d.", "The $d closes."};
constexpr latch_action LOCK{LOCKED, true, "You lock $p.", "$n locks $p.", "$n locks the $d."};
constexpr latch_action UNLOCK{LOCKED, false, "You unlock $p.", "$n unlocks $p.", "$n unlocks the $d."};
constexpr latch_action PICK{LOCKED, false, "You pick the lock on $p.", "$n picks the lock on $p.", "$n picks the $d."};

void perform(character& ch, const latch& target, const latch_action& action)
{
    // The flags change before anybody is told, so whatever the messages set off finds the latch in
    // its new state.
    target.change(action.state, action.on);

    if (target.obj) {
        act(action.object_to_actor, ch, target.obj, {}, TO_ACTOR);
        return act(action.object_to_room, ch, target.obj, {}, TO_ROOM);
    }

    text_to_char(action.state.exit_bit == EXIT_LOCKED ? "*Click*\n\r" : "Ok.\n\r", ch);
    act(action.door_to_room, ch, {}, target.door->keyword, TO_ROOM);
    // Each character beyond the door is addressed as the actor of its own message, with the
    // keyword of the exit on that side, which may differ from the one used here.
    if (target.far_side)
        for (character& witness : target.door->to_room->characters)
            act(action.door_to_far_room, witness, {}, target.far_side->keyword, TO_ACTOR);
}

// -1, with the character told why, when the word names no door.
int door_by_name(character& ch, std::string_view word)
{
    const auto& exits = ch.in_room->exits;
    // A direction settles the matter: once the word is one, keywords are not tried, even if that
    // way has no door. A part such as "nor" is no direction and goes on to the keywords.
    if (const int door = direction_by_word(word); door >= 0) {
        if (!exits[door])
            act("I see no door $T here.", ch, {}, word, TO_ACTOR);
        else if (!exits[door]->flags.has(EXIT_DOOR))
            text_to_char("You can't do that.\n\r", ch);
        else
            return door;
        return -1;
    }

    for (int door = 0; door < DIRECTION_COUNT; ++door)
        if (exits[door] && exits[door]->flags.has(EXIT_DOOR) && name_match(word, exits[door]->keyword))
            return door;
    act("I see no $T here.", ch, {}, word, TO_ACTOR);
    return -1;
}

latch door_latch(const room_index& room, int door)
{
    // The caller must have made sure that this exit exists, as door_by_name does.
    room_exit* exit = room.exits[door];
    room_exit* back = exit->to_room ? exit->to_room->exits[reverse_direction[door]] : nullptr;
    // The opposite exit counts as the far side only if it leads back here. With a passage from A
    // to B whose way back goes to C, the exit in B is left alone.
    return {.door = exit, .far_side = back && back->to_room == &room ? back : nullptr};
}

// An object goes before a door of the same name. Empty, with the character told why, when there is nothing to work on.
std::optional<latch> find_latch(character& ch, std::string_view argument, std::string_view question)
{
    const std::string word = first_word(argument);
    if (word.empty()) {
        text_to_char(question, ch);
    } else if (object* obj = get_obj_here(ch, word)) {
        // An object that is neither portal nor container ends the search with a refusal; a door of
        // that name is not tried after it.
        if (obj->item_type == ITEM_PORTAL || is_container(*obj))
            return latch{.obj = obj};
        text_to_char("That's not a container.\n\r", ch);
    } else if (const int door = door_by_name(ch, word); door >= 0) {
        return door_latch(*ch.in_room, door);
    }
    return {};
}

bool carries_key(const character& ch, int vnum)
{
    // Keys match by vnum, so any copy fits. A loose key is looked for first and found silently;
    // the keyring is searched only without one, and a find there is announced.
    if (ch.carrying.find_if([&](const object& obj) { return obj.obj_index->vnum == vnum; }))
        return true;

    const object* ring = find_keyring(ch);
    if (!ring || !ring->keyring.find_if([&](const key_node& node) { return node.key->vnum == vnum; }))
        return false;

    text_to_char("After some searching of your keyring, you found a key that seems to fit the lock.\n\r", ch);
    return true;
}

// Empty when the lock gives.
std::string_view why_picking_fails(const character& ch, const latch& target)
{
    // The exemption covers doors only. An immortal may pick one that is open, keyless or
    // pickproof, but it must still be locked; on portals and containers the ordinary rules hold.
    const bool expert = target.door && is_immortal(ch);

    if (target.is_doorless_portal())
        return "You can't do that.\n\r";
    if (!expert && !target.is(CLOSED))
        return "It's not closed.\n\r";
    if (!expert && target.key() < 0)
        return target.door ? "It can't be picked.\n\r" : "It can't be unlocked.\n\r";
    if (!target.is_portal() && !target.is(LOCKED))
        return "It's already unlocked.\n\r";
    if (!expert && target.is(PICKPROOF))
        return "You failed.\n\r";
    return {};
}

character* watchful_mobile(const character& ch)
{
    constexpr int64_t LEVELS_TO_OVERAWE = 6;

    return ch.in_room->characters.find_if([&](const character& other) {
        // For a character of level 20, an awake mobile of level 26 is enough and one of level 25
        // is not. The character can't match itself, its own level being too low.
        return is_npc(other) && is_awake(other) && other.level >= ch.level + LEVELS_TO_OVERAWE;
    });
}

} // namespace

int direction_by_word(std::string_view word)
{
    // Names and initials are tried together for each direction, so the lowest index wins if two
    // should fit.
    for (int door = 0; door < DIRECTION_COUNT; ++door)
        if (same_text(word, direction_names[door]) || same_text(word, direction_names[door].substr(0, 1)))
            return door;
    return -1;
}

void do_open(character& ch, std::string_view argument)
{
    const std::optional<latch> target = find_latch(ch, argument, "Open what?\n\r");
    if (!target)
        return;
    if (target->is_doorless_portal())
        return text_to_char("You can't do that.\n\r", ch);
    // Only portals and containers need tests of whether they can open at all, since door_by_name
    // lets through nothing without the door flag.
    if (!target->is(CLOSED))
        return text_to_char("It's already open.\n\r", ch);
    if (target->is_lidless_container())
        return text_to_char("You can't do that.\n\r", ch);
    if (target->is(LOCKED))
        return text_to_char("It's locked.\n\r", ch);

    perform(ch, *target, OPEN);
}

void do_close(character& ch, std::string_view argument)
{
    const std::optional<latch> target = find_latch(ch, argument, "Close what?\n\r");
    if (!target)
        return;
    if (target->is_doorless_portal() || target->is_portal_with(EXIT_NOCLOSE))
        return text_to_char("You can't do that.\n\r", ch);
    if (target->is(CLOSED))
        return text_to_char("It's already closed.\n\r", ch);
    if (target->is_lidless_container())
        return text_to_char("You can't do that.\n\r", ch);

    perform(ch, *target, CLOSE);
}

void do_lock(character& ch, std::string_view argument)
{
    const std::optional<latch> target = find_latch(ch, argument, "Lock what?\n\r");
    if (!target)
        return;
    if (target->is_doorless_portal() || target->is_portal_with(EXIT_NOCLOSE))
        return text_to_char("You can't do that.\n\r", ch);
    if (!target->is(CLOSED))
        return text_to_char("It's not closed.\n\r", ch);
    // This has to come before the search for a key, as a negative number means no lock and not a
    // vnum.
    if (target->key() < 0 || target->is_portal_with(EXIT_NOLOCK))
        return text_to_char("It can't be locked.\n\r", ch);
    // The key is sought before the lock is looked at, so somebody without it isn't told whether it
    // is locked.
    if (!carries_key(ch, target->key()))
        return text_to_char("You lack the key.\n\r", ch);
    if (target->is(LOCKED))
        return text_to_char("It's already locked.\n\r", ch);

    perform(ch, *target, LOCK);
}

void do_unlock(character& ch, std::string_view argument)
{
    const std::optional<latch> target = find_latch(ch, argument, "Unlock what?\n\r");
    if (!target)
        return;
    if (target->is_doorless_portal())
        return text_to_char("You can't do that.\n\r", ch);
    if (!target->is(CLOSED))
        return text_to_char("It's not closed.\n\r", ch);
    if (target->key() < 0)
        return text_to_char("It can't be unlocked.\n\r", ch);
    if (!carries_key(ch, target->key()))
        return text_to_char("You lack the key.\n\r", ch);
    if (!target->is(LOCKED))
        return text_to_char("It's already unlocked.\n\r", ch);

    perform(ch, *target, UNLOCK);
}

void do_pick(character& ch, std::string_view argument)
{
    constexpr std::string_view question = "Pick what?\n\r";
    // A bare command is answered here, before it costs any waiting time.
    if (first_word(argument).empty())
        return text_to_char(question, ch);

    // The wait is imposed ahead of the watcher and the roll, so failed attempts cost as much as
    // successful ones.
    impose_wait(ch, skill_table[sn_pick_lock].beats);
    if (character* watcher = watchful_mobile(ch))
        return act("$N is standing too close to the lock.", ch, {}, watcher, TO_ACTOR);
    // With a skill of 75, a roll of 75 succeeds and 76 fails. Mobiles skip the roll. It comes
    // before the target is looked up, so a failed roll reveals nothing about the target.
    if (is_player(ch) && random_percent() > get_skill(ch, sn_pick_lock)) {
        text_to_char("You failed.\n\r", ch);
        return improve_skill(ch, sn_pick_lock, false, 2);
    }

    const std::optional<latch> target = find_latch(ch, argument, question);
    if (!target)
        return;
    if (const std::string_view reason = why_picking_fails(ch, *target); !reason.empty())
        return text_to_char(reason, ch);

    // The messages of perform may end the character, which must not be used for the improvement
    // then.
    const life_watch life{ch};
    perform(ch, *target, PICK);
    if (!life.ended())
        improve_skill(ch, sn_pick_lock, true, 2);
}
