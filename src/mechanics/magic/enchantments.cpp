/*
 * Changes the magic on objects: enchanting, blessing and cursing, freeing clinging items,
 * recharging and protecting from fire. The two enchanting spells run through one routine fed by a
 * settings table, where a single percent roll picks destruction, stripping, no effect or success.
 * Blessing and cursing also share a routine and pass it the same two auras in opposite order.
 * Removing a curse works on one object, or on a character together with the items carried.
 * Enchanting and recharging may extract the object, so a caller must not use it afterwards without
 * knowing that it survived.
 */
#include "mechanics/magic/enchantments.hpp"

#include "core/core.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"

#include <span>

namespace {

// Whatever differs between enchanting armor and weapons is kept here, so the shared steps need no
// separate branch for each kind.
struct enchantment {
    int sn;
    int item_type;
    std::string_view wrong_type;
    std::span<const int> locations;
    int bonus; // twice this on an exceptional success
    bool hums; // once a bonus has grown past HUM_THRESHOLD

    // The risk of failing, in percent.
    int risk_per_squared_bonus;
    int risk_per_other_affect;
    int relief_per_two_levels;
    int greatest_risk;
    int strip_divisor; // one failure in this many strips or destroys

    int exceptional_above; // at level 0
    act_template destroyed;
    act_template destroyed_to_room;
    act_template exceptional;
    act_template plain;
};

constexpr int HUM_THRESHOLD = 4;
constexpr int TOP_ENCHANTED_LEVEL = 100;

constexpr int ARMOR_BONUSES[] = {APPLY_AC};
constexpr int WEAPON_BONUSES[] = {APPLY_DAMROLL, APPLY_HITROLL};

// The bonus is negative, so a success moves the armor modifier down; the risk uses its square and
// does not care about the sign.
constexpr enchantment ARMOR_ENCHANTMENT{
    .sn = sn_enchant_armor,
    .item_type = ITEM_ARMOR,
    .wrong_type = "That isn't an armor.\n\r",
    .locations = ARMOR_BONUSES,
    .bonus = -1,
    .hums = false,
    .risk_per_squared_bonus = 5,
    .risk_per_other_affect = 20,
    .relief_per_two_levels = 2,
    .greatest_risk = 85,
    .strip_divisor = 3,
    .exceptional_above = 90,
    .destroyed = "$p flares blindingly... and evaporates!",
    .destroyed_to_room = "$p flares blindingly... and evaporates!",
    .exceptional = "$p glows a brillant gold!",
    .plain = "$p shimmers with a gold aura.",
};

constexpr enchantment WEAPON_ENCHANTMENT{
    .sn = sn_enchant_weapon,
    .item_type = ITEM_WEAPON,
    .wrong_type = "That isn't a weapon.\n\r",
    .locations = WEAPON_BONUSES,
    .bonus = 1,
    .hums = true,
    .risk_per_squared_bonus = 2,
    .risk_per_other_affect = 25,
    .relief_per_two_levels = 3,
    .greatest_risk = 95,
    .strip_divisor = 2,
    .exceptional_above = 100,
    .destroyed = "$p shivers violently and explodes!",
    .destroyed_to_room = "$p shivers violently and explodeds!",
    .exceptional = "$p glows a brillant blue!",
    .plain = "$p glows blue.",
};

// Starts at 25, falls with level and rises with the affects already present. For armor at level 40
// with one armor modifier of -2, that is 25 - 40 + 5 * 4 = 5; one unrelated affect more makes it
// 25. The squares are saturated and summed in 64 bits, so extreme modifiers end at the clamp
// instead of overflowing.
int enchanting_risk(const enchantment& spell, int level, const object& obj)
{
    int64_t risk = 25 - spell.relief_per_two_levels * level / 2;
    for_each_affect_of(obj, [&](const affect& aff) {
        if (std::ranges::count(spell.locations, aff.location) > 0)
            risk += int64_t{spell.risk_per_squared_bonus} * saturate(int64_t{aff.modifier} * aff.modifier);
        else
            risk += spell.risk_per_other_affect;
    });

    if (obj.extra_flags.has(EXTRA_BLESS))
        risk -= 15;
    if (obj.extra_flags.has(EXTRA_GLOW))
        risk -= 5;
    return std::clamp(saturate(risk), 5, spell.greatest_risk);
}

void strip_object(character& ch, object& obj)
{
    act("$p glows brightly, then fades...oops.", ch, obj, {}, TO_ACTOR);
    act("$p glows brightly, then fades.", ch, obj, {}, TO_ROOM);

    obj.enchanted = true;
    for (affect& aff : obj.affects)
        affect_remove_object(obj, aff);
    // Every extra flag goes, not just those that enchanting sets, so a blessing or a no-drop mark
    // is lost too.
    obj.extra_flags = {};
}

// Raises each affect the object has at the location, not just the first, and makes it the spell's
// own by overwriting its number; its level is never lowered. Only when there is none does it add a
// new one.
void raise_bonus(const enchantment& spell, int level, object& obj, int location, int bonus)
{
    bool found = false;
    for (affect& aff : obj.affects) {
        if (aff.location != location)
            continue;
        found = true;
        aff.sn = spell.sn;
        aff.level = std::max(aff.level, level);
        add_saturating(aff.modifier, bonus);
        if (spell.hums && aff.modifier > HUM_THRESHOLD)
            obj.extra_flags.set(EXTRA_HUM);
    }

    if (!found)
        affect_add_object(obj, {.where = WHERE_OBJECT,
                                .sn = spell.sn,
                                .level = level,
                                .duration = -1,
                                .location = location,
                                .modifier = bonus});
}

// The bands are tested from the lowest roll up. With armor at risk 60, rolls below 12 destroy, 12
// to 19 strip, 20 to 60 do nothing and higher ones succeed; at level 50 a success above 90 - 10 =
// 80 is exceptional.
void enchant(const enchantment& spell, int level, character& ch, object& obj)
{
    if (obj.item_type != spell.item_type)
        return text_to_char(spell.wrong_type, ch);
    // raise_bonus edits modifiers in place and updates no wearer, which is sound only while nobody
    // is wearing the object.
    if (is_worn(obj))
        return text_to_char("The item must be carried to be enchanted.\n\r", ch);

    const int risk = enchanting_risk(spell, level, obj);
    const int roll = random_percent();
    if (roll < risk / 5) {
        // Both messages name the object, so they must come before it is extracted.
        act(spell.destroyed, ch, obj, {}, TO_ACTOR);
        act(spell.destroyed_to_room, ch, obj, {}, TO_ROOM);
        return extract_obj(obj);
    }
    if (roll < risk / spell.strip_divisor)
        return strip_object(ch, obj);
    if (roll <= risk)
        return text_to_char("Nothing seemed to happen.\n\r", ch);

    const bool is_exceptional = roll > spell.exceptional_above - level / 5;
    // Must precede raise_bonus, which searches only the object's own affects: a bonus still held
    // by the index would be missed, and a second entry added beside it.
    copy_index_affects(obj);
    // The glow of an exceptional success also takes 5 off the risk of the next enchanting.
    obj.extra_flags.set(is_exceptional ? EXTRA_MAGIC | EXTRA_GLOW : EXTRA_MAGIC);
    if (obj.level < TOP_ENCHANTED_LEVEL)
        ++obj.level;
    for (const int location : spell.locations)
        raise_bonus(spell, level, obj, location, is_exceptional ? 2 * spell.bonus : spell.bonus);
    show_object_event(is_exceptional ? spell.exceptional : spell.plain, ch, obj);
}

// A blessing or a curse on an object.
struct aura {
    int sn;
    extra_flag flag;
    int save_modifier;
    act_template already;
    act_template laid;
    // Shown when the opposite spell removes this aura, so it is the text of the aura that goes,
    // not of the one being cast.
    act_template lifted;
    act_template withstands;
};

constexpr aura HOLY_AURA{
    .sn = sn_bless,
    .flag = EXTRA_BLESS,
    .save_modifier = -1,
    .already = "$p is already blessed.",
    .laid = "$p glows with a holy aura.",
    .lifted = "$p glows with a red aura.",
    .withstands = "The holy aura of $p is too powerful for you to overcome.",
};

constexpr aura EVIL_AURA{
    .sn = sn_curse,
    .flag = EXTRA_EVIL,
    .save_modifier = 1,
    .already = "$p is already filled with evil.",
    .laid = "$p glows with a malevolent aura.",
    .lifted = "$p glows a pale blue.",
    .withstands = "The evil of $p is too powerful for you to overcome.",
};

// An aura that no spell laid resists with the object's own level.
void lift_aura(const aura& present, int level, character& ch, object& obj)
{
    // Null when the aura came without a spell. The flag is cleared below in either case, because
    // then there is no affect whose removal could take it away.
    affect* source = affect_find_sn(obj.affects, present.sn);
    if (roll_dispel_save(level, source ? source->level : obj.level, 0))
        return act(present.withstands, ch, obj, {}, TO_ACTOR);

    if (source)
        affect_remove_object(obj, *source);
    obj.extra_flags.clear(present.flag);
    act(present.lifted, ch, obj, {}, TO_ALL);
}

void lay_aura(const aura& wanted, const aura& opposite, int level, int duration, character& ch, object& obj)
{
    if (obj.extra_flags.has(wanted.flag))
        return act(wanted.already, ch, obj, {}, TO_ACTOR);
    if (obj.extra_flags.has(opposite.flag))
        return lift_aura(opposite, level, ch, obj);

    // Worn objects are not refused here as they are in enchant, so the wearer has to receive the
    // modifier as well.
    affect_add_object_and_wearer(obj, {.where = WHERE_OBJECT,
                                       .sn = wanted.sn,
                                       .level = level,
                                       .duration = duration,
                                       .location = APPLY_SAVES,
                                       .modifier = wanted.save_modifier,
                                       .bitvector = wanted.flag});
    act(wanted.laid, ch, obj, {}, TO_ALL);
}

constexpr flags<extra_flag> CLINGING_CURSES = EXTRA_NODROP | EXTRA_NOREMOVE;

// False covers three cases: nothing clings, the curse is marked as beyond removal, or the roll was
// resisted. uncurse_object therefore tests the flags itself first, to tell the caster which
// message applies.
bool try_uncurse(int level, object& obj)
{
    if (!obj.extra_flags.has(CLINGING_CURSES) || obj.extra_flags.has(EXTRA_NOUNCURSE) ||
        roll_dispel_save(level, obj.level, 0))
        return false;

    obj.extra_flags.clear(CLINGING_CURSES);
    return true;
}

void uncurse_object(int level, character& ch, object& obj)
{
    if (!obj.extra_flags.has(CLINGING_CURSES))
        return act("There doesn't seem to be a curse on $p.", ch, obj, {}, TO_ACTOR);
    if (!try_uncurse(level + 2, obj))
        return act("The curse on $p is beyond your power.", ch, obj, {}, TO_ACTOR);

    act("$p glows blue.", ch, obj, {}, TO_ALL);
}

void uncurse_character(int level, character& victim)
{
    if (try_dispel(level, victim, sn_curse))
        announce(victim, "You feel better.\n\r", "$n looks more relaxed.");

    // The predicate does the work: it tries to free each item in turn, and the search stops at the
    // first success. One casting thus frees at most one carried item, passing over those that
    // resist, and without the two extra levels that a directly targeted object gets.
    if (object* freed = victim.carrying.find_if([&](object& obj) { return try_uncurse(level, obj); })) {
        act("Your $p glows blue.", victim, freed, {}, TO_ACTOR);
        act("$n's $p glows blue.", victim, freed, {}, TO_ROOM);
    }
}

} // namespace

// At level 20 a blessing lasts 26, while a curse lasts 40.
void bless_object(int level, character& ch, object& obj)
{
    lay_aura(HOLY_AURA, EVIL_AURA, level, level + 6, ch, obj);
}

void curse_object(int level, character& ch, object& obj)
{
    lay_aura(EVIL_AURA, HOLY_AURA, level, 2 * level, ch, obj);
}

void spell_enchant_armor(int, int level, character& ch, spell_target target)
{
    enchant(ARMOR_ENCHANTMENT, level, ch, *target.obj);
}

void spell_enchant_weapon(int, int level, character& ch, spell_target target)
{
    enchant(WEAPON_ENCHANTMENT, level, ch, *target.obj);
}

void spell_recharge(int, int level, character& ch, spell_target target)
{
    object& obj = *target.obj;
    if (obj.item_type != ITEM_WAND && obj.item_type != ITEM_STAFF)
        return text_to_char("That item does not carry charges.\n\r", ch);

    int& capacity = obj.value[1]; // 0 marks an item that has been recharged
    int& charges = obj.value[2];
    const int difficulty = obj.value[3]; // the stored spell's skill number
    if (difficulty >= 3 * level / 2)
        return text_to_char("Your skills are not great enough for that.\n\r", ch);
    if (capacity == 0)
        return text_to_char("That item has already been recharged once.\n\r", ch);

    const int64_t spent = saturate(int64_t{capacity} - charges);
    // At level 30 with difficulty 20 and 3 of 8 charges left, spent is 5 and the chance 40 + 60 -
    // (20 + 25) = 55; it never drops below half the level. A roll under 27 restores all 5, a roll
    // of 40 restores 2, rolls of 56 to 82 do nothing, and higher ones destroy the item.
    const int64_t chance = std::max<int64_t>(40 + 2 * level - (difficulty + spent * spent), level / 2);
    const int roll = random_percent();
    if (roll <= chance) {
        // Charges may already equal or exceed the capacity; then none are added, but the single
        // recharge is used up all the same.
        if (spent > 0)
            add_saturating(charges, roll < chance / 2 ? spent : std::max<int64_t>(1, spent * roll / 100));
        capacity = 0;
        show_object_event("$p glows softly.", ch, obj);
    } else if (roll <= std::min<int64_t>(3 * chance / 2, 95)) {
        text_to_char("Nothing seems to happen.\n\r", ch);
        // Stops at 1, because a capacity of 0 would mark the item as already recharged.
        if (capacity > 1)
            --capacity;
    } else {
        show_object_event("$p glows brightly and explodes!", ch, obj);
        extract_obj(obj);
    }
}

void spell_fireproof(int sn, int level, character& ch, spell_target target)
{
    object& obj = *target.obj;
    // The affect below sets this same flag, so a second casting is refused instead of stacking.
    if (obj.extra_flags.has(EXTRA_BURNPROOF))
        return act("$p is already protected from burning.", ch, obj, {}, TO_ACTOR);

    affect_add_object(obj, {.where = WHERE_OBJECT,
                            .sn = sn,
                            .level = level,
                            .duration = fuzz_number(level / 4),
                            .bitvector = EXTRA_BURNPROOF});
    act("You protect $p from fire.", ch, obj, {}, TO_ACTOR);
    act("$p is surrounded by a protective aura.", ch, obj, {}, TO_ROOM);
}

void spell_remove_curse(int, int level, character& ch, spell_target target)
{
    if (target.obj)
        uncurse_object(level, ch, *target.obj);
    else
        uncurse_character(level, *target.victim);
}
