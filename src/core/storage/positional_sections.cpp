/*
 * Reads the area header and the mobile, object and room sections of an area file into the world's
 * tables. Each loader requires that an area has been begun, then takes records until it reads vnum
 * 0. It gets a record, claims the vnum, reads the fixed fields in file order, then the optional
 * lettered lines, and links the record last. Nothing in the text names a fixed field, so a read
 * that is added, dropped or moved shifts the meaning of everything after it.
 */
#include "core/storage/positional_sections.hpp"

#include "core/core.hpp"
#include "core/storage/area_fields.hpp"

namespace {

// Rooms of the city are under its law whatever their flags say.
constexpr int FIRST_CITY_VNUM = 3000;
constexpr int LAST_CITY_VNUM = 3399;

// The race must be known before the first flag word, because its own flags are handed to
// read_flags_with together with each of the mobile's fields.
void read_mobile_fields(text_reader& file, mob_index& mob)
{
    read_mobile_texts(file, mob);
    mob.race = race_by_name(fread_string(file));
    const race_entry& race = race_table[mob.race];

    read_act_flags(file, mob);
    read_flags_with(file, mob.affected_by, race.affected_by);
    read_values(file, mob.affected_by2, mob.alignment, mob.group, mob.level, mob.hitroll);
    mob.hit_dice = read_dice(file);
    mob.mana_dice = read_dice(file);
    mob.dam_dice = read_dice(file);
    mob.dam_type = attack_by_name(fread_word(file));
    read_armor(file, mob);
    read_flags_with(file, mob.off_flags, race.off_flags);
    fread_flags(file, mob.teach_flags);
    read_flags_with(file, mob.imm_flags, race.imm_flags);
    read_flags_with(file, mob.res_flags, race.res_flags);
    read_flags_with(file, mob.vuln_flags, race.vuln_flags);
    mob.start_pos = read_position(file);
    mob.default_pos = read_position(file);
    mob.sex = read_sex(file);
    mob.wealth = fread_number(file);
    read_flags_with(file, mob.form, race.form);
    read_flags_with(file, mob.parts, race.parts);
    mob.size = read_size(file);
    mob.material = fread_word(file);
    // Without a C here nothing but blanks is consumed, so an F, an M or the next record's # is
    // left for load_mobiles.
    if (take_letter(file, "C"))
        mob.clan = guild_by_name(fread_string(file));
}

// The table is searched from its start and the first row that matches by prefix wins, so the order
// of rows decides where a word fits several. A word that fits none ends the program.
void read_flag_removal(text_reader& file, mob_index& mob)
{
    const std::string word = fread_word(file);
    const flag_bits bits = fread_bits(file);
    for (const removable_flags& flag_word : removable_flag_words)
        if (is_prefix(word, flag_word.positional_name))
            return flag_word.remove(mob, bits);
    exit_with_bug("Flag remove: flag not found.");
}

void read_object_fields(text_reader& file, obj_index& obj)
{
    read_values(file, obj.name, obj.short_descr, obj.orig_short, obj.description, obj.material);
    obj.item_type = item_type_by_name(fread_word(file));
    // A type that is not known is logged and reading goes on, so that the fields behind it are
    // still consumed in step.
    if (obj.item_type < 0)
        log_bug("CHECK_POS : item_type == %d < 0", obj.item_type);
    read_values(file, obj.extra_flags, obj.wear_flags);
    read_object_values(file, obj);
    read_values(file, obj.level, obj.weight, obj.cost);
    obj.condition = read_condition(file);
}

// The letters are matched in upper case. The default case relies on exit_with_bug never returning,
// as nothing follows the switch.
affect_where read_where(text_reader& file)
{
    switch (fread_nonblank(file)) {
    case 'A':
        return WHERE_AFFECTS;
    case 'I':
        return WHERE_IMMUNE;
    case 'R':
        return WHERE_RESIST;
    case 'V':
        return WHERE_VULN;
    default:
        exit_with_bug("Load_objects: Bad where on flag set.");
    }
}

// The loop ends at the first character that is not one of the four letters and leaves it unread
// for the next read_record_vnum. For an F line the argument read_where(file) is evaluated before
// the call, so the where letter is consumed ahead of the rest of the line.
void read_object_lines(text_reader& file, obj_index& obj)
{
    while (const char letter = take_letter(file, "AFEO")) {
        if (letter == 'A')
            read_apply(file, obj);
        else if (letter == 'F')
            read_flag_apply(file, obj, read_where(file));
        else if (letter == 'E')
            read_extra_desc(file, obj.extra_descs);
        else
            read_trigger(file, obj);
    }
}

// A room is closed by its own S, unlike an object. A file that ends before it gives END_OF_FILE,
// which matches no case and so ends the program. As with F lines of objects, read_door takes its
// part of a D line before read_exit starts.
void read_room_lines(text_reader& file, room_index& room)
{
    bool has_guild_line = false;
    for (int letter; (letter = fread_nonblank(file)) != 'S';) {
        switch (letter) {
        case 'D':
            read_exit(file, room, read_door(file, room));
            break;
        case 'E':
            read_extra_desc(file, room.extra_descs);
            break;
        case 'H':
            room.heal_rate = fread_number(file);
            break;
        case 'M':
            room.mana_rate = fread_number(file);
            break;
        case 'C':
            // The exchange answers the old value: false at the first C line, true at a second one.
            if (std::exchange(has_guild_line, true))
                exit_with_bug("Load_rooms: duplicate clan fields.");
            room.clan = guild_by_name(fread_string(file));
            break;
        case 'O':
            if (!room.owner.empty())
                exit_with_bug("Load_rooms: duplicate owner.");
            room.owner = fread_string(file);
            break;
        case 'R':
            read_trigger(file, room);
            break;
        default:
            exit_with_bug("Load_rooms: vnum %d has flag not 'DES'.", room.vnum);
        }
    }
}

} // namespace

void read_area_section(text_reader& file)
{
    // The loading mark moves from the area read before to the new one, so it must be cleared
    // before begin_area changes what the list holds.
    if (area* previous = area_list.last())
        previous->flags.clear(AREA_LOADING);

    area& region = begin_area();
    region.flags = AREA_LOADING;
    read_values(file, region.file_name, region.name, region.credits, region.min_vnum, region.max_vnum);
}

void load_mobiles(text_reader& file)
{
    require_area_header("Load_mobiles: no #AREA seen yet.");
    // Vnum 0 closes the section, so no record can bear it.
    while (const int vnum = read_record_vnum(file, "#", "Load_mobiles: # not found.")) {
        mob_index& mob = blank_mobile();
        claim_mobile_vnum(mob, vnum);
        mob.new_format = true;
        ++mob_index_new_count;

        read_mobile_fields(file, mob);
        // Flag removals and triggers may be mixed in any order. Removals work on flags already
        // read, so they have to come after the fixed fields.
        while (const char letter = take_letter(file, "FM"))
            letter == 'F' ? read_flag_removal(file, mob) : read_trigger(file, mob);
        link_record(mob);
    }
}

void load_objects(text_reader& file)
{
    require_area_header("Load_objects: no #AREA seen yet.");
    while (const int vnum = read_record_vnum(file, "#{", "Load_objects: #/{ not found.")) {
        obj_index& obj = blank_object();
        claim_object_vnum(obj, vnum);
        obj.new_format = true;
        ++obj_index_new_count;

        read_object_fields(file, obj);
        read_object_lines(file, obj);
        link_record(obj);
    }
}

void load_rooms(text_reader& file)
{
    require_area_header("Load_rooms: no #AREA seen yet.");
    while (const int vnum = read_record_vnum(file, "#", "Load_rooms: # not found.")) {
        room_index& room = alloc_room_index();
        claim_room_vnum(room, vnum);

        // The file still holds a number in this place. It has to be read to reach the room flags
        // behind it.
        int unused_area_number = 0;
        read_values(file, room.name, room.description, unused_area_number, room.room_flags, room.sector_type);
        // Set after the read, which fills room_flags from the file. Room 3001 gets the law even
        // with no flags of its own, while 3400 keeps what its file says.
        if (is_between(vnum, FIRST_CITY_VNUM, LAST_CITY_VNUM))
            room.room_flags.set(ROOM_LAW);
        read_room_lines(file, room);
        link_record(room);
    }
}
