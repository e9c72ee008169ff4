#include "mechanics/magic/knowledge.hpp"

#include "core/core.hpp"
#include "gameplay/talk/broadcasts.hpp"
#include "mechanics/magic/casting.hpp"

#include <span>

namespace {

constexpr int MOST_LOCATED_BY_STAFF = 200;

// By weapon_class.
constexpr std::string_view WEAPON_KIND_LINES[] = {
    "exotic.\n\r", "sword.\n\r", "dagger.\n\r", "spear/staff.\n\r", "mace/club.\n\r",
    "axe.\n\r",    "flail.\n\r", "whip.\n\r",   "polearm.\n\r",     "bow.\n\r",
};

struct alignment_band {
    int lowest;
    act_template verdict;
};

constexpr alignment_band ALIGNMENT_BANDS[] = {
    {701, "$N has a pure and good aura."},
    {351, "$N is of excellent moral character."},
    {101, "$N is often kind and thoughtful."},
    {-99, "$N doesn't have a firm moral commitment."},
    {-349, "$N lies to $S friends."},
    {-699, "$N is a black-hearted murderer."},
    {INT_MIN, "$N is the embodiment of pure evil!."},
};

int64_t dice_average(int count, int sides)
{
    return (int64_t{sides} + 1) * count / 2;
}

void show_stored_spells(std::span<const int> spells, const character& ch)
{
    for (const int sn : spells)
        if (is_named_skill(sn))
            format_to_char(ch, " '%s'", skill_table[sn].name);
    text_to_char(".\n\r", ch);
}

void show_weapon(const object& weapon, const character& ch)
{
    const auto& value = weapon.value;
    text_to_char("Weapon type is ", ch);
    text_to_char(has_row(WEAPON_KIND_LINES, value[0]) ? WEAPON_KIND_LINES[value[0]] : "unknown.\n\r", ch);

    if (weapon.obj_index->new_format)
        format_to_char(ch, "Damage is %dd%d (average %d).\n\r", value[1], value[2], dice_average(value[1], value[2]));
    else
        format_to_char(ch, "Damage is %d to %d (average %d).\n\r", value[1], value[2],
                       (int64_t{value[1]} + value[2]) / 2);

    if (value[4] != 0)
        format_to_char(ch, "Weapons flags: %s\n\r", wtype_flags_text(value[4]));
    if (const int sn = weapon.obj_index->weapon_spell; sn > 0 && is_named_skill(sn))
        format_to_char(ch, "{WSpellcast: %s\n\r{x", skill_table[sn].name);
}

void show_values(const object& obj, const character& ch)
{
    const auto& value = obj.value;
    switch (obj.item_type) {
    case ITEM_SCROLL:
    case ITEM_POTION:
    case ITEM_PILL:
        format_to_char(ch, "Level %d spells of:", value[0]);
        return show_stored_spells(std::span{value}.subspan(1), ch);
    case ITEM_WAND:
    case ITEM_STAFF:
        format_to_char(ch, "Has %d charges of level %d", value[2], value[0]);
        return show_stored_spells(std::span{value}.subspan(3, 1), ch);
    case ITEM_DRINK: {
        const liquid_entry& liquid = row_of(liquid_table, value[2]);
        return format_to_char(ch, "It holds %s-colored %s.\n\r", liquid.colour, liquid.name);
    }
    case ITEM_CONTAINER:
    case ITEM_GOLEM_BAG:
        format_to_char(ch, "Capacity: %d#  Maximum weight: %d#  flags: %s\n\r", value[0], value[3],
                       container_flags_text(value[1]));
        if (value[4] != 100)
            format_to_char(ch, "Weight multiplier: %d%%\n\r", value[4]);
        return;
    case ITEM_WEAPON:
        return show_weapon(obj, ch);
    case ITEM_ARMOR:
        return format_to_char(ch, "Armor class is %d pierce, %d bash, %d slash, and %d vs. magic.\n\r", value[0],
                              value[1], value[2], value[3]);
    case ITEM_ARROW:
        return format_to_char(ch, "{WThis arrow will do {R%d{Wd{R%d {Wdamage for an average of {R%d{W.{x\n\r", value[1],
                              value[2], dice_average(value[1], value[2]));
    }
}

void show_affect_bits(const affect& aff, bool is_own, const character& ch)
{
    const flag_bits bits = aff.bitvector;
    const auto immunities = flags<imm_flag>::from_bits(bits);
    switch (aff.where) {
    case WHERE_AFFECTS:
        return format_to_char(ch, "Adds %s affect.\n", affect_flags_text(flags<affect_flag>::from_bits(bits)));
    case WHERE_OBJECT:
        return format_to_char(ch, "Adds %s object flag.\n", extra_flags_text(flags<extra_flag>::from_bits(bits)));
    case WHERE_IMMUNE:
        return format_to_char(ch, "Adds immunity to %s.\n", imm_flags_text(immunities));
    case WHERE_RESIST:
        return format_to_char(ch, "Adds resistance to %s.\n\r", imm_flags_text(immunities));
    case WHERE_VULN:
        return format_to_char(ch, "Adds vulnerability to %s.\n\r", imm_flags_text(immunities));
    }

    if (aff.where == WHERE_WEAPON && is_own)
        format_to_char(ch, "Adds %s weapon flags.\n", wtype_flags_text(static_cast<int>(bits)));
    else
        format_to_char(ch, "Unknown bit %d: %d\n\r", aff.where, static_cast<int>(bits));
}

// Only the object's own affects run out; its prototype's never do.
void show_affect(const affect& aff, bool is_own, const character& ch)
{
    if (aff.location == APPLY_NONE || aff.modifier == 0)
        return;

    format_to_char(ch, "Affects %s by %d", affect_location_name(aff.location), aff.modifier);
    if (is_own && aff.duration >= 0)
        format_to_char(ch, ", %d hours.\n\r", aff.duration);
    else
        text_to_char(".\n\r", ch);

    if (aff.bitvector != 0)
        show_affect_bits(aff, is_own, ch);
}

bool answers_the_search(const object& obj, int level, const character& ch)
{
    return sees_obj(ch, obj) && name_match(cast_target_text, obj.name) && !obj.extra_flags.has(EXTRA_UNLOCATABLE) &&
           random_percent() <= 2 * level && ch.level >= obj.level;
}

std::string whereabouts(const object& obj, const character& ch)
{
    if (obj.carrier && sees_char(ch, *obj.carrier))
        return format_text("%s{x is carried by %s\n\r", obj.short_descr, display_name(*obj.carrier));
    if (obj.in_room && is_immortal(ch))
        return format_text("%s{x is in %s [Room %d]\n\r", obj.short_descr, obj.in_room->name, obj.in_room->vnum);
    return format_text("%s{x is in %s\n\r", obj.short_descr, obj.in_room ? obj.in_room->name.view() : "somewhere");
}

} // namespace

void spell_identify(int, int, character& ch, spell_target target)
{
    const object& obj = *target.obj;
    format_to_char(ch, "Object '%s' is type %s, extra flags %s.\n\rWeight is %d, value is %d, level is %d.\n\r",
                   obj.name, item_type_name(obj.item_type), extra_flags_text(obj.extra_flags), obj.weight / 10,
                   obj.cost, obj.level);
    show_values(obj, ch);
    for_each_affect_of(obj, [&](const affect& aff) { show_affect(aff, obj.affects.contains(aff), ch); });
}

void spell_locate_object(int, int level, character& ch, spell_target)
{
    const int most = is_immortal(ch) ? MOST_LOCATED_BY_STAFF : 2 * level;
    text_buffer report;
    int found = 0;
    for (object& obj : object_list) {
        if (!answers_the_search(obj, level, ch))
            continue;
        append_buf(report, capitalize_first(whereabouts(outermost_container(obj), ch)));
        if (++found >= most)
            break;
    }

    if (found == 0)
        return text_to_char("Nothing like that in heaven or earth.\n\r", ch);
    paged_text_to_char(buf_text(report), ch);
}

void spell_detect_poison(int, int, character& ch, spell_target target)
{
    const object& obj = *target.obj;
    if (obj.item_type != ITEM_FOOD && obj.item_type != ITEM_DRINK)
        return text_to_char("It doesn't look poisoned.\n\r", ch);
    text_to_char(obj.value[3] != 0 ? "You smell poisonous fumes.\n\r" : "It looks delicious.\n\r", ch);
}

void spell_know_alignment(int, int, character& ch, spell_target target)
{
    const alignment_band* band = std::ranges::find_if(
        ALIGNMENT_BANDS, [&](const alignment_band& each) { return target.victim->alignment >= each.lowest; });
    act(band->verdict, ch, {}, target.victim, TO_ACTOR);
}

void spell_discern_weakness(int, int, character& ch, spell_target target)
{
    character& victim = *target.victim;
    if (is_npc(victim) && !victim.imm_flags.has(IMM_SUMMON))
        act(act_format("{Y$n has vulnerablities to: {W%s{x\n\r", imm_flags_text(victim.vuln_flags)), victim, {}, ch,
            TO_VICT);
}

void spell_farsight(int, int, character& ch, spell_target)
{
    if (ch.affected_by.has(AFF_BLIND))
        return text_to_char("Maybe it would help if you could see?\n\r", ch);
    invoke_command(ch, do_scan, cast_target_text);
}
