/*
 * Tells a caster about objects, characters and surroundings. Identifying passes a set of wordings
 * to a shared object report, while locating filters the whole object list and collects its lines
 * in a buffer for paging. Locating and farsight read the words typed by the caster from the shared
 * cast_target_text, which must be set before they run; the other spells work from the target they
 * are given.
 */
#include "mechanics/magic/knowledge.hpp"

#include "core/core.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/information/object_report.hpp"
#include "mechanics/magic/casting.hpp"

namespace {

constexpr int MOST_LOCATED_BY_STAFF = 200;

struct alignment_band {
    // Inclusive: an alignment equal to this belongs to the band.
    int lowest;
    act_template verdict;
};

// Must stay sorted from high to low, since the first band reached wins: 350 fails 701 and 351 and
// stops at 101. The INT_MIN row matches whatever is left, so a search always finds a band.
constexpr alignment_band ALIGNMENT_BANDS[] = {
    {701, "$N has a pure and good aura."},
    {351, "$N is of excellent moral character."},
    {101, "$N is often kind and thoughtful."},
    {-99, "$N doesn't have a firm moral commitment."},
    {-349, "$N lies to $S friends."},
    {-699, "$N is a black-hearted murderer."},
    {INT_MIN, "$N is the embodiment of pure evil!."},
};

// Called through show_other_type, so it checks the item type itself and prints nothing for
// anything but an arrow.
void identify_arrow(const object& obj, const character& ch)
{
    if (obj.item_type == ITEM_ARROW)
        format_to_char(ch, "{WThis arrow will do {R%d{Wd{R%d {Wdamage for an average of {R%d{W.{x\n\r", obj.value[1],
                       obj.value[2], dice_average(obj.value[1], obj.value[2]));
}

constexpr affect_bit_wording IDENTIFIED_BITS{
    .affect = "Adds %s affect.\n",
    .object_flag = "Adds %s object flag.\n",
    .immunity = "Adds immunity to %s.\n",
    .resistance = "Adds resistance to %s.\n\r",
    .vulnerability = "Adds vulnerability to %s.\n\r",
};

// The conversions in each string must agree in kind and order with the values the report supplies.
constexpr report_wording IDENTIFY_WORDING{
    .heading = "Object '%s' is type %s, extra flags %s.\n\rWeight is %d, value is %d, level is %d.\n\r",
    .spell_level = "Level %d spells of:",
    .charges = "Has %d charges of level %d",
    .spell = " '%s'",
    .end_of_spells = ".\n\r",
    .weapon_kind = "Weapon type is %s.\n\r",
    .damage_dice = "Damage is %dd%d (average %d).\n\r",
    .damage_range = "Damage is %d to %d (average %d).\n\r",
    .weapon_flags = "Weapons flags: %s\n\r",
    .armor = "Armor class is %d pierce, %d bash, %d slash, and %d vs. magic.\n\r",
    .capacity = "Capacity: %d#  Maximum weight: %d#  flags: %s\n\r",
    .weight_multiplier = "Weight multiplier: %d%%\n\r",
    .liquid = "It holds %s-colored %s.\n\r",
    .show_other_type = identify_arrow,
    .prototype_affect = "Affects %s by %d.\n\r",
    .lasting_affect = "Affects %s by %d.\n\r",
    .passing_affect = "Affects %s by %d, %d hours.\n\r",
    .prototype_bits = IDENTIFIED_BITS,
    .own_bits = IDENTIFIED_BITS,
    .weapon_bits = "Adds %s weapon flags.\n",
    .unknown_bits = "Unknown bit %d: %d\n\r",
};

// Each object that passes the sight, name and flag tests gets its own roll: at spell level 30 it
// is found 60 times in 100. The last test compares the caster's own level, not the spell's.
bool answers_the_search(const object& obj, int level, const character& ch)
{
    return sees_obj(ch, obj) && name_match(cast_target_text, obj.name) && !obj.extra_flags.has(EXTRA_UNLOCATABLE) &&
           random_percent() <= 2 * level && ch.level >= obj.level;
}

// Expects the outermost container, since something inside another object has its place only
// through that one. A carrier the caster cannot see is not given away: the text falls through to
// the room or to "somewhere".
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
    show_object_report(*target.obj, IDENTIFY_WORDING, ch);
}

void spell_locate_object(int, int level, character& ch, spell_target)
{
    const int most = is_immortal(ch) ? MOST_LOCATED_BY_STAFF : 2 * level;
    text_buffer report;
    int found = 0;
    for (object& obj : object_list) {
        if (!answers_the_search(obj, level, ch))
            continue;
        // The count grows only after a line has fitted, and the search ends when the buffer is
        // full or the limit is reached.
        if (!append_line(report, capitalize_first(whereabouts(outermost_container(obj), ch))) || ++found >= most)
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
    // The same slot that the poison spell sets to 1 on food and drink.
    text_to_char(obj.value[3] != 0 ? "You smell poisonous fumes.\n\r" : "It looks delicious.\n\r", ch);
}

void spell_know_alignment(int, int, character& ch, spell_target target)
{
    const alignment_band* band = std::ranges::find_if(
        ALIGNMENT_BANDS, [&](const alignment_band& each) { return target.victim->alignment >= each.lowest; });
    // Needs no check for the end of the table, thanks to its INT_MIN row.
    act(band->verdict, ch, {}, target.victim, TO_ACTOR);
}

void spell_discern_weakness(int, int, character& ch, spell_target target)
{
    character& victim = *target.victim;
    // Players and creatures immune to summoning reveal nothing, and the caster is not told so. The
    // victim is passed as the actor, which makes $n the victim and the caster the one who reads
    // the line.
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
