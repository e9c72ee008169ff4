/*
 * Copies mobiles, objects or rooms from one range of vnums onto another, pairing them by their
 * distance from the lower end. The command checks its arguments, picks a row of a table of kinds
 * and calls that row's function, which walks both ranges. For each pair the target is created if
 * need be, checked for the right to build, overwritten field by field, given the bindings of the
 * source, and its area marked as changed. Kinds that cannot be copied only answer with a note.
 */
#include "staff_tools/building/area_copy.hpp"

#include "core/core.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/bindings.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/exit_editor.hpp"
#include "staff_tools/building/mobile_editor.hpp"
#include "staff_tools/building/object_editor.hpp"
#include "staff_tools/building/room_editor.hpp"

#include <optional>

namespace {

// Both ends belong to the range.
struct vnum_range {
    int lower;
    int upper;
};

template <class Record>
void copy_members(const Record& source, Record& target, auto... members)
{
    ((target.*members = source.*members), ...);
}

// Not its special behaviour, nor its shop.
void copy_record(mob_index& source, mob_index& target)
{
    using mob = mob_index;
    // Members are listed by hand, so one added to the record is not copied until it is named here.
    copy_members(source, target, &mob::name, &mob::short_descr, &mob::long_descr, &mob::description, &mob::material);
    copy_members(source, target, &mob::act, &mob::affected_by, &mob::affected_by2, &mob::off_flags, &mob::teach_flags,
                 &mob::imm_flags, &mob::res_flags, &mob::vuln_flags, &mob::form, &mob::parts);
    copy_members(source, target, &mob::level, &mob::hitroll, &mob::hit_dice, &mob::mana_dice, &mob::dam_dice,
                 &mob::dam_type, &mob::armor);
    copy_members(source, target, &mob::race, &mob::alignment, &mob::group, &mob::start_pos, &mob::default_pos,
                 &mob::sex, &mob::wealth, &mob::size);
    // A source without a clan leaves the target's clan as it was.
    if (source.clan != 0)
        target.clan = source.clan;
}

// Not its weapon spell.
void copy_record(obj_index& source, obj_index& target)
{
    using obj = obj_index;
    // Constructed before the first change and destroyed on return, so its lifetime spans all the
    // changes to the target.
    const prototype_change worn_copies{target};
    copy_members(source, target, &obj::name, &obj::short_descr, &obj::orig_short, &obj::description, &obj::material);
    copy_members(source, target, &obj::item_type, &obj::extra_flags, &obj::wear_flags, &obj::value, &obj::level,
                 &obj::weight, &obj::cost, &obj::condition);

    for (extra_desc& extra : target.extra_descs)
        delete_extra_desc(target.extra_descs, extra);
    // The target's old descriptions are gone by now, so copying twice does not double them. Each
    // copy gets a newly allocated record.
    for (const extra_desc& extra : source.extra_descs)
        target.extra_descs.push_back(alloc_extra_desc() = extra);

    // Emptied first for the same reason: the copies are appended.
    recycle_all(target.affects, recycle_affect);
    for (const affect& aff : source.affects)
        target.affects.push_back(alloc_affect(aff));
}

// Not its extra descriptions, nor its resets. The exits still lead where those of the source do.
void copy_record(room_index& source, room_index& target)
{
    using room = room_index;
    copy_members(source, target, &room::name, &room::description, &room::room_flags, &room::sector_type,
                 &room::heal_rate, &room::mana_rate);
    if (source.clan > 0)
        target.clan = source.clan;
    // A target keeps its own owner if the source has none.
    if (!source.owner.empty())
        target.owner = source.owner;

    for (int door = 0; door < DIRECTION_COUNT; ++door) {
        // Runs for each direction, so an exit that the source lacks also disappears from the
        // target. The exit is then made anew before the source's fields are assigned to it.
        delete_exit(target, door);
        if (const room_exit* exit = source.exits[door])
            point_exit(target, door, exit->to_room) = *exit;
    }
}

// A target that exists is overwritten, although `create` refuses it.
template <class Record>
void copy_one(character& ch, const vnum_table<Record>& table, olc_handler* create, int from, int to)
{
    // A gap in the source range is skipped, and whatever the target holds at that number stays.
    Record* source = table.find(from);
    if (!source)
        return;

    // Creating puts the new record into the builder's editor, whatever that is open on.
    void* const open_record = ch.desc->olc_edit;
    // The result is not used; the lookup below shows whether there is a target.
    create(ch, std::to_string(to));
    ch.desc->olc_edit = open_record;

    // Looked up after creation, so this finds a new record as well as an older one. It is null if
    // creation was refused. The building right is checked for the target's own area, before
    // anything is overwritten.
    Record* target = table.find(to);
    if (!target || !may_build(ch, *target->area))
        return;
    copy_record(*source, *target);
    copy_bindings(*source, *target);
    mark_changed(*target->area);
}

void copy_range(character& ch, const auto& table, olc_handler* create, std::string_view progress, vnum_range from,
                vnum_range to)
{
    text_to_char(progress, ch);
    // Stops at the end of the shorter range. From 100-109 to 200-204 there are five steps, 100 to
    // 200 up to 104 to 204, and the rest is left out.
    for (int step = 0; from.lower + step <= from.upper && to.lower + step <= to.upper; ++step) {
        copy_one(ch, table, create, from.lower + step, to.lower + step);
        text_to_char(progress, ch);
    }
}

void copy_mobiles(character& ch, vnum_range from, vnum_range to)
{
    // The table and the create handler must be for the same kind of record, or the lookup after
    // creation would search the wrong table.
    copy_range(ch, mob_index_hash, medit_create, "Copying mobs...", from, to);
}

void copy_objects(character& ch, vnum_range from, vnum_range to)
{
    copy_range(ch, obj_index_hash, oedit_create, "Copying objects...", from, to);
}

void copy_rooms(character& ch, vnum_range from, vnum_range to)
{
    copy_range(ch, room_index_hash, redit_create, "Copying rooms...", from, to);
}

struct copy_kind {
    std::string_view name;
    // Null for a kind that cannot be copied, and then `note` must hold the answer.
    void (*copy)(character& ch, vnum_range from, vnum_range to);
    std::string_view note; // for a kind that cannot be copied
};

// A new kind needs a row here, and its name added to the two messages in `do_copy_area`.
constexpr copy_kind copy_kinds[] = {
    {"mob", copy_mobiles},
    {"obj", copy_objects},
    {"room", copy_rooms},
    {"specials", nullptr, "Copy the specials in the area file yourself\n\r"},
    {"resets", nullptr, "Copy the resets in the area file yourself\n\r"},
    {"shops", nullptr, "Copy the shops in the area file yourself\n\r"},
};

// Takes both words off the front before checking them, so the next call starts at the following
// range.
std::optional<vnum_range> peel_range(std::string_view& words)
{
    const std::string lower = peel_argument(words);
    const std::string upper = peel_argument(words);
    if (!is_integer_text(lower) || !is_integer_text(upper))
        return std::nullopt;
    return vnum_range{to_number(lower), to_number(upper)};
}

// Ranges that share even one number are refused: 100-199 and 200-299 pass, 100-200 and 200-299 do
// not. This relies on each range having its lower end first, which the caller checks beforehand.
bool are_apart_and_in_bounds(vnum_range a, vnum_range b)
{
    return std::min(a.lower, b.lower) >= 1 && std::max(a.upper, b.upper) <= MAX_VNUM &&
           (a.upper < b.lower || b.upper < a.lower);
}

} // namespace

void do_copy_area(character& ch, std::string_view argument)
{
    if (!can_use_editors(ch))
        return;

    // The case is kept and the table is searched for an exact match, so "Mob" is not accepted.
    const std::string type = peel_argument_keep_case(argument);
    if (type.empty())
        return text_to_char("Arguments must be as follows: copy-area <type> <a1l> <a1u> <a2l> <a2u>\n\r"
                            "                              <type> is mob, obj, room, specials, resets, or shops\n\r"
                            "\t\t\t\t\t\t\t\t<a1u> is primary area upper vnum\n\r"
                            "\t\t\t\t\t\t\t\t<a1l> is primary area lower vnum\n\r"
                            "                              <a2u> is target area upper vnum\n\r"
                            "                              <a2l> is target area lower vnum\n\r",
                            ch);
    const copy_kind* kind = std::ranges::find(copy_kinds, type, &copy_kind::name);
    if (kind == std::end(copy_kinds))
        return text_to_char("First argument must be mob, obj, room, specials, resets, or shops\n\r", ch);

    // The source must be read before the target, since each call uses up two words of the
    // argument.
    const std::optional<vnum_range> from = peel_range(argument);
    const std::optional<vnum_range> to = peel_range(argument);
    if (!from || !to)
        return text_to_char("<a1u> <a1l> <a2u> and <a2l> must all be numbers\n\r", ch);
    // Equal ends are refused too, so a single record cannot be given as 100 100.
    if (from->lower >= from->upper || to->lower >= to->upper)
        return text_to_char("Lower vnums must be smaller than upper vnums", ch);
    if (!are_apart_and_in_bounds(*from, *to))
        return text_to_char("Ranges must lie within 1-32767 and must not overlap.\n\r", ch);

    // Reached only with valid ranges, so even a kind that just has a note needs four proper
    // numbers.
    if (kind->copy)
        kind->copy(ch, *from, *to);
    else
        text_to_char(kind->note, ch);
}
