/*
 * Writes a full account of one object to a reader: a heading, what its values mean for its type,
 * then its affects. The sentences come from the caller's report_wording, so that several reports
 * can share this code and differ in phrasing. The formats in it must therefore take the arguments
 * passed here, in the same order. Own affects and those of the prototype are told apart all the
 * way down, since they are worded differently.
 */
#include "gameplay/information/object_report.hpp"

#include "core/core.hpp"

#include <span>

namespace {

// By weapon_class.
constexpr std::string_view WEAPON_KINDS[] = {"exotic", "sword", "dagger", "spear/staff", "mace/club",
                                             "axe",    "flail", "whip",   "polearm",     "bow"};

// Slots that name no skill are passed over. The closing text is sent even when every slot was, so
// a line begun by the caller still gets its end.
void show_stored_spells(std::span<const int> spells, const report_wording& words, const character& reader)
{
    for (const int sn : spells)
        if (is_named_skill(sn))
            format_to_char(reader, words.spell, skill_table[sn].name);
    text_to_char(words.end_of_spells, reader);
}

void show_weapon(const object& weapon, const report_wording& words, const character& reader)
{
    const auto& value = weapon.value;
    // The class is checked against the table before it is used as an index; one outside it reads
    // "unknown".
    format_to_char(reader, words.weapon_kind, has_row(WEAPON_KINDS, value[0]) ? WEAPON_KINDS[value[0]] : "unknown");

    // The same two values are a number of dice and their sides in the new format, but the lowest
    // and highest damage in the old. There a range of 4 to 9 averages 6, as the half is dropped;
    // the sum is made in 64 bits so that it can't overflow.
    if (weapon.obj_index->new_format)
        format_to_char(reader, words.damage_dice, value[1], value[2], dice_average(value[1], value[2]));
    else
        format_to_char(reader, words.damage_range, value[1], value[2], (int64_t{value[1]} + value[2]) / 2);

    if (value[4] != 0)
        format_to_char(reader, words.weapon_flags, wtype_flags_text(value[4]));
    // The spell belongs to the prototype, not to this one object, and zero or less means none.
    if (const int sn = weapon.obj_index->weapon_spell; sn > 0 && is_named_skill(sn))
        format_to_char(reader, "{WSpellcast: %s\n\r{x", skill_table[sn].name);
}

void show_values(const object& obj, const report_wording& words, const character& reader)
{
    const auto& value = obj.value;
    switch (obj.item_type) {
    case ITEM_SCROLL:
    case ITEM_POTION:
    case ITEM_PILL:
        format_to_char(reader, words.spell_level, value[0]);
        // Every value after the level is a spell slot.
        return show_stored_spells(std::span{value}.subspan(1), words, reader);
    case ITEM_WAND:
    case ITEM_STAFF:
        format_to_char(reader, words.charges, value[2], value[0]);
        // Only value[3] is a spell here; value[0] and value[2] are the charges just shown.
        return show_stored_spells(std::span{value}.subspan(3, 1), words, reader);
    case ITEM_DRINK: {
        const liquid_entry& liquid = row_of(liquid_table, value[2]);
        return format_to_char(reader, words.liquid, liquid.colour, liquid.name);
    }
    case ITEM_CONTAINER:
    case ITEM_GOLEM_BAG:
        format_to_char(reader, words.capacity, value[0], value[3], container_flags_text(value[1]));
        // A multiplier of 100 goes unmentioned.
        if (value[4] != 100)
            format_to_char(reader, words.weight_multiplier, value[4]);
        return;
    case ITEM_WEAPON:
        return show_weapon(obj, words, reader);
    case ITEM_ARMOR:
        return format_to_char(reader, words.armor, value[0], value[1], value[2], value[3]);
    default:
        // Types without a case are left to the caller, whose wording must supply this function.
        return words.show_other_type(obj, reader);
    }
}

// Tells which bits an affect sets; its where decides which set of flags the bits are read as.
void show_affect_bits(const affect& aff, bool is_own, const report_wording& words, const character& reader)
{
    const affect_bit_wording& adds = is_own ? words.own_bits : words.prototype_bits;
    const flag_bits bits = aff.bitvector;
    const auto immunities = flags<imm_flag>::from_bits(bits);
    switch (aff.where) {
    case WHERE_AFFECTS:
        return format_to_char(reader, adds.affect, affect_flags_text(flags<affect_flag>::from_bits(bits)));
    case WHERE_OBJECT:
        return format_to_char(reader, adds.object_flag, extra_flags_text(flags<extra_flag>::from_bits(bits)));
    case WHERE_IMMUNE:
        return format_to_char(reader, adds.immunity, imm_flags_text(immunities));
    case WHERE_RESIST:
        return format_to_char(reader, adds.resistance, imm_flags_text(immunities));
    case WHERE_VULN:
        return format_to_char(reader, adds.vulnerability, imm_flags_text(immunities));
    }

    // Reached by weapon bits and by any where without a case above. Weapon bits have a wording of
    // their own only on the object's own affects; the rest are shown as bare numbers.
    if (aff.where == WHERE_WEAPON && is_own)
        format_to_char(reader, words.weapon_bits, wtype_flags_text(static_cast<int>(bits)));
    else
        format_to_char(reader, words.unknown_bits, aff.where, static_cast<int>(bits));
}

// Only the object's own affects run out; its prototype's never do.
void show_affect(const affect& aff, bool is_own, const report_wording& words, const character& reader)
{
    // This also leaves out the bits of such an affect, as they are shown only after its modifier.
    if (aff.location == APPLY_NONE || aff.modifier == 0)
        return;

    const std::string_view location = affect_location_name(aff.location);
    // A negative duration means that the affect lasts; 0 still counts as running out.
    if (is_own && aff.duration >= 0)
        format_to_char(reader, words.passing_affect, location, aff.modifier, aff.duration);
    else
        format_to_char(reader, is_own ? words.lasting_affect : words.prototype_affect, location, aff.modifier);

    if (aff.bitvector != 0)
        show_affect_bits(aff, is_own, words, reader);
}

} // namespace

void show_object_report(const object& obj, const report_wording& words, const character& reader)
{
    // Weight is kept in tenths and shown in whole units, rounded down: 25 reads as 2.
    format_to_char(reader, words.heading, obj.name, item_type_name(obj.item_type), extra_flags_text(obj.extra_flags),
                   obj.weight / 10, obj.cost, obj.level);
    show_values(obj, words, reader);
    // An affect that is not in the object's own list is taken to be the prototype's.
    for_each_affect_of(obj, [&](const affect& aff) { show_affect(aff, obj.affects.contains(aff), words, reader); });
}
