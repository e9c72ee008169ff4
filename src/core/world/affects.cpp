/*
 * Keeps a character's numbers and flag words in step with the affects on its own list and on what
 * it wears. Adding stores a copy and applies its bits and modifier. Removing unlinks the affect
 * first, takes both back, and then sets again the bits that another source still grants, because a
 * flag word does not count its sources. The weapon check comes last, since a lost strength bonus
 * can make the wielded weapon too heavy.
 */
#include "core/world/affects.hpp"

#include "core/core.hpp"

namespace {

// In the order of their apply locations.
constexpr int character::*vres_fields[] = {
    &character::vres_cold,  &character::vres_fire,      &character::vres_acid,   &character::vres_negative,
    &character::vres_holy,  &character::vres_lightning, &character::vres_pierce, &character::vres_slash,
    &character::vres_bash,  &character::vres_poison,    &character::vres_energy, &character::vres_disease,
    &character::vres_magic, &character::vres_weapon,    &character::vres_mental, &character::vres_light,
    &character::vres_sound,
};

// Null for armour, which has four values, and for the locations that change nothing.
int* modified_value(character& ch, int location)
{
    // Handing out an address lets one addition serve both for applying a modifier and for taking
    // it back.
    switch (location) {
    case APPLY_STRENGTH:
        return &ch.mod_stat[STAT_STR];
    case APPLY_DEXTERITY:
        return &ch.mod_stat[STAT_DEX];
    case APPLY_INTELLIGENCE:
        return &ch.mod_stat[STAT_INT];
    case APPLY_WISDOM:
        return &ch.mod_stat[STAT_WIS];
    case APPLY_CONSTITUTION:
        return &ch.mod_stat[STAT_CON];
    case APPLY_SEX:
        return &ch.sex;
    case APPLY_MANA:
        return &ch.max_mana;
    case APPLY_HP:
        return &ch.max_hp;
    case APPLY_MOVE:
        return &ch.max_move;
    case APPLY_HITROLL:
        return &ch.hitroll;
    case APPLY_DAMROLL:
        return &ch.damroll;
    }
    if (is_between(location, APPLY_SAVES, APPLY_SAVINGSPELL))
        return &ch.saving_throw;
    // The offset from APPLY_VRES_COLD is the row, so the table needs a row for each location up to
    // APPLY_VRES_SOUND, in the same order.
    if (is_between(location, APPLY_VRES_COLD, APPLY_VRES_SOUND))
        return &(ch.*vres_fields[location - APPLY_VRES_COLD]);
    return nullptr;
}

template <class E>
void assign_bits(flags<E>& word, flag_bits bits, bool on)
{
    word.assign(flags<E>::from_bits(bits), on);
}

// For a weapon the bits live in value[4]: with 5 there, taking back 4 leaves 1.
void apply_object_bits(object& obj, const affect& aff, bool add)
{
    if (aff.where == WHERE_OBJECT)
        assign_bits(obj.extra_flags, aff.bitvector, add);
    else if (aff.where == WHERE_WEAPON && obj.item_type == ITEM_WEAPON)
        obj.value[4] = static_cast<int>(add ? obj.value[4] | aff.bitvector : obj.value[4] & ~aff.bitvector);
}

flag_bits racial_bits(const race_entry& race, int where)
{
    switch (where) {
    case WHERE_AFFECTS:
        return race.affected_by.bits();
    case WHERE_IMMUNE:
        return race.imm_flags.bits();
    case WHERE_RESIST:
        return race.res_flags.bits();
    case WHERE_VULN:
        return race.vuln_flags.bits();
    // A word without a racial counterpart, such as WHERE_AFFECTS2, gets nothing from the race.
    default:
        return 0;
    }
}

// For an affect that is already off its list.
void take_back(character& ch, const affect& aff)
{
    // The bits are cleared before the recheck, which only sets them. Were the affect still on its
    // list, the recheck would find it there and grant its bits again.
    apply_affect_bits(ch, aff.where, aff.bitvector, false);
    apply_affect_modifier(ch, aff, false);
    affect_recheck_bits(ch, aff.where, aff.bitvector);
}

} // namespace

void apply_affect_bits(character& ch, int where, flag_bits bits, bool add)
{
    // Places that belong to objects, such as WHERE_OBJECT, match no case and leave the character
    // alone.
    switch (where) {
    case WHERE_AFFECTS:
        return assign_bits(ch.affected_by, bits, add);
    case WHERE_AFFECTS2:
        return assign_bits(ch.affected_by2, bits, add);
    case WHERE_IMMUNE:
        return assign_bits(ch.imm_flags, bits, add);
    case WHERE_RESIST:
        return assign_bits(ch.res_flags, bits, add);
    case WHERE_VULN:
        return assign_bits(ch.vuln_flags, bits, add);
    }
}

void apply_affect_modifier(character& ch, const affect& aff, bool add)
{
    // Widened before the minus sign, because the lowest int has no positive counterpart.
    const int64_t change = add ? aff.modifier : -int64_t{aff.modifier};
    if (int* value = modified_value(ch, aff.location))
        add_saturating(*value, change);
    else if (aff.location == APPLY_AC)
        for (int& armor : ch.armor)
            add_saturating(armor, change);
    else if (!is_between(aff.location, APPLY_NONE, APPLY_SPELLAFFECT))
        log_bug("Affect_modify: unknown location %d.", aff.location);
}

void affect_modify(character& ch, const affect& aff, bool add)
{
    apply_affect_bits(ch, aff.where, aff.bitvector, add);
    apply_affect_modifier(ch, aff, add);
    drop_weapon_if_too_heavy(ch);
}

void drop_weapon_if_too_heavy(character& ch)
{
    if (is_npc(ch) || ch.weapon_check_pauses > 0)
        return;
    object* weapon = get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED);
    // A `wield` of 12 allows a weight of up to 120; at 121 the weapon falls.
    if (!weapon || obj_carry_weight(*weapon) <= 10 * str_bonus_of(ch).wield)
        return;

    // Until this goes out of scope a nested call of this check returns at once, so the drop is
    // told and done once.
    const weapon_check_pause only_once{ch};
    act("You drop $p.", ch, weapon, {}, TO_ACTOR);
    act("$n drops $p.", ch, weapon, {}, TO_ROOM);
    obj_to_floor(*weapon);
}

void affect_add(character& ch, const affect& aff)
{
    if (!ch.valid)
        return;
    ch.affected.push_front(alloc_affect(aff));
    affect_modify(ch, aff, true);
}

void affect_add_object(object& obj, const affect& aff)
{
    if (!obj.valid)
        return;
    obj.affects.push_front(alloc_affect(aff));
    apply_object_bits(obj, aff, true);
}

void affect_merge(character& ch, affect aff)
{
    // The old values are read before affect_remove recycles their affect. Level 20 over an old 10
    // gives 15, and durations 5 and 3 give 8. `aff` is a copy, so the caller's affect stays as it
    // was.
    if (affect* old = affect_find_sn(ch.affected, aff.sn)) {
        aff.level = saturate((int64_t{aff.level} + old->level) / 2);
        add_saturating(aff.duration, old->duration);
        add_saturating(aff.modifier, old->modifier);
        affect_remove(ch, *old);
    }
    affect_add(ch, aff);
}

void affect_remove(character& ch, affect& aff)
{
    if (ch.affected.empty())
        return log_bug("Affect_remove: no affect.");
    // An affect that is not on this list ends here, before its modifier could be taken off a
    // character that did not have it.
    if (!ch.affected.remove(aff))
        return log_bug("Affect_remove: cannot find paf.");

    take_back(ch, aff);
    // The tick slows a victim of this poison without an affect of its own, so the slowness has to end here.
    if (aff.sn == sn_dagashi_poison)
        take_back(ch, {.bitvector = AFF_SLOW});
    recycle_affect(aff);
    drop_weapon_if_too_heavy(ch);
}

void affect_remove_object(object& obj, affect& aff)
{
    if (obj.affects.empty())
        return log_bug("Affect_remove_object: no affect.");
    if (!obj.affects.remove(aff))
        return log_bug("Affect_remove_object: cannot find paf.");

    apply_object_bits(obj, aff, false);
    recycle_affect(aff);
    if (obj.carrier && is_worn(obj)) {
        take_back(*obj.carrier, aff);
        drop_weapon_if_too_heavy(*obj.carrier);
    }
}

void affect_remove_sn(character& ch, int sn)
{
    // The loop takes out the very element it stands on, so `list` has to allow that during a walk.
    for (affect& aff : ch.affected)
        if (aff.sn == sn)
            affect_remove(ch, aff);
}

void strip_affects(character& ch)
{
    for (affect& aff : ch.affected)
        affect_remove(ch, aff);
    // Assigned whole, so bits that no affect on the list stood for go as well.
    ch.affected_by = race_of(ch).affected_by;
}

affect* affect_find_sn(const list<affect>& affects, int sn)
{
    return affects.find_if([&](const affect& aff) { return aff.sn == sn; });
}

bool has_affect_sn(const character& ch, int sn)
{
    return affect_find_sn(ch.affected, sn) != nullptr;
}

void affect_recheck_bits(character& ch, int where, flag_bits bits)
{
    if (bits == 0)
        return;

    // Racial bits are given back to players only; for a mobile, just affects and worn objects
    // count.
    flag_bits granted = is_player(ch) ? racial_bits(race_of(ch), where) : 0;
    const auto collect = [&](const affect& aff) {
        if (aff.where == where)
            granted |= aff.bitvector;
    };
    for (const affect& aff : ch.affected)
        collect(aff);
    for (const object& obj : ch.carrying)
        if (is_worn(obj))
            for_each_affect_of(obj, collect);
    // The mask keeps the recheck to the bits asked about: with 6 asked and 12 granted, only 4 is
    // set. Nothing is cleared here, so the caller does that beforehand.
    apply_affect_bits(ch, where, bits & granted, true);
}

void spread_plague(const affect& plague, const room_index& room, int rarity_bits)
{
    // A plague of level 10 infects at level 9, for 1 to 18 ticks, and the save below is rolled
    // against level 7.
    const int level = saturate(int64_t{plague.level} - 1);
    const affect infection{.sn = sn_plague,
                           .level = level,
                           .duration = random_range(1, saturate(2 * int64_t{level})),
                           .location = APPLY_STRENGTH,
                           .modifier = -5,
                           .bitvector = AFF_PLAGUE};

    for (character& bystander : room.characters) {
        // The cheap tests come first, so immortals and those already ill roll no save. With
        // rarity_bits 4, a failed save still leads to infection just once in 16 times.
        if (is_immortal(bystander) || bystander.affected_by.has(AFF_PLAGUE) ||
            roll_spell_save(saturate(int64_t{level} - 2), bystander, DAM_DISEASE) || random_bits(rarity_bits) != 0)
            continue;
        text_to_char("You feel hot and feverish.\n\r", bystander);
        affect_merge(bystander, infection);
        act("$n shivers and looks very ill.", bystander, {}, {}, TO_ROOM);
    }
}

void copy_index_affects(object& obj)
{
    // Marks the object and tells whether it was marked before. From here on for_each_affect_of
    // passes over the prototype's affects, so the copies do not count twice.
    if (std::exchange(obj.enchanted, true))
        return;
    for (affect aff : obj.obj_index->affects) {
        // A negative skill number becomes 0 in the copy; the prototype keeps its own, as `aff` is
        // a copy too.
        aff.sn = std::max(aff.sn, 0);
        obj.affects.push_front(alloc_affect(aff));
    }
}
