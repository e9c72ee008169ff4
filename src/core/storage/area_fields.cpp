/*
 * Reads the pieces that area records are made of and enters finished records in their tables. An
 * area has to be begun first, because records join whichever area is last in area_list. A record
 * is then claimed by vnum, filled field by field in the order of the file, and linked. Broken
 * structure, such as a duplicate vnum or a bad door, ends the boot, while some unknown words
 * merely fall back to a default. References to rooms and programs stay numbers here and are
 * resolved after loading.
 */
#include "core/storage/area_fields.hpp"

#include "core/core.hpp"
#include "core/storage/area_links.hpp"

namespace {

// Old enough to be reset by the first area update.
constexpr int AREA_AGE_AT_BOOT = 15;
constexpr int LIQUID_WATER = 0;

// Leaves the table alone, so a duplicate shows only if the earlier record has already been linked.
// Finish and link one record before claiming the next.
template <class Record>
void claim_vnum(Record& record, int vnum, const vnum_table<Record>& table, format_for<int> duplicated)
{
    require_vnum_in_range(vnum);
    if (table.find(vnum))
        exit_with_bug(duplicated, vnum);
    record.vnum = vnum;
}

// Needs an area in area_list and a vnum already claimed, since the area's range is widened by it.
template <class Record>
void link_into(vnum_table<Record>& table, Record& record)
{
    record.area = area_list.last();
    table.add(record);
    widen_area_vnums(record.vnum);
}

// With the member as a template argument, each instantiation is a plain function that fits
// removable_flags::remove, though the words differ in type.
template <auto Word>
void remove_bits(mob_index& mob, flag_bits bits)
{
    (mob.*Word).clear((mob.*Word).from_bits(bits));
}

// Gives fread_bits the signature that the table of value forms needs.
int bits_value(text_reader& file)
{
    return static_cast<int>(fread_bits(file));
}

// The lookup is a template argument so that the result is a plain function pointer. What the
// lookup returns for an unknown word is stored as it is.
template <int (*ByName)(std::string_view)>
int named_value(text_reader& file)
{
    return ByName(fread_word(file));
}

int liquid_value(text_reader& file)
{
    const int liquid = liq_lookup(fread_word(file));
    // The word has been consumed either way, so after an unknown liquid the reader still stands at
    // the next value and loading goes on.
    if (liquid >= 0)
        return liquid;
    log_bug("CHECK_POS : liq_lookup == %d < 0", liquid);
    return LIQUID_WATER;
}

// How each value is written; null for one that the file leaves out.
std::array<int (*)(text_reader&), OBJECT_VALUE_COUNT> value_forms(int item_type)
{
    constexpr auto number = fread_number;
    constexpr auto bits = bits_value;
    constexpr auto spell = named_value<skill_by_name>;

    switch (item_type) {
    case ITEM_SCROLL:
    case ITEM_POTION:
    case ITEM_PILL:
        return {number, spell, spell, spell, spell};
    case ITEM_WAND:
    case ITEM_STAFF:
        return {number, number, number, spell, number};
    case ITEM_WEAPON:
        return {named_value<weapon_class_by_name>, number, number, named_value<attack_by_name>, bits};
    case ITEM_CONTAINER:
    case ITEM_GOLEM_BAG:
        return {number, bits, number, number, number};
    case ITEM_DRINK:
    case ITEM_FOUNTAIN:
        return {number, number, liquid_value, number, number};
    case ITEM_QUIVER:
    case ITEM_ARROW:
        return {number, number, number, number, number};
    case ITEM_GOLEM_PART:
        // The remaining entries are null, which tells read_object_values that the file has no more
        // fields for this type.
        return {named_value<golem_part_by_name>};
    case ITEM_SMITH_ORE:
    case ITEM_SHEATH:
        return {number};
    // A type without a case still takes up its fields, or the reader would be left in the middle
    // of the record.
    default:
        return {bits, bits, bits, bits, bits};
    }
}

void set_locks(room_exit& exit, int locks)
{
    constexpr flags<exit_flag> door_kinds[] = {
        {}, EXIT_DOOR, EXIT_DOOR | EXIT_PICKPROOF, EXIT_DOOR | EXIT_NOPASS, EXIT_DOOR | EXIT_PICKPROOF | EXIT_NOPASS,
    };
    // Small numbers are codes for a kind of door, larger ones are raw bits: 2 gives a pickproof
    // door, while 5 is past the last row, 4, and is taken as bits. Both flag words start out
    // equal.
    if (has_row(door_kinds, locks))
        exit.flags = exit.base_flags = door_kinds[locks];
    else
        exit.flags = flags<exit_flag>::from_bits(locks);
}

// Reads a trigger word, a program vnum and a phrase. The binding's code is filled in later by
// link_bindings, when all programs are loaded.
void read_binding(text_reader& file, list<prog_entry>& bindings, flags<trigger_flag>& triggers, const flag_table& names,
                  format_for<> invalid)
{
    const int bit = flag_bit_by_name(fread_word(file), names);
    if (bit == 0)
        exit_with_bug(invalid);

    prog_entry& binding = alloc_prog_entry();
    binding.trigger = static_cast<trigger_flag>(bit);
    read_values(file, binding.vnum, binding.phrase);
    // Entries go in at the front, so bindings written as A, B, C are walked as C, B, A.
    bindings.push_front(binding);
    triggers.set(binding.trigger);
}

} // namespace

area& begin_area()
{
    area& region = alloc_area();
    region.flags = {};
    region.security = 9;
    region.age = AREA_AGE_AT_BOOT;
    region.deserted = false;
    // It must go to the end, because link_into and widen_area_vnums find the current area through
    // area_list.last().
    area_list.push_back(region);
    loading_area = &region;
    return region;
}

// Satisfied by an area from an earlier file too; loading_area is what tells whether the current
// file has had its header.
void require_area_header(format_for<> complaint)
{
    if (area_list.empty())
        exit_with_bug(complaint);
}

void require_vnum_in_range(int vnum)
{
    if (!is_between(vnum, 0, MAX_VNUM))
        exit_with_bug("Boot_db: vnum %d is not between 0 and %d.", vnum, MAX_VNUM);
}

void widen_area_vnums(int vnum)
{
    area& region = *area_list.last();
    // A 0 in either bound means that no range is set. The first vnum, say 3001, then becomes both
    // bounds, and a later 3050 makes it 3001 to 3050.
    if (region.min_vnum == 0 || region.max_vnum == 0)
        region.min_vnum = region.max_vnum = vnum;
    region.min_vnum = std::min(region.min_vnum, vnum);
    region.max_vnum = std::max(region.max_vnum, vnum);
}

mob_index& blank_mobile()
{
    mob_index& mob = alloc_mob_index();
    // Texts are set to the shared empty string, so a field that the file leaves out can still be
    // read as text.
    mob.name = mob.short_descr = mob.long_descr = mob.material = empty_string;
    mob.race = mob.size = mob.start_pos = mob.default_pos = 0;
    mob.act = {};
    mob.new_format = false;
    return mob;
}

obj_index& blank_object()
{
    obj_index& obj = alloc_obj_index();
    obj.name = obj.short_descr = obj.description = obj.material = empty_string;
    obj.item_type = obj.condition = 0;
    obj.new_format = false;
    return obj;
}

void claim_mobile_vnum(mob_index& mob, int vnum)
{
    claim_vnum(mob, vnum, mob_index_hash, "Load_mobiles: vnum %d duplicated.");
}

void claim_object_vnum(obj_index& obj, int vnum)
{
    claim_vnum(obj, vnum, obj_index_hash, "Load_objects: vnum %d duplicated.");
}

void claim_room_vnum(room_index& room, int vnum)
{
    claim_vnum(room, vnum, room_index_hash, "Load_rooms: vnum %d duplicated.");
}

void link_record(mob_index& mob)
{
    link_into(mob_index_hash, mob);
}

void link_record(obj_index& obj)
{
    link_into(obj_index_hash, obj);
}

void link_record(room_index& room)
{
    link_into(room_index_hash, room);
}

// With "#" as the mark, "#3001" gives 3001. A different character ends the boot, since the reader
// would no longer be at the start of a record.
int read_record_vnum(text_reader& file, std::string_view marks, format_for<> mark_missing)
{
    if (!take_letter(file, marks))
        exit_with_bug(mark_missing);
    return fread_number(file);
}

std::string_view as_boot_text(std::string_view text)
{
    return share_boot_text(text, true);
}

// Lets a loader clear bits by name without knowing the member. Removal has to come after
// read_flags_with, which would otherwise set the racial bits again. The row count is repeated in
// the header's declaration.
const std::array<removable_flags, 10> removable_flag_words{{
    {"act", "Fact", remove_bits<&mob_index::act>},
    {"aff", "Faff1", remove_bits<&mob_index::affected_by>},
    {"aff2", "", remove_bits<&mob_index::affected_by2>},
    {"off", "Foff", remove_bits<&mob_index::off_flags>},
    {"teach", "Fteach", remove_bits<&mob_index::teach_flags>},
    {"imm", "Fimm", remove_bits<&mob_index::imm_flags>},
    {"res", "Fres", remove_bits<&mob_index::res_flags>},
    {"vul", "Fvul", remove_bits<&mob_index::vuln_flags>},
    {"for", "Ffor", remove_bits<&mob_index::form>},
    {"par", "Fpar", remove_bits<&mob_index::parts>},
}};

void read_mobile_texts(text_reader& file, mob_index& mob)
{
    read_values(file, mob.name, mob.short_descr);
    // Capitalizing may yield a text other than the one read, hence the extra sharing step that
    // name and short_descr go without.
    mob.long_descr = as_boot_text(capitalize_first(fread_string(file)));
    mob.description = as_boot_text(capitalize_first(fread_string(file)));
}

// "2d6+3": any one character may stand for the "d" and the "+".
std::array<int, 3> read_dice(text_reader& file)
{
    std::array<int, 3> dice{fread_number(file)};
    for (const int part : {DICE_TYPE, DICE_BONUS}) {
        // Skips the separator, whatever it is, so a minus does not make the bonus negative:
        // "2d6-3" gives 2, 6 and 3.
        fread_nonblank(file);
        dice[part] = fread_number(file);
    }
    return dice;
}

void read_armor(text_reader& file, mob_index& mob)
{
    // Multiplies in 64 bits, so that a large number cannot overflow int before saturate narrows
    // it: -5 becomes -50, and 300000000 passes through 3000000000.
    for (int& armor : mob.armor)
        armor = saturate(int64_t{fread_number(file)} * 10);
}

void read_act_flags(text_reader& file, mob_index& mob)
{
    // The race must be set by now, as it picks the row whose bits are added. ACT_NPC is set even
    // if the file omits it.
    read_flags_with(file, mob.act, race_table[mob.race].act | ACT_NPC);
}

int read_position(text_reader& file)
{
    const int position = position_by_name(fread_word(file));
    // A negative result means an unknown word, which is replaced silently here, whereas read_size
    // logs it.
    return position < 0 ? POSITION_STANDING : position;
}

int read_sex(text_reader& file)
{
    const int sex = sex_by_name(fread_word(file));
    return sex < 0 ? SEX_NEUTRAL : sex;
}

int read_size(text_reader& file)
{
    const int size = size_by_name(fread_word(file));
    if (size >= 0)
        return size;
    log_bug("CHECK_POS : size == %d < 0", size);
    return SIZE_MEDIUM;
}

void read_object_values(text_reader& file, obj_index& obj)
{
    const auto forms = value_forms(obj.item_type);
    // Stops at the first null form, and the values from there on keep what the record held before.
    for (int i = 0; i < OBJECT_VALUE_COUNT && forms[i]; ++i)
        obj.value[i] = forms[i](file);
}

int read_condition(text_reader& file)
{
    // Letters and percentages pair up by position, so "W" at index 3 means 50. An unlisted letter
    // turns into -1, which is no row, and row_of decides the result.
    constexpr std::string_view letters = "PGAWDBR";
    constexpr int percentages[] = {100, 90, 75, 50, 25, 10, 0};
    return row_of(percentages, static_cast<int>(letters.find(static_cast<char>(fread_nonblank(file)))));
}

affect& read_apply(text_reader& file, obj_index& obj)
{
    // The level is copied now, so the object's level has to be read before its applies; a later
    // change does not reach them.
    affect& aff = alloc_affect({.where = WHERE_OBJECT, .sn = -1, .level = obj.level, .duration = -1});
    read_values(file, aff.location, aff.modifier);
    obj.affects.push_front(aff);
    ++affect_count;
    return aff;
}

void read_flag_apply(text_reader& file, obj_index& obj, affect_where where)
{
    // The affect is already in the object's list, so the two changes below act on the linked
    // entry.
    affect& aff = read_apply(file, obj);
    aff.where = where;
    aff.bitvector = fread_bits(file);
}

void read_extra_desc(text_reader& file, list<extra_desc>& entries)
{
    extra_desc& extra = alloc_extra_desc();
    read_values(file, extra.keyword, extra.description);
    // Of two entries with the same keyword, the one read later comes first in the list.
    entries.push_front(extra);
    ++exdesc_count;
}

int read_door(text_reader& file, const room_index& room)
{
    const int door = fread_number(file);
    // Checked here because read_exit indexes room.exits with the door as given. The room's vnum
    // must be claimed first for the message to name it.
    if (!has_row(room.exits, door))
        exit_with_bug("Fread_rooms: vnum %d has bad door number.", room.vnum);
    return door;
}

void read_exit(text_reader& file, room_index& room, int door)
{
    room_exit& exit = alloc_exit();
    int locks = 0;
    exit.door = door;
    read_values(file, exit.description, exit.keyword, locks, exit.key, exit.to_vnum);
    // The target room may not be loaded yet, so the lookup waits. It is registered before the next
    // string is read, to keep the line number close to the vnum. Zero or less leads nowhere and is
    // not looked up.
    if (exit.to_vnum > 0)
        check_later(file, exit.to_vnum, [](int vnum) { get_room_index(vnum); });
    exit.exit_string = fread_string(file);
    set_locks(exit, locks);

    // A second exit for the same door replaces the first, which is recycled. The check registered
    // for the first still runs, as it holds only a vnum.
    if (room_exit* replaced = std::exchange(room.exits[door], &exit))
        recycle_exit(*replaced);
}

void read_trigger(text_reader& file, mob_index& mob)
{
    // Copied before read_binding sets the new bit, so that recount_listeners can compare the old
    // flags with the new.
    const flags<trigger_flag> before = mob.trigger_flags;
    read_binding(file, mob.mprogs, mob.trigger_flags, mprog_trigger_names, "MOBprogs: invalid trigger.");
    recount_listeners(mob, before);
}

void read_trigger(text_reader& file, obj_index& obj)
{
    const flags<trigger_flag> before = obj.trigger_flags;
    read_binding(file, obj.oprogs, obj.trigger_flags, oprog_trigger_names, "OBJprogs: invalid trigger.");
    recount_listeners(obj, before);
}

void read_trigger(text_reader& file, room_index& room)
{
    // Rooms keep no count of listeners here, so the earlier flags need not be saved.
    read_binding(file, room.rprogs, room.trigger_flags, rprog_trigger_names, "ROOMprogs: invalid trigger.");
}
