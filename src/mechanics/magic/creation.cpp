/*
 * Makes things by magic: food, a spring, a rose, a light, a floating disc, or water in a vessel
 * that already exists. Where an object's strength or lifetime varies, it comes from the spell's or
 * the caster's level. A creation that yields no object ends the spell without a message. Continual
 * light reads cast_target_text to choose between lighting something the caster has and conjuring a
 * light.
 */
#include "mechanics/magic/creation.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/objects/wearing.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

constexpr int LIQUID_WATER = 0;

void make_glow(character& ch, std::string_view name)
{
    object* obj = get_obj_inventory(ch, name);
    if (!obj)
        return text_to_char("You don't see that here.\n\r", ch);
    if (obj->extra_flags.has(EXTRA_GLOW))
        return act("$p is already glowing.", ch, obj, {}, TO_ACTOR);

    obj->extra_flags.set(EXTRA_GLOW);
    act("$p glows with a white light.", ch, obj, {}, TO_ALL);
}

} // namespace

void spell_create_food(int, int level, character& ch, spell_target)
{
    object* food = conjure_into_room(OBJ_VNUM_CONJURED_FOOD, *ch.in_room);
    if (!food)
        return;

    food->value[0] = level / 2;
    food->value[1] = level;
    show_object_event("$p suddenly appears.", ch, *food);
}

void spell_create_spring(int, int level, character& ch, spell_target)
{
    object* spring = conjure_into_room(OBJ_VNUM_SPRING, *ch.in_room);
    if (!spring)
        return;

    spring->timer = level;
    show_object_event("$p flows from the ground.", ch, *spring);
}

void spell_create_rose(int, int, character& ch, spell_target)
{
    object* rose = create_object(get_obj_index(OBJ_VNUM_ROSE), 0);
    if (!rose)
        return;

    obj_into_char(*rose, ch);
    announce(ch, "You create a beautiful red rose.\n\r", "$n has created a beautiful red rose.");
}

void spell_continual_light(int, int, character& ch, spell_target)
{
    if (!cast_target_text.empty())
        return make_glow(ch, cast_target_text);

    if (object* light = conjure_into_room(OBJ_VNUM_CONJURED_LIGHT, *ch.in_room)) {
        act("$n twiddles $s thumbs and $p appears.", ch, light, {}, TO_ROOM);
        act("You twiddle your thumbs and $p appears.", ch, light, {}, TO_ACTOR);
    }
}

void spell_floating_disc(int, int level, character& ch, spell_target)
{
    // The slot is checked before anything is made, so a worn item that can't be removed ends the
    // spell with no stray disc in the inventory.
    object* floating = get_obj_at_wear_loc(ch, WEAR_LOC_FLOATING);
    if (floating && floating->extra_flags.has(EXTRA_NOREMOVE))
        return act("You can't remove $p.", ch, floating, {}, TO_ACTOR);

    object* disc = create_object(get_obj_index(OBJ_VNUM_FLOATING_DISC), 0);
    if (!disc)
        return;

    // The arithmetic runs in 64 bits and is saturated back to int. A level 20 caster with a level
    // 20 spell gets 200, 100 and a timer of 30 to 40.
    const int64_t own_level = ch.level;
    disc->value[0] = saturate(own_level * 10);
    disc->value[3] = saturate(own_level * 5);
    disc->timer = saturate(own_level * 2 - random_range(0, level / 2));
    obj_into_char(*disc, ch);

    announce(ch, "You create a floating disc.\n\r", "$n has created a floating black disc.");
    // The disc is worn only if it still exists and the caster still carries it once the messages
    // are out.
    if (disc->valid && disc->carrier == &ch)
        wear_obj(ch, *disc, true);
}

void spell_create_water(int, int level, character& ch, spell_target target)
{
    object& vessel = *target.obj;
    if (vessel.item_type != ITEM_DRINK)
        return text_to_char("It is unable to hold water.\n\r", ch);

    const int capacity = vessel.value[0];
    int& content = vessel.value[1];
    int& liquid = vessel.value[2];
    if (liquid != LIQUID_WATER && content != 0)
        return text_to_char("It contains some other liquid.\n\r", ch);

    // Rain or worse doubles the offer. At level 20 under a clear sky 40 is offered, but a vessel
    // of 100 holding 70 takes 30; a full one takes nothing and the spell ends silently.
    const int on_offer = level * (weather_state.sky >= SKY_RAINY ? 4 : 2);
    const int water = std::min(on_offer, saturate(int64_t{capacity} - content));
    if (water < 1)
        return;

    liquid = LIQUID_WATER;
    content += water;
    // The keyword is added once; later casts find it and leave the name alone.
    if (!name_match("water", vessel.name))
        vessel.name = format_text("%s water", vessel.name);
    act("$p is filled.", ch, vessel, {}, TO_ACTOR);
}
