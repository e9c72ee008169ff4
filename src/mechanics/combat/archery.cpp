/*
 * Lets a character shoot a held arrow at someone one room away. The command first checks the
 * equipment and the name, then looks for the target, then refuses closed doors, targets too near
 * and protected targets, and only then shoots. Later steps rely on earlier ones: the arrow is
 * dereferenced without a test because the equipment check has passed. A hit leaves the arrow worn
 * by the target, and a miss leaves it on the floor of the target's room.
 */
#include "mechanics/combat/archery.hpp"

#include "core/core.hpp"
#include "gameplay/objects/wearing.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

constexpr int SHOT_WAIT = 2 * PULSE_VIOLENCE;

constexpr attack_texts SHOT{
    .to_actor = "{WYou fire $p {Wat $N{W.{x",
    .to_victim = "{W$n {Wfires $p {Wat you.{x",
    .to_others = "{W$n {Wfires $p {Wat $N{W.{x",
};

struct arrow_wound {
    wear_flag place;
    int damage_percent;
};

// One row is drawn for each hit and sets both where the arrow lodges and how much it hurts. A roll
// of 20 does 20 in the leg, 30 in the rib and 40 in the arm.
constexpr arrow_wound ARROW_WOUNDS[] = {{WEAR_LODGE_LEG, 100}, {WEAR_LODGE_RIB, 150}, {WEAR_LODGE_ARM, 200}};

// A null target means nobody was found. The exit is set only for a target seen in a neighbouring
// room.
struct sighting {
    character* target = nullptr;
    const room_exit* through = nullptr;
};

// The archer sees by the other room's light. Nothing else happens while its room is swapped.
character* seen_in(room_index& room, character& ch, std::string_view name)
{
    // Only the pointer changes, not either room's list of characters. It must be put back before
    // every way out, or the archer would point at a room that does not list it.
    room_index* own_room = std::exchange(ch.in_room, &room);
    character* found = get_char_room(ch, name);
    ch.in_room = own_room;
    return found;
}

sighting find_target(character& ch, std::string_view name)
{
    // An empty name means the current opponent; shot_refusal has already turned away an empty name
    // without one.
    if (name.empty())
        return {.target = ch.fighting};
    if (character* near = get_char_room(ch, name))
        return {.target = near};

    // Looks one room deep, skips empty exit slots and takes the first match in exit order.
    // Neighbours count only if their area has the same name as the archer's.
    for (const room_exit* exit : ch.in_room->exits)
        if (exit && exit->to_room && same_text(exit->to_room->area->name, ch.in_room->area->name))
            if (character* far = seen_in(*exit->to_room, ch, name))
                return {.target = far, .through = exit};
    return {};
}

// Empty when the character is ready to shoot.
std::string_view shot_refusal(const character& ch, std::string_view name)
{
    const object* bow = get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED);
    const object* arrow = get_obj_at_wear_loc(ch, WEAR_LOC_HOLD);
    if (!bow)
        return "{WWhat are you going to do, throw the arrow at them?{x\n\r";
    // The bow is known to exist here, and the arrow is likewise tested for null before its type is
    // read. Keep each pair in that order.
    if (bow->value[0] != WCLASS_BOW)
        return "{WYou might want to use a bow to fire that arrow with{x\n\r";
    if (name.empty() && !ch.fighting)
        return "{WFire an arrow at who?{x\n\r";
    if (name == "none" || name == "self")
        return "{WHow exactly did you plan on firing an arrow at yourself?{x\n\r";
    if (!arrow)
        return "{WYou hold nothing in your hand.{x\n\r";
    if (arrow->item_type != ITEM_ARROW)
        return "{WYou can only a fire arrows or quarrels.{x\n\r";
    return {};
}

void hit_with_arrow(character& ch, character& target, object& arrow)
{
    const arrow_wound& wound = random_row(ARROW_WOUNDS);
    const fight_watch fight{ch, target};
    obj_from_char(arrow);
    obj_into_char(arrow, target);
    // Toggling flips both bits: an arrow that had the hold bit and no lodge bit can now be worn
    // only at the wound. This must happen before wear_obj, which is to put it there.
    arrow.wear_flags.toggle(wound.place | WEAR_HOLD);
    wear_obj(target, arrow, true);
    arrow.extra_flags.toggle(EXTRA_LODGED);

    // The roll is widened before it is multiplied: 14 at 150 percent gives 2100 / 100 = 21.
    const int amount = saturate(int64_t{roll_dice(arrow.value[1], arrow.value[2])} * wound.damage_percent / 100);
    // Moving and wearing the arrow come between the watch and the damage, so the fight is checked
    // again.
    if (!fight.ended())
        damage(ch, target, amount, sn_bow, DAM_PIERCE, true);
}

void miss_with_arrow(character& ch, const character& target, object& arrow)
{
    obj_from_char(arrow);
    obj_into_room(arrow, *target.in_room);
    act("{WYou fire $p {Wmissing, and it lands harmlessly on the ground.{x", ch, arrow, {}, TO_ACTOR);
    act("{W$n fires $p {Wmissing, and it lands harmlessly on the ground.{x", ch, arrow, {}, TO_ROOM);
}

void shoot(character& ch, character& target, object& arrow)
{
    impose_wait(ch, SHOT_WAIT);
    // The narration can fail, or the arrow can leave the archer's hands while it runs. Either way
    // nothing is fired, though the wait has been paid.
    if (!narrate(SHOT, ch, target, &arrow) || arrow.carrier != &ch)
        return;

    // An arrow above the archer's level always misses. Otherwise skill 75 gives 75 * 4 / 5 + 20 =
    // 80, and the roll must fall below that; even skill 0 keeps a threshold of 20.
    const bool hits = ch.level >= arrow.level && random_percent() < get_skill(ch, sn_bow) * 4 / 5 + 20;
    if (hits)
        hit_with_arrow(ch, target, arrow);
    else
        miss_with_arrow(ch, target, arrow);
    improve_skill(ch, sn_bow, hits, 2);
}

} // namespace

void do_fire(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (const std::string_view refusal = shot_refusal(ch, name); !refusal.empty())
        return text_to_char(refusal, ch);

    const auto [target, through] = find_target(ch, name);
    if (!target)
        return text_to_char("{WYou can't find it.{x\n\r", ch);
    if (through && through->flags.has(EXIT_CLOSED))
        return text_to_char("{WYou can't fire through a door.{x", ch);
    // find_target searches the archer's own room first, so someone standing near hides a namesake
    // next door and is refused here.
    if (target->in_room == ch.in_room)
        return text_to_char("{WDon't you think that standing a bit further away would be wise?{x\n\r", ch);
    if (!is_safe(ch, *target))
        shoot(ch, *target, *get_obj_at_wear_loc(ch, WEAR_LOC_HOLD));
}
