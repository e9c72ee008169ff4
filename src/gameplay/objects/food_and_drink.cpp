/*
 * Handles eating, drinking, filling, pouring and poisoning. The commands find the items and refuse
 * what cannot be done; the helpers then change the item's values, tell the room and apply the
 * effects to the character. What an item holds is kept in its value array, whose slots have
 * different meanings for different item types, so the type is checked before the slots are used.
 * Messages can set off programs that end the character, which is why several helpers watch its
 * life before going on.
 */
#include "gameplay/objects/food_and_drink.hpp"

#include "core/core.hpp"
#include "core/world/conditions.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/objects/magic_items.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// The values of drink containers and fountains. Food has its poison mark in the same place.
enum drink_value : int { CAPACITY, AMOUNT_LEFT, LIQUID, POISONED };

constexpr int DRUNK = 10;
// Limits are exceeded only above the number: at exactly 40 a character can still eat, and 41 is
// too full. Drinking is allowed a little longer, up to 45.
constexpr int SATED = 40;
constexpr int BLOATED = 45;
constexpr int SERVINGS_AT_A_FOUNTAIN = 3;

// A number outside the table counts as water.
int liquid_number(const object& vessel)
{
    return has_row(liquid_table, vessel.value[LIQUID]) ? vessel.value[LIQUID] : 0;
}

const liquid_entry& liquid_in(const object& vessel)
{
    return liquid_table[liquid_number(vessel)];
}

bool holds_another_liquid(const object& vessel, const object& source)
{
    // An empty vessel holds no other liquid, whatever number it still carries from before, and can
    // therefore take a new one.
    return vessel.value[AMOUNT_LEFT] != 0 && liquid_number(vessel) != liquid_number(source);
}

bool is_full(const object& vessel)
{
    return vessel.value[AMOUNT_LEFT] >= vessel.value[CAPACITY];
}

// Always false for mobiles, whose pcdata is not read, so they are never too drunk or too full.
bool condition_above(const character& ch, condition_index condition, int limit)
{
    return is_player(ch) && ch.pcdata->condition[condition] > limit;
}

object* fountain_near(const character& ch)
{
    // The first fountain in the room's list is taken; null if there is none.
    return ch.in_room->contents.find_if([](const object& obj) { return obj.item_type == ITEM_FOUNTAIN; });
}

// The ticks are 64 bits wide so that callers can multiply first and leave the narrowing to
// saturate.
void swallow_poison(character& ch, int strength, int64_t ticks)
{
    affect_merge(
        ch, {.sn = sn_poison, .level = fuzz_number(strength), .duration = saturate(ticks), .bitvector = AFF_POISON});
    act("$n chokes and gags.", ch, {}, {}, TO_ROOM);
    text_to_char("You choke and gag.\n\r", ch);
}

void digest_liquid(character& ch, const liquid_entry& liquid, int amount)
{
    adjust_condition(ch, CONDITION_DRUNK, liquid.proof * amount / 36);
    // Integer division drops small sips: with a full value of 1, an amount of 3 gives 3 / 4 = 0,
    // while an amount of 9 gives 2.
    adjust_condition(ch, CONDITION_FULL, liquid.full * amount / 4);
    adjust_condition(ch, CONDITION_THIRST, liquid.thirst * amount / 10);
    adjust_condition(ch, CONDITION_HUNGER, liquid.food * amount / 2);

    if (condition_above(ch, CONDITION_DRUNK, DRUNK))
        text_to_char("You feel drunk.\n\r", ch);
    if (condition_above(ch, CONDITION_FULL, SATED))
        text_to_char("You are full.\n\r", ch);
    if (condition_above(ch, CONDITION_THIRST, SATED))
        text_to_char("Your thirst is quenched.\n\r", ch);
}

void drink_from(character& ch, object& vessel)
{
    const liquid_entry& liquid = liquid_in(vessel);
    // Read before the message is sent, like the amount, and the liquid is a table entry, so
    // nothing below needs the vessel again even if a program removes it.
    const bool poisoned = vessel.value[POISONED] != 0;
    // A fountain gives three servings whatever it holds; a container gives no more than what is
    // left. With a serving of 16, a fountain yields 48, and a container with 5 left yields 5.
    const int amount = vessel.item_type == ITEM_FOUNTAIN ? liquid.serving * SERVINGS_AT_A_FOUNTAIN
                                                         : std::min(liquid.serving, vessel.value[AMOUNT_LEFT]);
    // A vessel with no capacity above zero does not run down.
    if (vessel.value[CAPACITY] > 0)
        add_saturating(vessel.value[AMOUNT_LEFT], -amount);

    const life_watch life{ch};
    act_for_all("$n drinks $T from $p.", "You drink $T from $p.", ch, vessel, liquid.name);
    if (life.ended())
        return;
    digest_liquid(ch, liquid, amount);
    if (poisoned)
        swallow_poison(ch, amount, 3 * amount);
}

void digest_food(character& ch, const object& food)
{
    if (is_player(ch)) {
        // Has to be read before the adjustments, or the end of starvation could not be noticed.
        const bool was_starving = ch.pcdata->condition[CONDITION_HUNGER] == 0;
        adjust_condition(ch, CONDITION_FULL, food.value[0]);
        adjust_condition(ch, CONDITION_HUNGER, food.value[1]);
        if (was_starving && condition_above(ch, CONDITION_HUNGER, 0))
            text_to_char("You are no longer hungry.\n\r", ch);
        else if (condition_above(ch, CONDITION_FULL, SATED))
            text_to_char("You are full.\n\r", ch);
    }
    if (food.value[POISONED] != 0)
        swallow_poison(ch, food.value[0], int64_t{2} * food.value[0]);
}

// Other item types have no effect here; an immortal can get this far with one, since do_eat lets
// immortals eat anything. A token gives a mobile nothing.
void digest(character& ch, object& meal)
{
    if (meal.item_type == ITEM_FOOD) {
        digest_food(ch, meal);
    } else if (meal.item_type == ITEM_PILL) {
        release_stored_spells(ch, meal);
    } else if (meal.item_type == ITEM_TOKEN && is_player(ch)) {
        format_to_char(ch, "{WYou gain {C%d{W QP's{x", meal.value[0]);
        award_quest_points(ch, meal.value[0]);
    }
}

void pour_out(character& ch, object& source)
{
    if (source.value[AMOUNT_LEFT] <= 0)
        return text_to_char("It's already empty.\n\r", ch);

    source.value[AMOUNT_LEFT] = 0;
    // The poison goes out with the liquid. The liquid number stays, so the name can still be read
    // for the messages.
    source.value[POISONED] = 0;
    const std::string_view liquid = liquid_in(source).name;
    act(act_format("You invert $p, spilling %s all over the ground.", liquid), ch, source, {}, TO_ACTOR);
    act(act_format("$n inverts $p, spilling %s all over the ground.", liquid), ch, source, {}, TO_ROOM);
}

// `holder` is the character that it is poured for, if any.
void pour_into(character& ch, object& source, object& target, character* holder)
{
    if (target.item_type != ITEM_DRINK)
        return text_to_char("You can only pour into other drink containers.\n\r", ch);
    if (&target == &source)
        return text_to_char("You cannot change the laws of physics!\n\r", ch);
    // Needed before the amounts are mixed, because a vessel has only one liquid number.
    if (holds_another_liquid(target, source))
        return text_to_char("They don't hold the same liquid.\n\r", ch);
    if (source.value[AMOUNT_LEFT] <= 0)
        return act("There's nothing in $p to pour.", ch, source, {}, TO_ACTOR);
    if (is_full(target))
        return act("$p is already filled to the top.", ch, target, {}, TO_ACTOR);

    // Computed in 64 bits, as a negative amount left could push the difference past an int. With a
    // capacity of 20 and 15 inside, the space is 5, so a source of 10 pours 5 and keeps 5.
    const int space = saturate(int64_t{target.value[CAPACITY]} - target.value[AMOUNT_LEFT]);
    const int amount = std::min(source.value[AMOUNT_LEFT], space);
    source.value[AMOUNT_LEFT] -= amount;
    target.value[AMOUNT_LEFT] += amount;
    // Matters when the target was empty, as its old number may name another liquid.
    target.value[LIQUID] = liquid_number(source);

    const std::string_view liquid = liquid_in(source).name;
    if (holder) {
        act(act_format("You pour some %s for $N.", liquid), ch, {}, holder, TO_ACTOR);
        act(act_format("$n pours you some %s.", liquid), ch, {}, holder, TO_VICT);
        act(act_format("$n pours some %s for $N.", liquid), ch, {}, holder, TO_ROOM_NOT_VICT);
    } else {
        act(act_format("You pour %s from $p into $P.", liquid), ch, source, target, TO_ACTOR);
        act(act_format("$n pours %s from $p into $P.", liquid), ch, source, target, TO_ROOM);
    }
}

bool repels_poison(const object& obj)
{
    return obj.extra_flags.has(EXTRA_BLESS | EXTRA_BURNPROOF);
}

void poison_provisions(character& ch, object& obj, int skill)
{
    if (repels_poison(obj))
        return act("You fail to poison $p.", ch, obj, {}, TO_ACTOR);

    // Remembered before the mark is set, since only provisions that were not yet poisoned can
    // improve the skill; treating the same item again teaches nothing.
    const bool was_clean = obj.value[POISONED] == 0;
    const bool success = random_percent() < skill;
    const life_watch life{ch};
    // The delay falls on success and failure alike, but not on an item that was refused above.
    impose_wait(ch, skill_table[sn_envenom].beats);
    if (success) {
        if (was_clean)
            obj.value[POISONED] = 1;
        act_for_all("$n treats $p with deadly poison.", "You treat $p with deadly poison.", ch, obj);
    } else {
        act("You fail to poison $p.", ch, obj, {}, TO_ACTOR);
    }
    if (was_clean && !life.ended())
        improve_skill(ch, sn_envenom, success, 4);
}

bool repels_venom(const object& weapon)
{
    constexpr auto ENCHANTMENTS =
        WTYPE_FLAMING | WTYPE_FROST | WTYPE_VAMPIRIC | WTYPE_SHARP | WTYPE_VORPAL | WTYPE_SHOCKING;
    // Weapon flags are stored as raw bits in value[4], so they are converted before being tested.
    return repels_poison(weapon) || flags<weapon_flag>::from_bits(weapon.value[4]).has(ENCHANTMENTS);
}

void envenom_weapon(character& ch, object& weapon, int skill)
{
    // In a weapon value[3] is a row of attack_table, while in food and drink the same slot is the
    // poison mark.
    const int attack = weapon.value[3];
    if (repels_venom(weapon))
        return act("You can't seem to envenom $p.", ch, weapon, {}, TO_ACTOR);
    // The row is checked before the table is indexed, so an unknown attack number is refused like
    // a blunt weapon.
    if (!has_row(attack_table, attack) || attack_table[attack].damage_class == DAM_BASH)
        return text_to_char("You can only envenom edged weapons.\n\r", ch);
    if (has_weapon_flag(weapon, WTYPE_POISON))
        return act("$p is already envenomed.", ch, weapon, {}, TO_ACTOR);

    // The roll also sets the strength, so among successes a higher roll is better. At level 51 a
    // roll of 80 gives level 80 * 51 / 100 = 40 and duration 80 * 25 / 100 = 20.
    const int64_t roll = random_percent();
    const bool success = roll < skill;
    const life_watch life{ch};
    impose_wait(ch, skill_table[sn_envenom].beats);
    if (success) {
        affect_add_object(weapon, {.where = WHERE_WEAPON,
                                   .sn = sn_poison,
                                   .level = saturate(roll * ch.level / 100),
                                   .duration = saturate(roll * (ch.level / 2) / 100),
                                   .bitvector = WTYPE_POISON});
        act_for_all("$n coats $p with deadly venom.", "You coat $p with venom.", ch, weapon);
    } else {
        act("You fail to envenom $p.", ch, weapon, {}, TO_ACTOR);
    }
    if (!life.ended())
        improve_skill(ch, sn_envenom, success, 3);
}

} // namespace

void do_drink(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    // Without a name only a fountain in the room will do; a container has to be named.
    object* vessel = name.empty() ? fountain_near(ch) : get_obj_here(ch, name);
    if (!vessel)
        return text_to_char(name.empty() ? "Drink what?\n\r" : "You can't find it.\n\r", ch);
    if (condition_above(ch, CONDITION_DRUNK, DRUNK))
        return text_to_char("You fail to reach your mouth.  *Hic*\n\r", ch);
    if (vessel->item_type != ITEM_DRINK && vessel->item_type != ITEM_FOUNTAIN)
        return text_to_char("You can't drink from that.\n\r", ch);
    if (vessel->item_type == ITEM_DRINK && vessel->value[AMOUNT_LEFT] <= 0)
        return text_to_char("It is already empty.\n\r", ch);

    // Written back as 0 after the report, so the same vessel is not reported again at the next
    // sip.
    if (!has_row(liquid_table, vessel->value[LIQUID])) {
        log_bug("Do_drink: bad liquid number %d.", vessel->value[LIQUID]);
        vessel->value[LIQUID] = 0;
    }
    if (!is_immortal(ch) && condition_above(ch, CONDITION_FULL, BLOATED))
        return text_to_char("You're too full to drink more.\n\r", ch);
    drink_from(ch, *vessel);
}

void do_eat(character& ch, std::string_view argument)
{
    object* meal = inventory_item_named(ch, argument, "Eat what?\n\r");
    if (!meal)
        return;
    // Immortals skip both the test for edible types and the one for fullness.
    if (!is_immortal(ch)) {
        if (meal->item_type != ITEM_FOOD && meal->item_type != ITEM_PILL && meal->item_type != ITEM_TOKEN)
            return text_to_char("That's not edible.\n\r", ch);
        if (condition_above(ch, CONDITION_FULL, SATED))
            return text_to_char("You are too full to eat more.\n\r", ch);
    }

    const life_watch life{ch};
    act_for_all("$n eats $p.", "You eat $p.", ch, meal);
    // The message may have set off a program that ended the eater or removed the meal, so both are
    // checked before it takes effect.
    if (!life.ended() && meal->valid)
        digest(ch, *meal);
    extract_obj(*meal);
}

void do_fill(character& ch, std::string_view argument)
{
    object* vessel = inventory_item_named(ch, argument, "Fill what?\n\r");
    if (!vessel)
        return;
    object* fountain = fountain_near(ch);
    if (!fountain)
        return text_to_char("There is no fountain here!\n\r", ch);
    if (vessel->item_type != ITEM_DRINK)
        return text_to_char("You can't fill that.\n\r", ch);
    // Only a vessel with something in it can be refused here; an empty one takes the fountain's
    // liquid below.
    if (holds_another_liquid(*vessel, *fountain))
        return text_to_char("There is already another liquid in it.\n\r", ch);
    if (is_full(*vessel))
        return text_to_char("Your container is full.\n\r", ch);

    vessel->value[LIQUID] = liquid_number(*fountain);
    // Filled to capacity in one go, and the fountain's own amount is neither asked for nor
    // reduced.
    vessel->value[AMOUNT_LEFT] = vessel->value[CAPACITY];
    const std::string_view liquid = liquid_in(*fountain).name;
    act(act_format("You fill $p with %s from $P.", liquid), ch, vessel, fountain, TO_ACTOR);
    act(act_format("$n fills $p with %s from $P.", liquid), ch, vessel, fountain, TO_ROOM);
}

void do_pour(character& ch, std::string_view argument)
{
    // Takes the first word off the argument, so that first_word then finds the destination.
    const std::string name = peel_argument(argument);
    const std::string destination = first_word(argument);
    if (name.empty() || destination.empty())
        return text_to_char("Pour what into what?\n\r", ch);
    object* source = get_obj_inventory(ch, name);
    if (!source)
        return text_to_char("You don't have that item.\n\r", ch);
    if (source->item_type != ITEM_DRINK)
        return text_to_char("That's not a drink container.\n\r", ch);

    // Tested before the lookups, so "out" always means the ground, even with an object of that
    // name at hand. Objects are then tried before characters.
    if (destination == "out")
        return pour_out(ch, *source);
    if (object* target = get_obj_here(ch, destination))
        return pour_into(ch, *source, *target, nullptr);

    character* holder = get_char_room(ch, destination);
    if (!holder)
        return text_to_char("Pour into what?\n\r", ch);
    // Pouring for someone means pouring into what they hold; pour_into checks that it is a drink
    // container.
    object* held = get_obj_at_wear_loc(*holder, WEAR_LOC_HOLD);
    if (!held)
        return text_to_char("They aren't holding anything.", ch);
    pour_into(ch, *source, *held, holder);
}

void do_envenom(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Envenom what item?\n\r", ch);
    // The whole argument is the name here, not just its first word.
    object* obj = get_obj_in_list(ch, argument, ch.carrying);
    if (!obj)
        return text_to_char("You don't have that item.\n\r", ch);
    const int skill = get_skill(ch, sn_envenom);
    // Past this point the skill is above zero, and both helpers compare their roll with it.
    if (skill <= 0)
        return text_to_char("Are you crazy? You'd poison yourself!\n\r", ch);

    if (obj->item_type == ITEM_FOOD || obj->item_type == ITEM_DRINK)
        poison_provisions(ch, *obj, skill);
    else if (obj->item_type == ITEM_WEAPON)
        envenom_weapon(ch, *obj, skill);
    else
        act("You can't poison $p.", ch, obj, {}, TO_ACTOR);
}
