/*
 * Carries an element's harm past the hit points: to a victim's body, to the things a victim
 * carries, to the contents of a room, or to one object. The public functions each hand strike
 * their own element constant, which pairs an optional affliction with a table of vulnerable item
 * types. Objects go one by one through strike_object, where roll_weakness picks a table row and
 * the row's result leads to etching, poisoning, spilling or destruction. Spilled contents come
 * back into strike_object at half strength. Showing a message can end a life or remove an object,
 * so validity is tested again after act calls.
 */
#include "mechanics/combat/damage_effects.hpp"

#include "core/core.hpp"
#include "core/world/conditions.hpp"

#include <span>

namespace {

enum class consequence { destroyed, spilled, etched, poisoned };

// What an element does to one type of object.
struct weakness {
    int item_type;
    // Added before roll_weakness clamps the chance, so a negative value makes that item type
    // hardier.
    int adjustment; // to the chance
    // Empty for the poison rows, in which case strike_object changes the object without a message.
    act_template text;
    consequence result;
};

using enum consequence;

constexpr weakness ACID_WEAKNESSES[] = {
    {ITEM_SCROLL, 10, "$p is burned into waste.", spilled},    {ITEM_WAND, -10, "$p corrodes and breaks.", spilled},
    {ITEM_STAFF, -10, "$p corrodes and breaks.", spilled},     {ITEM_ARMOR, 0, "$p is pitted and etched.", etched},
    {ITEM_CLOTHING, 0, "$p is corroded into scrap.", spilled}, {ITEM_CONTAINER, 0, "$p fumes and dissolves.", spilled},
    {ITEM_NPC_CORPSE, 0, "$p fumes and dissolves.", spilled},  {ITEM_PC_CORPSE, 0, "$p fumes and dissolves.", spilled},
    {ITEM_GOLEM_BAG, 0, "$p fumes and dissolves.", spilled},
};

constexpr weakness COLD_WEAKNESSES[] = {
    {ITEM_POTION, 25, "$p freezes and shatters!", destroyed},
    {ITEM_DRINK, 5, "$p freezes and shatters!", destroyed},
};

constexpr weakness FIRE_WEAKNESSES[] = {
    {ITEM_SCROLL, 50, "$p crackles and burns!", spilled},  {ITEM_WAND, 0, "$p sparks and sputters!", spilled},
    {ITEM_STAFF, 10, "$p smokes and chars!", spilled},     {ITEM_POTION, 25, "$p bubbles and boils!", spilled},
    {ITEM_CONTAINER, 0, "$p ignites and burns!", spilled}, {ITEM_PILL, 0, "$p melts and drips!", spilled},
};

constexpr weakness POISON_WEAKNESSES[] = {
    {ITEM_FOOD, 0, {}, poisoned},
    {ITEM_DRINK, 0, {}, poisoned},
};

constexpr weakness SHOCK_WEAKNESSES[] = {
    {ITEM_WAND, 10, "$p overloads and explodes!", destroyed},
    {ITEM_STAFF, 10, "$p overloads and explodes!", destroyed},
    {ITEM_JEWELRY, -10, "$p is fused into a worthless lump.", destroyed},
};

// The strength a victim saves against: level 60 and amount 200 give 15 + 10 = 25. Both divisions
// drop the remainder, so an amount under 20 adds nothing.
int force_of(int level, int amount)
{
    return level / 4 + amount / 20;
}

void weaken_with(character& victim, int sn, int level, int duration, flag_bits bits)
{
    affect_merge(victim, {.sn = sn,
                          .level = level,
                          .duration = duration,
                          .location = APPLY_STRENGTH,
                          .modifier = -1,
                          .bitvector = bits});
}

void chill(character& victim, int level, int amount)
{
    // A save spares the victim the strength loss but not the hunger change below. A life that ends
    // during the messages gets neither.
    if (!roll_spell_save(force_of(level, amount), victim, DAM_COLD)) {
        const life_watch life{victim};
        act("$n turns blue and shivers.", victim, {}, {}, TO_ROOM);
        act("A chill sinks deep into your bones.", victim, {}, {}, TO_ACTOR);
        if (life.ended())
            return;
        weaken_with(victim, sn_chill_touch, level, 6, 0);
    }
    adjust_condition(victim, CONDITION_HUNGER, amount / 20);
}

void blind_with_smoke(character& victim, int level, int amount)
{
    // A victim already blind skips the save and the messages, so a second blindness is not stacked
    // on the first. Thirst changes all the same.
    if (!victim.affected_by.has(AFF_BLIND) && !roll_spell_save(force_of(level, amount), victim, DAM_FIRE)) {
        const life_watch life{victim};
        act("$n is blinded by smoke!", victim, {}, {}, TO_ROOM);
        act("Your eyes tear up from smoke...you can't see a thing!", victim, {}, {}, TO_ACTOR);
        if (life.ended())
            return;
        // No duration is given, so the affect takes whatever default its type has.
        affect_add(
            victim,
            {.sn = sn_fire_breath, .level = level, .location = APPLY_HITROLL, .modifier = -4, .bitvector = AFF_BLIND});
    }
    adjust_condition(victim, CONDITION_THIRST, amount / 20);
}

void sicken(character& victim, int level, int amount)
{
    if (roll_spell_save(force_of(level, amount), victim, DAM_POISON))
        return;
    const life_watch life{victim};
    text_to_char("You feel poison coursing through your veins.\n\r", victim);
    act("$n looks very ill.", victim, {}, {}, TO_ROOM);
    if (!life.ended())
        weaken_with(victim, sn_poison, level, level / 2, AFF_POISON);
}

void daze(character& victim, int level, int amount)
{
    const int force = force_of(level, amount);
    if (roll_spell_save(force, victim, DAM_LIGHTNING))
        return;
    text_to_char("Your muscles stop responding.\n\r", victim);
    // Never shortens a daze already running, and lasts at least 12. Level 20 and amount 40 give a
    // force of 5 + 2 = 7, which is raised to 12; level 60 and amount 200 give 25.
    victim.daze = std::max({victim.daze, 12, force});
}

struct element {
    // Null for an element that leaves the body alone, as acid does; strike tests it before
    // calling.
    void (*afflict)(character& victim, int level, int amount);
    std::span<const weakness> weaknesses;
    flags<extra_flag> exempt = EXTRA_BURNPROOF | EXTRA_NOPURGE;
};

constexpr element ACID{nullptr, ACID_WEAKNESSES};
constexpr element COLD{chill, COLD_WEAKNESSES};
constexpr element FIRE{blind_with_smoke, FIRE_WEAKNESSES};
// Replaces the default exemptions instead of adding to them: bless takes the place of nopurge.
constexpr element POISON{sicken, POISON_WEAKNESSES, EXTRA_BURNPROOF | EXTRA_BLESS};
constexpr element SHOCK{daze, SHOCK_WEAKNESSES};

int64_t chance_to_harm(const object& obj, int level, int amount)
{
    int64_t chance = level / 4 + amount / 10;
    // Halves whatever lies above 25, then whatever still lies above 50. Level 200 and amount 1000
    // start at 150, drop to 125 / 2 + 25 = 87, then to 37 / 2 + 50 = 68.
    for (const int threshold : {25, 50})
        if (chance > threshold)
            chance = (chance - threshold) / 2 + threshold;
    if (obj.extra_flags.has(EXTRA_BLESS))
        chance -= 5;
    // The result may be far below zero for a high-level object; the caller clamps it. Widening
    // first keeps the doubling from overflowing.
    return chance - int64_t{obj.level} * 2;
}

// Null when the object escapes.
const weakness* roll_weakness(const element& kind, const object& obj, int level, int amount)
{
    const bool is_full_drink = obj.item_type == ITEM_DRINK && obj.value[1] == obj.value[0];
    // The poison test compares addresses, so the element must reach here by reference to the
    // constant itself; a copy would lose the exemption of full drinks.
    if (obj.extra_flags.has(kind.exempt) || (&kind == &POISON && is_full_drink) || random_range(0, 4) == 0)
        return nullptr;

    const auto found = std::ranges::find(kind.weaknesses, obj.item_type, &weakness::item_type);
    if (found == kind.weaknesses.end())
        return nullptr;
    // Clamped after the adjustment, so a listed type that gets this far has at least a chance of 5
    // and at most 95, whatever its level.
    const int64_t chance = std::clamp<int64_t>(chance_to_harm(obj, level, amount) + found->adjustment, 5, 95);
    // Points into a constant table, so the row outlives the object it was chosen for.
    return random_percent() <= chance ? &*found : nullptr;
}

// The mark goes under skill 0, which player files keep.
void etch(object& armor, int level)
{
    copy_index_affects(armor);
    // An armour affect already present is reused whatever its skill, so repeated etching deepens
    // one entry instead of adding another each time.
    if (affect* mark = armor.affects.find_if([](const affect& aff) { return aff.location == APPLY_AC; })) {
        mark->sn = sn_reserved;
        mark->level = std::max(mark->level, level);
        add_saturating(mark->modifier, 1);
    } else {
        affect_add_object(armor,
                          {.sn = sn_reserved, .level = level, .duration = -1, .location = APPLY_AC, .modifier = 1});
    }

    // The wearer's own armour values take the same step of 1 as the affect, which keeps the two in
    // line while the piece is worn.
    if (armor.carrier && is_worn(armor))
        for (int& value : armor.carrier->armor)
            add_saturating(value, 1);
}

void strike_object(const element& kind, object& obj, int level, int amount);

// What has no floor to fall on goes with its container.
void spill_contents(const element& kind, object& obj, int level, int amount)
{
    // Null for an object that is neither carried nor lying in a room, such as one inside another
    // container.
    room_index* floor = obj.carrier ? obj.carrier->in_room : obj.in_room;
    if (!floor)
        return;
    for (object& inside : obj.contents) {
        obj_from_obj(inside);
        obj_into_room(inside, *floor);
        // Nested containers halve again at each depth: level 60 and amount 200 become 30 and 100
        // for the contents, then 15 and 50 for what those spill.
        strike_object(kind, inside, level / 2, amount / 2);
    }
}

void strike_object(const element& kind, object& obj, int level, int amount)
{
    const weakness* harm = roll_weakness(kind, obj, level, amount);
    if (!harm)
        return;

    // In a room, the first character there serves as the actor of the message; in an empty room
    // the object is harmed silently.
    character* witness = obj.in_room ? obj.in_room->characters.first() : obj.carrier;
    if (witness && !harm->text.empty())
        act(harm->text, *witness, obj, {}, TO_ALL);
    // The message may have led to the object's removal, and extracting it a second time must not
    // happen.
    if (!obj.valid)
        return;

    switch (harm->result) {
    case etched:
        return etch(obj, level);
    case poisoned:
        obj.value[3] = 1;
        return;
    case spilled:
        // The contents must leave before the container is extracted in the next case.
        spill_contents(kind, obj, level, amount);
        [[fallthrough]];
    case destroyed:
        return extract_obj(obj);
    }
}

void strike(const element& kind, spell_target target, int level, int amount)
{
    // A target object takes precedence over a victim, and a victim over a room, so only one of the
    // three is struck.
    if (target.obj)
        return strike_object(kind, *target.obj, level, amount);
    if (!target.victim && !target.room)
        return;

    if (target.victim && kind.afflict)
        kind.afflict(*target.victim, level, amount);
    for (object& obj : target.victim ? target.victim->carrying : target.room->contents)
        strike_object(kind, obj, level, amount);
}

} // namespace

void acid_damage_effect(spell_target target, int level, int amount)
{
    strike(ACID, target, level, amount);
}

void cold_damage_effect(spell_target target, int level, int amount)
{
    strike(COLD, target, level, amount);
}

void fire_damage_effect(spell_target target, int level, int amount)
{
    strike(FIRE, target, level, amount);
}

void poison_damage_effect(spell_target target, int level, int amount)
{
    strike(POISON, target, level, amount);
}

void shock_damage_effect(spell_target target, int level, int amount)
{
    strike(SHOCK, target, level, amount);
}
