/*
 * Holds the steps that spell handlers share: blows that first check that both sides are still
 * there, messages split between caster and others, affects added in pairs or to an item and its
 * wearer, and amounts scaled by level.
 */
#include "mechanics/magic/spell_steps.hpp"

#include "core/core.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"

// The check is made anew at each call, so a handler may strike several times in a row without
// testing between blows.
void engagement::hurt(int amount, int damage_type, int damage_class) const
{
    if (holds())
        damage(ch_, victim_, amount, damage_type, damage_class, true);
}

void engagement::retaliate() const
{
    if (!holds() || &victim_ == &ch_)
        return;
    // The roles are swapped in both calls: the victim is the attacker here.
    check_killer(victim_, ch_);
    attack_round(victim_, ch_, ATTACK_TYPE_NONE);
}

// The nullopt it returns converts to any empty optional, so a search can tell the reason and give
// up in one return statement.
std::nullopt_t refuse_cast(std::string_view reason, const character& ch)
{
    text_to_char(reason, ch);
    return std::nullopt;
}

void tell_caster(character& ch, character& victim, std::string_view to_self, act_template about_other)
{
    if (&victim == &ch)
        text_to_char(to_self, ch);
    else
        act(about_other, ch, {}, victim, TO_ACTOR);
}

void confirm_to_caster(const character& ch, const character& victim, std::string_view text)
{
    if (&victim != &ch)
        text_to_char(text, ch);
}

void announce(character& subject, std::string_view to_subject, act_template to_room)
{
    text_to_char(to_subject, subject);
    act(to_room, subject, {}, {}, TO_ROOM);
}

void show_object_event(act_template text, character& ch, object& obj)
{
    act(text, ch, obj, {}, TO_ACTOR);
    act(text, ch, obj, {}, TO_ROOM);
}

// Takes the affect by value, so it can be rewritten for the twin without touching the caller's
// record. The twin keeps everything but location and modifier.
void affect_add_twins(character& victim, affect aff, int twin_location, int twin_modifier)
{
    affect_add(victim, aff);
    aff.location = twin_location;
    aff.modifier = twin_modifier;
    affect_add(victim, aff);
}

void affect_add_object_and_wearer(object& obj, const affect& aff)
{
    affect_add_object(obj, aff);
    // An item that is only carried, or lies on the floor, changes nobody's values here. The
    // carrier is tested first because the next line dereferences it.
    if (obj.carrier && is_worn(obj))
        apply_affect_modifier(*obj.carrier, aff, true);
}

object* conjure_into_room(int vnum, room_index& room)
{
    object* obj = create_object(get_obj_index(vnum), 0);
    if (obj)
        obj_into_room(*obj, room);
    return obj;
}

int roll_per_level(const character& ch, int low, int high)
{
    // One roll between the two products, not one for each level: level 30 with 1 and 4 rolls from
    // 30 to 120. The products are computed wide and then cut to the range of int.
    return random_range(saturate(int64_t{ch.level} * low), saturate(int64_t{ch.level} * high));
}

int tiered_bonus(int level)
{
    // Each comparison adds 0 or 1: level 17 gives 1, 18 gives 2, 25 gives 3 and 32 gives 4.
    return 1 + (level >= 18) + (level >= 25) + (level >= 32);
}
