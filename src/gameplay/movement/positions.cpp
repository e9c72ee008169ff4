/*
 * Carries out the commands that change a character's posture, and those for waking others,
 * sneaking, hiding and becoming visible. The posture commands share one path: take_spot turns the
 * argument into a spot, either the floor or a piece of furniture with its preposition, and
 * change_position then moves the character there and tells it in the wording that suits where it
 * started. Because take_spot may run the furniture's program, a command picks its outcome from the
 * position read after that call. do_wake ends in do_stand on the sleeper's behalf. Sneaking,
 * hiding and visibility work through affects and flags instead.
 */
#include "gameplay/movement/positions.hpp"

#include "core/core.hpp"
#include "gameplay/information/look.hpp"
#include "mechanics/progression/improvement.hpp"

#include <optional>

namespace {

// One way of using furniture. The first of its bits that a piece has chooses the wording.
struct furniture_use {
    // The index of the matching flag, 0 for at, 1 for on and 2 for in, is later used to index
    // to_actor and to_room in wording, so all three arrays must keep the same order.
    std::array<furniture_flag, 3> at_on_in;
    std::string_view unsuitable;
    // Goes through act with the furniture as $p, while unsuitable is sent as plain text and
    // carries its own line end.
    act_template full;
};

constexpr furniture_use STANDING{{FURNITURE_STAND_AT, FURNITURE_STAND_ON, FURNITURE_STAND_IN},
                                 "You can't seem to find a place to stand.\n\r",
                                 "There's no room to stand on $p."};
constexpr furniture_use SITTING{{FURNITURE_SIT_AT, FURNITURE_SIT_ON, FURNITURE_SIT_IN},
                                "You can't sit on that.\n\r",
                                "There's no more room on $p."};
constexpr furniture_use RESTING{{FURNITURE_REST_AT, FURNITURE_REST_ON, FURNITURE_REST_IN},
                                "You can't rest on that.\n\r",
                                "There's no more room on $p."};
constexpr furniture_use SLEEPING{{FURNITURE_SLEEP_AT, FURNITURE_SLEEP_ON, FURNITURE_SLEEP_IN},
                                 "You can't sleep on that!\n\r",
                                 "There is no room on $p for you."};

// How one change of position is told: on the bare floor, and at, on and in furniture.
struct wording {
    // Sent with text_to_char, so it ends in \n\r, unlike the templates given to act.
    std::string_view floor_to_actor;
    act_template floor_to_room;
    std::array<act_template, 3> to_actor;
    std::array<act_template, 3> to_room;
};

// The command decides the new position and the starting position decides the wording: standing up
// from sleep uses this one, from sitting or resting STAND_UP.
constexpr wording WAKE_AND_STAND{
    "You wake and stand up.\n\r",
    "$n wakes and stands up.",
    {"You wake and stand at $p.", "You wake and stand on $p.", "You wake and stand in $p."},
    {"$n wakes and stands at $p.", "$n wakes and stands on $p.", "$n wakes and stands in $p."},
};

constexpr wording STAND_UP{
    "You stand up.\n\r",
    "$n stands up.",
    {"You stand at $p.", "You stand on $p.", "You stand in $p."},
    {"$n stands at $p.", "$n stands on $p.", "$n stands on $p."},
};

constexpr wording WAKE_AND_REST{
    "You wake up and start resting.\n\r",
    "$n wakes up and starts resting.",
    {"You wake up and rest at $p.", "You wake up and rest on $p.", "You wake up and rest in $p."},
    {"$n wakes up and rests at $p.", "$n wakes up and rests on $p.", "$n wakes up and rests in $p."},
};

// For one who was sitting. One who was standing gets SIT_AND_REST, though both end up resting.
constexpr wording LEAN_BACK{
    "You rest.\n\r",
    "$n rests.",
    {"You rest at $p.", "You rest on $p.", "You rest in $p."},
    {"$n rests at $p.", "$n rests on $p.", "$n rests in $p."},
};

constexpr wording SIT_AND_REST{
    "You rest.\n\r",
    "$n sits down and rests.",
    {"You sit down at $p and rest.", "You sit on $p and rest.", "You rest in $p."},
    {"$n sits down at $p and rests.", "$n sits on $p and rests.", "$n rests in $p."},
};

constexpr wording WAKE_AND_SIT{
    "You wake and sit up.\n\r",
    "$n wakes and sits up.",
    {"You wake and sit at $p.", "You wake and sit on $p.", "You wake and sit in $p."},
    {"$n wakes and sits at $p.", "$n wakes and sits at $p.", "$n wakes and sits in $p."},
};

constexpr wording SIT_UP{
    "You stop resting.\n\r",
    "",
    {"You sit at $p.", "You sit on $p.", ""},
    {"$n sits at $p.", "$n sits on $p.", ""},
};

constexpr wording SIT_DOWN{
    "You sit down.\n\r",
    "$n sits down on the ground.",
    {"You sit down at $p.", "You sit on $p.", "You sit down in $p."},
    {"$n sits down at $p.", "$n sits on $p.", "$n sits down in $p."},
};

// Serves all three starting positions that do_sleep accepts.
constexpr wording FALL_ASLEEP{
    "You go to sleep.\n\r",
    "$n goes to sleep.",
    {"You go to sleep at $p.", "You go to sleep on $p.", "You go to sleep in $p."},
    {"$n goes to sleep at $p.", "$n goes to sleep on $p.", "$n goes to sleep in $p."},
};

// Where a character is about to stand, sit, rest or sleep.
struct spot {
    object* furniture = nullptr; // null for the floor
    // Has a meaning only with furniture; on the floor it stays 0 and change_position does not read
    // it.
    int preposition = 0;         // at, on or in
};

// -1 for an object that does not serve that use.
int preposition_for(const object& obj, const furniture_use& use)
{
    // The type is tested first because value[2] means something else in other items; in a drink
    // container, for example, it is the liquid number.
    if (obj.item_type == ITEM_FURNITURE)
        for (int preposition = 0; preposition < std::ssize(use.at_on_in); ++preposition)
            if (has_bit(obj.value[2], use.at_on_in[preposition]))
                return preposition;
    return -1;
}

// Takes the named furniture, or without a name keeps the present one, and runs its programs. Empty when the command
// ends here: the character has been told why, or a program has parted the two.
std::optional<spot> take_spot(character& ch, std::string_view name, const furniture_use& use)
{
    // No name and no present furniture means the bare floor, with no capacity to check and no
    // program to run.
    if (name.empty() && !ch.furniture)
        return spot{};

    // A name is looked up only among what lies in the room, not in what the character carries.
    object* obj = name.empty() ? ch.furniture : get_obj_in_list(ch, name, ch.in_room->contents);
    // A missing object also gives -1, so the one test below covers both refusals. The present
    // furniture is tested too: someone on a chair without a sleep flag who types a bare "sleep" is
    // refused.
    const int preposition = obj ? preposition_for(*obj, use) : -1;
    if (preposition < 0) {
        text_to_char(obj ? use.unsuitable : "You don't see that here.\n\r", ch);
        return {};
    }
    // value[0] is the number of places. Whoever already uses the piece skips this test, since on a
    // one-place chair their own presence would make it 1 >= 1 and turn them away.
    if (obj != ch.furniture && furniture_occupants(*obj) >= obj->value[0]) {
        act(use.full, ch, obj, {}, TO_ACTOR, POSITION_DEAD);
        return {};
    }

    const life_watch life{ch};
    ch.furniture = obj;
    if (has_trigger(*obj, TRIGGER_SIT))
        percent_trigger(*obj, &ch, {}, {}, TRIGGER_SIT);
    // The program may have killed the character, destroyed the piece or moved either of them. Life
    // is tested first, so that ch is not read once it has ended.
    if (life.ended() || !obj->valid || obj->in_room != ch.in_room)
        return {};
    return spot{obj, preposition};
}

// False for a character whom magic keeps asleep.
bool change_position(character& ch, position_type position, spot place, const wording& words)
{
    // Both conditions are needed: the affect blocks only a character who is asleep at the moment,
    // not one who is still awake.
    if (ch.position == POSITION_SLEEPING && ch.affected_by.has(AFF_SLEEP)) {
        text_to_char("You can't wake up!\n\r", ch);
        return false;
    }

    // Before the messages, so that it does not undo what a program does in answer to them.
    ch.position = position;
    // For the floor this stores null, which is how a character leaves its furniture.
    ch.furniture = place.furniture;

    if (place.furniture) {
        // The lowest position is passed because the new position is already set: someone going to
        // sleep counts as sleeping by now and should still read this line.
        act(words.to_actor[place.preposition], ch, place.furniture, {}, TO_ACTOR, POSITION_DEAD);
        act(words.to_room[place.preposition], ch, place.furniture, {}, TO_ROOM);
    } else {
        text_to_char(words.floor_to_actor, ch);
        act(words.floor_to_room, ch, {}, {}, TO_ROOM);
    }
    return true;
}

// Leaves out fighting and sleeping as well as the positions below sleeping. do_sleep asks it
// twice, before and after the furniture's program.
bool is_up_and_at_peace(const character& ch)
{
    return ch.position == POSITION_RESTING || ch.position == POSITION_SITTING || ch.position == POSITION_STANDING;
}

// The item leaves the inventory for the floor, and is already there and flagged when the messages
// go out. An item that cannot be let go of is refused before anything changes.
void hide_object(character& ch, std::string_view name)
{
    object* obj = get_obj_inventory(ch, name);
    if (!obj)
        return text_to_char("You don't have that item.\n\r", ch);
    if (obj->extra_flags.has(EXTRA_NODROP | EXTRA_NOREMOVE))
        return text_to_char("You can't let go of it.\n\r", ch);

    obj_to_floor(*obj);
    obj->extra_flags.set(EXTRA_HIDDEN);
    act("$n hides $p.", ch, obj, {}, TO_ROOM);
    act("You hide $p.", ch, obj, {}, TO_ACTOR);
}

} // namespace

// Without an argument this passes the floor instead of calling take_spot, so a bare "stand" gets
// up from the furniture, whereas the other posture commands keep the present piece when no name is
// given.
void do_stand(character& ch, std::string_view argument)
{
    // Only a named piece is refused here; a bare "stand" in a fight gets the shorter answer
    // further down.
    if (!argument.empty() && ch.position == POSITION_FIGHTING)
        return text_to_char("Maybe you should finish fighting first?\n\r", ch);

    const std::optional<spot> place = argument.empty() ? spot{} : take_spot(ch, argument, STANDING);
    if (!place)
        return;

    // Read after take_spot, so a fight begun by the furniture's program ends up in this branch.
    // Positions below sleeping match no branch and nothing happens.
    if (ch.position == POSITION_FIGHTING)
        text_to_char("You are already fighting!\n\r", ch);
    else if (ch.position == POSITION_STANDING)
        text_to_char("You are already standing.\n\r", ch);
    else if (ch.position == POSITION_RESTING || ch.position == POSITION_SITTING)
        change_position(ch, POSITION_STANDING, *place, STAND_UP);
    else if (ch.position == POSITION_SLEEPING && change_position(ch, POSITION_STANDING, *place, WAKE_AND_STAND))
        do_look(ch, "auto");
}

// The fight is ruled out before take_spot, so that a fighter neither takes a seat nor sets off its
// program.
void do_rest(character& ch, std::string_view argument)
{
    if (ch.position == POSITION_FIGHTING)
        return text_to_char("You are already fighting!\n\r", ch);

    const std::optional<spot> place = take_spot(ch, argument, RESTING);
    if (!place)
        return;

    // The position is read only now, since the furniture's program may have changed it, and it
    // selects the wording.
    if (ch.position == POSITION_RESTING)
        text_to_char("You are already resting.\n\r", ch);
    else if (ch.position == POSITION_SLEEPING)
        change_position(ch, POSITION_RESTING, *place, WAKE_AND_REST);
    else if (ch.position == POSITION_SITTING)
        change_position(ch, POSITION_RESTING, *place, LEAN_BACK);
    else if (ch.position == POSITION_STANDING)
        change_position(ch, POSITION_RESTING, *place, SIT_AND_REST);
}

// Works like do_rest with the sitting flags: someone resting in a chair who types a bare "sit"
// stays in that chair, provided it has a sit flag.
void do_sit(character& ch, std::string_view argument)
{
    if (ch.position == POSITION_FIGHTING)
        return text_to_char("Maybe you should finish this fight first?\n\r", ch);

    const std::optional<spot> place = take_spot(ch, argument, SITTING);
    if (!place)
        return;

    if (ch.position == POSITION_SITTING)
        text_to_char("You are already sitting down.\n\r", ch);
    else if (ch.position == POSITION_SLEEPING)
        change_position(ch, POSITION_SITTING, *place, WAKE_AND_SIT);
    else if (ch.position == POSITION_RESTING)
        change_position(ch, POSITION_SITTING, *place, SIT_UP);
    else if (ch.position == POSITION_STANDING)
        change_position(ch, POSITION_SITTING, *place, SIT_DOWN);
}

void do_sleep(character& ch, std::string_view argument)
{
    if (ch.position == POSITION_SLEEPING)
        return text_to_char("You are already sleeping.\n\r", ch);
    if (ch.position == POSITION_FIGHTING)
        return text_to_char("You are already fighting!\n\r", ch);
    // Sleepers and fighters have had their answer above; what is left here is turned away without
    // a word.
    if (!is_up_and_at_peace(ch))
        return;

    // The furniture's program may start a fight.
    const std::optional<spot> place = take_spot(ch, argument, SLEEPING);
    if (place && is_up_and_at_peace(ch))
        change_position(ch, POSITION_SLEEPING, *place, FALL_ASLEEP);
}

void do_wake(character& ch, std::string_view argument)
{
    // Only the first word counts as the name. With no name the command is the same as a bare
    // "stand".
    const std::string name = first_word(argument);
    if (name.empty())
        return do_stand(ch, "");
    if (!is_awake(ch))
        return text_to_char("You are asleep yourself!\n\r", ch);

    character* victim = get_char_room(ch, name);
    if (!victim)
        return text_to_char("They aren't here.\n\r", ch);
    if (is_awake(*victim))
        return act("$N is already awake.", ch, {}, victim, TO_ACTOR);
    // Tested before the message, so that a sleeper held by magic is not told of being woken when
    // do_stand would refuse to raise it.
    if (victim->affected_by.has(AFF_SLEEP))
        return act("You can't wake $M!", ch, {}, victim, TO_ACTOR);

    // The message may set off a program that ends the victim, so its life is watched before
    // do_stand is called on it.
    const life_watch victim_life{*victim};
    act("$n wakes you.", ch, {}, victim, TO_VICT, POSITION_SLEEPING);
    if (!victim_life.ended())
        do_stand(*victim, "");
}

void do_sneak(character& ch, std::string_view)
{
    text_to_char("You attempt to move silently.\n\r", ch);
    // The earlier affect goes first, so a failed attempt also ends the sneaking that an earlier
    // success gave. If the flag is still set afterwards it has another source, and no roll is
    // made.
    affect_remove_sn(ch, sn_sneak);
    if (ch.affected_by.has(AFF_SNEAK))
        return;
    // The roll must be below the skill: with a skill of 60, a roll of 59 succeeds and 60 fails.
    if (random_percent() >= get_skill(ch, sn_sneak))
        return improve_skill(ch, sn_sneak, false, 3);

    text_to_char("{WYour attempt was successful!{x\n\r", ch);
    improve_skill(ch, sn_sneak, true, 3);
    affect_add(ch, {.sn = sn_sneak, .level = ch.level, .duration = ch.level, .bitvector = AFF_SNEAK});
}

void do_hide(character& ch, std::string_view argument)
{
    if (const std::string name = first_word(argument); !name.empty())
        return hide_object(ch, name);

    text_to_char("You attempt to hide.\n\r", ch);
    const bool hidden = random_percent() < get_skill(ch, sn_hide);
    // Assigned either way, so a failed attempt reveals a character who was hidden before.
    ch.affected_by.assign(AFF_HIDE, hidden);
    if (hidden)
        text_to_char("{WYour attempt was succsessful!{x\n\r", ch);
    improve_skill(ch, sn_hide, hidden, 3);
}

void do_visible(character& ch, std::string_view)
{
    for (const int sn : {sn_invisibility, sn_mass_invis, sn_sneak, sn_shadowslip})
        affect_remove_sn(ch, sn);
    // Flags can be set without one of the affects removed above, as do_hide does with AFF_HIDE, so
    // they are cleared directly as well.
    ch.affected_by.clear(AFF_HIDE | AFF_INVISIBLE | AFF_SNEAK);
    ch.affected_by2.clear(AFF2_SHADOW_SLIP);
    text_to_char("Ok.\n\r", ch);
}
