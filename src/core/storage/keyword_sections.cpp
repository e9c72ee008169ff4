/*
 * Reads the area header and the mobile, object and room records of an area file in their keyword
 * form. A section loop looks for "#" words, and an opening one makes a blank record that goes with
 * its key table to read_keys. There a word is looked up in the table, and the handler found reads
 * the value from the file straight into the record. All of them share the position of the reader,
 * so a handler has to take exactly the values of its key, or what is left over is taken for keys.
 * A record is linked only after its closing key.
 */
#include "core/storage/keyword_sections.hpp"

#include "core/core.hpp"
#include "core/storage/area_fields.hpp"

namespace {

// One row of a key table. The reader is a plain function pointer, so the tables can be constexpr,
// and what differs between two keys of the same form, such as the field, is a template argument.
template <class Record>
struct key_entry {
    std::string_view name;
    void (*read)(text_reader& file, Record& record);
};

// Texts, numbers and flag words, each in the usual form of its type.
template <auto... Fields, class Record>
void plain(text_reader& file, Record& record)
{
    // The order of the template arguments is the order of the values in the file: "VNUMs 100 199"
    // gives min_vnum 100 and max_vnum 199.
    read_values(file, record.*Fields...);
}

// For a value that can be read without knowing the record. A reader that needs the record as well
// stands in the table itself, as read_armor does.
template <auto Field, auto Read, class Record>
void read_by(text_reader& file, Record& record)
{
    record.*Field = Read(file);
}

// A row of some table, named by a word or by a tilde-ended text.
template <auto Field, auto ByName, auto ReadName = fread_word, class Record>
void named(text_reader& file, Record& record)
{
    record.*Field = ByName(ReadName(file));
}

// The race is looked up at the moment the flag key is read. A flag key ahead of "Race" is combined
// with the bits of the race that the blank mobile started with, and a later "Race" does not change
// that.
template <auto Field, auto RacialBits>
void with_race(text_reader& file, mob_index& mob)
{
    read_flags_with(file, mob.*Field, race_table[mob.race].*RacialBits);
}

// The six "F" keys share one form of value; the key alone decides which kind of flag the apply
// works on.
template <affect_where Where>
void flag_apply(text_reader& file, obj_index& obj)
{
    read_flag_apply(file, obj, Where);
}

template <class Record>
void extra_description(text_reader& file, Record& record)
{
    read_extra_desc(file, record.extra_descs);
}

void mobile_vnum(text_reader& file, mob_index& mob)
{
    claim_mobile_vnum(mob, fread_number(file));
    mob.new_format = true;
}

void object_vnum(text_reader& file, obj_index& obj)
{
    claim_object_vnum(obj, fread_number(file));
    // Player files depend on this mark: an object saved as "Oldstyle" is made anew from its
    // prototype once the prototype carries it.
    obj.new_format = true;
}

void room_vnum(text_reader& file, room_index& room)
{
    claim_room_vnum(room, fread_number(file));
}

void object_apply(text_reader& file, obj_index& obj)
{
    read_apply(file, obj);
}

void exit_block(text_reader& file, room_index& room)
{
    // The door is an argument, so it is read before read_exit starts and stands ahead of the
    // exit's other values in the file.
    read_exit(file, room, read_door(file, room));
}

// The flags that an exit's lock code cannot express.
void further_exit_flags(text_reader& file, room_index& room)
{
    room_exit* exit = room.exits[read_door(file, room)];
    // The "Exit" block of the same door has to come earlier in the record, because this key adds
    // to an exit and makes none.
    if (!exit)
        exit_with_bug("Fread_rooms: vnum %d has flags for a missing exit.", room.vnum);
    const auto added = flags<exit_flag>::from_bits(fread_bits(file));
    exit->flags.set(added);
    // The same bits go into both words, so that neither lacks a flag that the other was given
    // here.
    exit->base_flags.set(added);
}

constexpr key_entry<area> area_keys[] = {
    {"Name", plain<&area::name>},
    {"Builders", plain<&area::builders>},
    {"Credits", plain<&area::credits>},
    {"Security", plain<&area::security>},
    {"VNUMs", plain<&area::min_vnum, &area::max_vnum>},
};

// "Race" counts only for the flag keys that follow it.
constexpr key_entry<mob_index> mobile_keys[] = {
    {"Vnum", mobile_vnum},
    {"Name", plain<&mob_index::name>},
    {"Short", plain<&mob_index::short_descr>},
    {"Long", plain<&mob_index::long_descr>},
    {"Description", plain<&mob_index::description>},
    {"Race", named<&mob_index::race, race_by_name, fread_string>},
    {"Act_flags", read_act_flags},
    {"Aff", with_race<&mob_index::affected_by, &race_entry::affected_by>},
    {"Aff2", plain<&mob_index::affected_by2>},
    {"Align", plain<&mob_index::alignment>},
    {"Group", plain<&mob_index::group>},
    {"Level", plain<&mob_index::level>},
    {"Hitroll", plain<&mob_index::hitroll>},
    {"Hit_dice", read_by<&mob_index::hit_dice, read_dice>},
    {"Mana_dice", read_by<&mob_index::mana_dice, read_dice>},
    {"Dam_dice", read_by<&mob_index::dam_dice, read_dice>},
    {"Dam_type", named<&mob_index::dam_type, attack_by_name>},
    {"Armor", read_armor},
    {"Off", with_race<&mob_index::off_flags, &race_entry::off_flags>},
    {"Teach", plain<&mob_index::teach_flags>},
    {"Imm", with_race<&mob_index::imm_flags, &race_entry::imm_flags>},
    {"Res", with_race<&mob_index::res_flags, &race_entry::res_flags>},
    {"Vuln", with_race<&mob_index::vuln_flags, &race_entry::vuln_flags>},
    {"Start_pos", read_by<&mob_index::start_pos, read_position>},
    {"Default_pos", read_by<&mob_index::default_pos, read_position>},
    {"Sex", read_by<&mob_index::sex, read_sex>},
    {"Wealth", plain<&mob_index::wealth>},
    {"Form", with_race<&mob_index::form, &race_entry::form>},
    {"Parts", with_race<&mob_index::parts, &race_entry::parts>},
    {"Size", read_by<&mob_index::size, read_size>},
    {"Material", read_by<&mob_index::material, fread_word>},
    {"Clan", named<&mob_index::clan, guild_by_name, fread_string>},
    {"MobTrig", read_trigger},
};

// "Values" depends on the "Item_type" before it, and an apply takes the "Level" before it.
constexpr key_entry<obj_index> object_keys[] = {
    {"Vnum", object_vnum},
    {"Name", plain<&obj_index::name>},
    {"Short", plain<&obj_index::short_descr>},
    {"Orig_short", plain<&obj_index::orig_short>},
    {"Desc", plain<&obj_index::description>},
    {"Material", plain<&obj_index::material>},
    {"Item_type", named<&obj_index::item_type, item_type_by_name>},
    {"Extra", plain<&obj_index::extra_flags>},
    {"Wear", plain<&obj_index::wear_flags>},
    {"Values", read_object_values},
    {"Level", plain<&obj_index::level>},
    {"Weight", plain<&obj_index::weight>},
    {"Cost", plain<&obj_index::cost>},
    {"Condition", read_by<&obj_index::condition, read_condition>},
    {"Weapon_spell", named<&obj_index::weapon_spell, skill_by_name>},
    {"AffectObj", object_apply},
    {"Faff", flag_apply<WHERE_AFFECTS>},
    {"Faff2", flag_apply<WHERE_AFFECTS2>},
    {"Fimm", flag_apply<WHERE_IMMUNE>},
    {"Fres", flag_apply<WHERE_RESIST>},
    {"Fvul", flag_apply<WHERE_VULN>},
    {"Fweap", flag_apply<WHERE_WEAPON>},
    {"Fobj", flag_apply<WHERE_OBJECT>},
    {"ExtraDesc", extra_description},
    {"O", read_trigger},
};

constexpr key_entry<room_index> room_keys[] = {
    {"Vnum", room_vnum},
    {"Name", plain<&room_index::name>},
    {"Desc", plain<&room_index::description>},
    {"Owner", plain<&room_index::owner>},
    {"Room_flags", plain<&room_index::room_flags>},
    {"Sector_type", plain<&room_index::sector_type>},
    {"HealRate", plain<&room_index::heal_rate>},
    {"ManaRate", plain<&room_index::mana_rate>},
    {"Mana Rate", plain<&room_index::mana_rate>},
    {"Clan", named<&room_index::clan, guild_by_name, fread_string>},
    {"Exit", exit_block},
    {"ExitFlags", further_exit_flags},
    {"ExtraDesc", extra_description},
    {"R", read_trigger},
};

// A word that is no key is dropped, and so, one by one, are the words of its value.
void read_other_word(text_reader&, auto&, std::string_view) {}

// The keys that take a mobile's racial bits away again may be abbreviated; each one that matches reads its own bits.
void read_other_word(text_reader& file, mob_index& mob, std::string_view word)
{
    // For a mobile this overload is chosen over the template above, as a plain function wins over
    // an equally good template.
    for (const removable_flags& flag_word : removable_flag_words)
        if (abbreviates(word, flag_word.key))
            flag_word.remove(mob, fread_bits(file));
}

// False when the file ends before the closing key.
bool read_keys(text_reader& file, auto& record, const auto& keys, std::string_view closing_key)
{
    while (!file.at_end()) {
        const std::string word = fread_word(file);
        // Tested before the table, so the closing key is never taken for an unknown word and ends
        // only the record it belongs to.
        if (same_text(word, closing_key))
            return true;
        if (word.starts_with('*'))
            fread_skip_line(file);
        else if (const auto* key = entry_named(keys, word))
            key->read(file, record);
        else
            read_other_word(file, record, word);
    }
    // What a missing closing key means is left to the caller: read_record ends the boot, while the
    // area header keeps what it has.
    return false;
}

void read_record(text_reader& file, auto& record, const auto& keys, std::string_view closing_key)
{
    if (!read_keys(file, record, keys, closing_key))
        exit_with_bug("Boot_db: the file ends before %s.", closing_key);
    // The keys may come in any order, so the vnum and the other fields can be relied on only now
    // that all of them have been read.
    link_record(record);
}

void fread_mobiles(text_reader& file)
{
    // Checked before blank_mobile is called, so no record is begun without an area to belong to.
    require_area_header("Load_mobiles: no #AREA seen yet.");
    read_record(file, blank_mobile(), mobile_keys, "EndMOB");
}

void fread_objects(text_reader& file)
{
    require_area_header("Load_objects: no #AREA seen yet.");
    read_record(file, blank_object(), object_keys, "EndObj");
}

void fread_rooms(text_reader& file)
{
    require_area_header("Load_rooms: no #AREA seen yet.");
    read_record(file, alloc_room_index(), room_keys, "EndRoom");
}

// Runs through one section up to "#END", as in "#MOB ... EndMOB #MOB ... EndMOB #END". The opening
// word is given without its "#", which is read as a separate character.
void read_section(text_reader& file, std::string_view opening, void (*read_one)(text_reader&), format_for<> stray_text)
{
    for (;;) {
        const int mark = fread_nonblank(file);
        if (mark == '*') {
            fread_skip_line(file);
            continue;
        }
        // Ends the section with a log entry and returns to the caller; the records read before the
        // stray text stay.
        if (mark != '#')
            return log_bug(stray_text);

        const std::string word = fread_word(file);
        if (same_text(word, "END"))
            return;
        // Any other word after a "#" is passed over without a message. The next character that is
        // not blank must then be a "#" or a "*" again, or the section ends as above.
        if (same_text(word, opening))
            read_one(file);
    }
}

} // namespace

void read_areadata_section(text_reader& file)
{
    // The defaults are set before the keys are read, so a "Name" or "Builders" in the file
    // replaces them. No key sets the file name; it comes from the reader.
    area& region = begin_area();
    region.file_name = file.file_name();
    region.name = "New Area";
    region.builders = empty_string;
    read_keys(file, region, area_keys, "End");
}

void load_mobiles_new(text_reader& file)
{
    read_section(file, "MOB", fread_mobiles, "Load_mobiles: # not found.");
}

void load_objects_new(text_reader& file)
{
    read_section(file, "OBJ", fread_objects, "Load_skill_table: # not found.");
}

void load_rooms_new(text_reader& file)
{
    read_section(file, "ROOM", fread_rooms, "Load_rooms: # not found.");
}
