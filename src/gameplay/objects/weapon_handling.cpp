/*
 * Lets a character wield a second weapon, draw arrows from a quiver, pull lodged arrows out and
 * move weapons in and out of sheaths. Each command runs its refusals first, tells the player the
 * reason for most of them, and then moves the object. Messages sent with act may set off programs
 * that move or destroy things, so several steps look again at who holds an object before they go
 * on. Slots are freed through remove_from_slot and drawn arrows put on through wear_obj, while the
 * state of a quiver or sheath lives in the object itself, as values and contents.
 */
#include "gameplay/objects/weapon_handling.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/objects/taking.hpp"
#include "gameplay/objects/wearing.hpp"
#include "mechanics/combat/damage.hpp"

namespace {

// A quiver's values.
constexpr int ARROWS_LEFT = 0;
// Index of the prototype number from which do_draw creates an arrow for each draw.
constexpr int ARROW_VNUM = 1;

// Shared because do_second tests for a primary weapon twice, before and after the old off-hand
// weapon comes off.
constexpr std::string_view NEEDS_PRIMARY = "You need to wield a primary weapon, before using a secondary one!\n\r";

// One row per place where an arrow can lodge. The factors scale the arrow's own dice: with
// value[1] = 2 and value[2] = 6, the rib row rolls 2 dice of 6, the arm row 6 of 12 and the leg
// row 4 of 12.
struct arrow_wound {
    int location;
    wear_flag lodged_in;
    int dice_factor;
    int size_factor;
    act_template message;
};

// In the order in which arrows come out.
constexpr arrow_wound ARROW_WOUNDS[] = {
    {WEAR_LOC_LODGE_RIB, WEAR_LODGE_RIB, 1, 1, "{WWith a wrenching pull, you dislodge $p {Wfrom your chest.{x"},
    {WEAR_LOC_LODGE_ARM, WEAR_LODGE_ARM, 3, 2, "{WWith a tug you dislodge $p {Wfrom your arm.{x"},
    {WEAR_LOC_LODGE_LEG, WEAR_LODGE_LEG, 2, 2, "{WWith a tug you dislodge $p {Wfrom your leg.{x"},
};

// Empty when the object may go into the off hand.
std::string_view off_hand_refusal(const character& ch, const object& weapon)
{
    if (weapon.item_type != ITEM_WEAPON)
        return "You must wield a weapon.\n\r{RThanks to Wrenna for letting me know{x\n\r";
    if (has_weapon_flag(weapon, WTYPE_TWOHANDS))
        return "You cannot wield a two-handed weapon in your off hand\n\r";
    if (has_weapon_flag(weapon, WTYPE_DOMINANT_HAND) && ch.char_class != CLASS_LEGIONARE && !is_immortal(ch))
        return "Only Legionaires can wield two dominant handed weapons.\n\r";
    // The reverse is kept by wear_obj, which refuses a shield or held item while the secondary
    // slot is taken. Both tests are needed to keep the two uses of the off hand apart.
    if (get_obj_at_wear_loc(ch, WEAR_LOC_SHIELD) || get_obj_at_wear_loc(ch, WEAR_LOC_HOLD))
        return "You cannot use a secondary weapon while using a shield or holding an item\n\r";
    return {};
}

void pull_out(character& ch, object& arrow, const arrow_wound& wound)
{
    // The product is formed in 64 bits and then brought back into range, so a huge arrow value
    // cannot overflow an int.
    const int hurt = roll_dice(saturate(int64_t{arrow.value[1]} * wound.dice_factor),
                               saturate(int64_t{arrow.value[2]} * wound.size_factor));
    // toggle flips both bits, so this counts on the arrow having its lodge flag set and WEAR_HOLD
    // clear. Afterwards rule_for finds the hold rule for it, and it no longer lodges.
    arrow.wear_flags.toggle(wound.lodged_in | WEAR_HOLD);
    // While this flag is set, remove_from_slot refuses to take the arrow off.
    arrow.extra_flags.clear(EXTRA_LODGED);

    // The watch starts before the message, since a program that hears it may end the character;
    // the damage is then skipped.
    const life_watch life{ch};
    act(wound.message, ch, arrow, {}, TO_ACTOR);
    if (arrow.carrier == &ch && is_worn(arrow))
        unequip_char(ch, arrow);
    if (!life.ended())
        damage(ch, ch, hurt, sn_bow, DAM_SLASH, true);
}

// A forged sheath has a description of its own. Builders may leave a prototype's `orig_short` out.
std::string_view base_description(const object& sheath)
{
    const obj_index& prototype = *sheath.obj_index;
    const bool forged = prototype.vnum == OBJ_VNUM_ELITE_HARNESS || prototype.vnum == OBJ_VNUM_BATTLE_RIG;
    const shared_text& base = forged ? sheath.orig_short : prototype.orig_short;
    return base.empty() ? prototype.short_descr : base;
}

// Rebuilds the description from the base text instead of adding to the present one, so repeated
// use does not pile up endings. Only the first object inside is named: a sheath with a dagger on
// top reads as the sheath "holding: " the dagger.
void describe_by_contents(object& sheath)
{
    if (const object* held = sheath.contents.first())
        sheath.short_descr = format_text("%s{x holding: %s", base_description(sheath), held->short_descr);
    else
        sheath.short_descr = base_description(sheath);
}

// "<weapon> in <sheath>" or "<weapon> from <sheath>".
struct sheath_phrase {
    // Each call takes one word off the front of text, so "dagger in scabbard" fills weapon, link
    // and sheath in turn. Members are initialised in the order of their declaration, not of this
    // list, so reordering the fields below would mix up the words.
    explicit sheath_phrase(std::string_view text)
        : weapon(peel_argument(text)), link(peel_argument(text)), sheath(peel_argument(text))
    {
    }

    std::string weapon;
    std::string link;
    std::string sheath;
};

// Null, with the reason told, without one.
object* sheath_named(character& ch, const sheath_phrase& phrase)
{
    object* sheath = nullptr;
    if (object_choice{phrase.weapon}.several || object_choice{phrase.sheath}.several)
        text_to_char("You can't do that.\n\r", ch);
    else if (sheath = get_obj_here(ch, phrase.sheath); !sheath)
        act("I see no $T here.", ch, {}, phrase.sheath, TO_ACTOR);
    else if (sheath->item_type != ITEM_SHEATH)
        text_to_char("That's not a sheath.\n\r", ch);
    else
        return sheath;
    // An object of the wrong type also ends up here with sheath set, hence the literal null.
    return nullptr;
}

void get_from_sheath(character& ch, object& weapon, object& sheath)
{
    if (refuse_to_lift(ch, weapon))
        return;

    end_shelf_life(weapon, sheath);
    obj_into_char(weapon, ch);
    act("{WYou slide $p {Wfrom its sheath, ready to do battle.{x", ch, weapon, sheath, TO_ACTOR);
    act("{W$n {Wslides $p {Wfrom $P {Wwith a flourish, looking even more deadly now.{x", ch, weapon, sheath, TO_ROOM);
}

} // namespace

void do_second(character& ch, std::string_view argument)
{
    object* weapon = inventory_item_named(ch, argument, "Wear which weapon in your off-hand?\n\r",
                                          "You have no such thing in your backpack.\n\r");
    if (!weapon)
        return;
    if (const std::string_view refusal = off_hand_refusal(ch, *weapon); !refusal.empty())
        return text_to_char(refusal, ch);
    if (refuse_if_too_inexperienced(ch, *weapon))
        return;
    if (!get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED))
        return text_to_char(NEEDS_PRIMARY, ch);
    // The weapon is looked for again because a program that heard of the removal may have taken
    // it.
    if (!remove_from_slot(ch, WEAR_LOC_SECONDARY, true) || !is_in_inventory(*weapon, ch))
        return;

    // The strength that the old off-hand weapon gave may have been what held the primary.
    const object* primary = get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED);
    if (!primary)
        return text_to_char(NEEDS_PRIMARY, ch);
    // Counterpart of the test in wield, which refuses a two-handed weapon while the off hand is in
    // use.
    if (has_weapon_flag(*primary, WTYPE_TWOHANDS))
        return text_to_char("You cannot wield a secondary weapon while wielding a two-handed one\n\r", ch);

    act_for_all("$n wields $p in $s off-hand.", "You wield $p in your off-hand.", ch, weapon);
    equip_char(ch, *weapon, WEAR_LOC_SECONDARY);
}

void do_draw(character& ch, std::string_view)
{
    object* quiver = get_obj_at_wear_loc(ch, WEAR_LOC_WAIST);
    if (!quiver)
        return text_to_char("{WYou aren't wearing a quiver where you can get to it.{x\n\r", ch);
    if (quiver->item_type != ITEM_QUIVER)
        return text_to_char("{WYou can only draw arrows from a quiver.{x\n\r", ch);
    if (get_obj_at_wear_loc(ch, WEAR_LOC_NOCKED))
        return text_to_char("{WYou already have an arrow nocked!{x\n\r", ch);
    if (quiver->value[ARROWS_LEFT] <= 0)
        return;

    // The delay is imposed before the prototype is looked up, so a failed lookup costs it as well.
    impose_wait(ch, PULSE_VIOLENCE);
    obj_index* prototype = get_obj_index(quiver->value[ARROW_VNUM]);
    if (!prototype)
        return text_to_char("ARROW VNUM NOT FOUND", ch);

    object& arrow = *create_object(prototype, 0);
    obj_into_char(arrow, ch);
    --quiver->value[ARROWS_LEFT];
    act_for_all("{W$n draws $p{W from $P{W.{x", "{WYou draw $p{W from $P{W.{x", ch, arrow, quiver);
    if (is_in_inventory(arrow, ch))
        wear_obj(ch, arrow, true);

    // The quiver may have been destroyed by a program in the meantime, hence the test of valid. A
    // draw that takes the count from 1 to 0 uses the quiver up; from 12 to 11 it stays.
    if (quiver->valid && quiver->value[ARROWS_LEFT] == 0) {
        act("{WYour $p {Wis now out of arrows, you need to find another one.{x", ch, quiver, {}, TO_ACTOR);
        extract_obj(*quiver);
    }
}

void do_dislodge(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("{WDislodge what?{x\n\r", ch);
    // The argument has to be present but does not choose the arrow. The first occupied place in
    // the table decides, and one command pulls out one arrow.
    for (const arrow_wound& wound : ARROW_WOUNDS)
        if (object* arrow = get_obj_at_wear_loc(ch, wound.location))
            return pull_out(ch, *arrow, wound);
    text_to_char("{WYou have nothing lodged in your body.{x\n\r", ch);
}

void do_sheath(character& ch, std::string_view argument)
{
    const sheath_phrase phrase{argument};
    if (phrase.sheath.empty())
        return text_to_char("Put what in what?\n\r", ch);
    if (phrase.link != "in")
        return text_to_char("Syntax: sheath <weapon> in <sheath>", ch);
    object* sheath = sheath_named(ch, phrase);
    if (!sheath)
        return;

    object* weapon = get_obj_inventory(ch, phrase.weapon);
    if (!weapon)
        return text_to_char("You do not have that item.\n\r", ch);
    // Without this test a sheath in the inventory could be put inside itself.
    if (weapon == sheath)
        return text_to_char("You can't fold it into itself.\n\r", ch);
    if (!may_drop_obj(ch, *weapon))
        return text_to_char("You can't let go of it.\n\r", ch);

    obj_into_obj(*weapon, *sheath);
    act_for_all("{W$n {Wsheaths $p {Win $P{W.{x", "{WYou sheath $p {Win $P{W.{x", ch, weapon, sheath);
    // Done after the move, so that the contents are up to date, and after the message, which still
    // names the sheath by its earlier description.
    describe_by_contents(*sheath);
}

void do_pull(character& ch, std::string_view argument)
{
    const sheath_phrase phrase{argument};
    if (phrase.sheath.empty())
        return text_to_char("Pull what from what?\n\r", ch);
    if (phrase.link != "from")
        return text_to_char("Syntax: pull <weapon> from <sheath>", ch);
    object* sheath = sheath_named(ch, phrase);
    if (!sheath)
        return;

    object* weapon = get_obj_in_list(ch, phrase.weapon, sheath->contents);
    if (!weapon)
        return act("I see nothing like that in the $T.", ch, {}, phrase.sheath, TO_ACTOR);
    if (!may_drop_obj(ch, *weapon))
        return text_to_char("You can't let go of it.\n\r", ch);

    get_from_sheath(ch, *weapon, *sheath);
    // Also runs when the weapon was refused; the contents are then unchanged and the same text
    // results.
    describe_by_contents(*sheath);
}
