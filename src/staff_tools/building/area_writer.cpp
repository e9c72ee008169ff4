/*
 * Turns the records in memory into the text sections of world files. area_sections passes one
 * record_writer through the header, mobiles, objects, rooms, specials, resets, shops and programs
 * in that order, then returns the gathered text. Records are chosen by the area that owns them and
 * ordered by vnum or by hash bucket, while lists that the reader rebuilds from the front are
 * written backwards. help_section and social_section do the same for the world-wide tables.
 * Nothing here opens a file.
 */
#include "staff_tools/building/area_writer.hpp"

#include "core/core.hpp"
#include "core/storage/record_lines.hpp"
#include "mechanics/specials/specials.hpp"

#include <vector>

namespace {

constexpr int NORMAL_RATE = 100;

// The exit flags that the lock code has no room for.
constexpr flags<exit_flag> FURTHER_EXIT_FLAGS = EXIT_EASY | EXIT_HARD | EXIT_INFURIATING | EXIT_NOCLOSE | EXIT_NOLOCK;

// A tilde closes a text in the file, so one inside the text would end it early. Carriage returns
// go too, while line feeds stay: "a~b\r\n" becomes "ab\n".
std::string strip_file_text(std::string_view text)
{
    std::string stripped{text};
    std::erase_if(stripped, [](char c) { return c == '\r' || c == '~'; });
    return stripped;
}

std::string letters(auto bits)
{
    return encode_flag_letters(bits);
}

// By ownership, not by vnum range: a range can be narrowed, and two can overlap.
template <class Record>
std::vector<const Record*> ascending(const vnum_table<Record>& table, const area& region)
{
    // The pointers are borrowed from the table, which must not lose records while the result is in
    // use.
    std::vector<const Record*> records;
    table.for_each([&](const Record& record) {
        if (record.area == &region)
            records.push_back(&record);
    });
    // Sorting makes the output independent of the order in which the table hands out its records.
    std::ranges::sort(records, {}, &Record::vnum);
    return records;
}

// Ascending within a bucket, whose own order every boot would turn round.
template <class Record>
std::vector<const Record*> bucket_by_bucket(const vnum_table<Record>& table, const area& region)
{
    std::vector<const Record*> records = ascending(table, region);
    // The sort must be stable to keep the ascending order from the call above among equal buckets.
    // With 1000 buckets, for example, 999, 1000 and 2000 come out as 1000, 2000, 999.
    std::ranges::stable_sort(records, {},
                             [](const Record* record) { return record->vnum % vnum_table<Record>::BUCKET_COUNT; });
    return records;
}

// The reader puts each of these at the head of its list.
template <class Item>
void last_to_first(const list<Item>& items, auto&& write)
{
    // A list A, B, C is written C, B, A; putting each at the head while reading gives A, B, C
    // again.
    for (const Item* item = items.last(); item; item = items.before(*item))
        write(*item);
}

void write_bindings(record_writer& out, std::string_view key, const list<prog_entry>& bindings,
                    const flag_table& triggers)
{
    last_to_first(bindings, [&](const prog_entry& binding) {
        std::string trigger = flag_bits_to_names(triggers, static_cast<int>(binding.trigger));
        std::ranges::transform(trigger, trigger.begin(), to_upper);
        // The phrase comes last and is closed by a tilde, so it can hold spaces.
        out.line("%s %s %d %s~\n", key, trigger, binding.vnum, binding.phrase);
    });
}

void write_extra_descs(record_writer& out, const list<extra_desc>& entries)
{
    last_to_first(entries, [&](const extra_desc& extra) {
        out.line("ExtraDesc\n%s~\n%s~\n", extra.keyword, strip_file_text(extra.description));
    });
}

// Age, player count and area flags are not part of the header, so a save does not carry them.
void write_header(record_writer& out, const area& region)
{
    out.line("#AREADATA\nName %s~\nBuilders %s~\n", region.name, strip_file_text(region.builders));
    out.line("VNUMs %d %d\nCredits %s~\n", region.min_vnum, region.max_vnum, region.credits);
    out.line("Security %d\nEnd\n\n\n\n", region.security);
}

void write_dice(record_writer& out, std::string_view key, const std::array<int, 3>& dice)
{
    // Number 3, type 8 and bonus 20 give "3d8+20". The plus sign is fixed, so a bonus of -5 gives
    // "3d8+-5".
    out.line("%s %dd%d+%d\n", key, dice[DICE_NUMBER], dice[DICE_TYPE], dice[DICE_BONUS]);
}

std::string_view position_word(int position)
{
    return row_of(position_table, position, POSITION_STANDING).short_name;
}

// The reader adds the race's bits to each word; these lines take away the ones that the mobile lacks.
void write_lacking_racial_bits(record_writer& out, const mob_index& mob)
{
    const auto write = [&](std::string_view key, auto racial, auto own) {
        // Keeps the bits that the race has and the mobile does not. Racial bits 0111 and own bits
        // 0101 leave 0010; a mobile with all its racial bits gets no line.
        const flag_bits lacking = racial.bits() & ~own.bits();
        out.line_if(lacking != 0, "%s %s\n", key, letters(lacking));
    };
    const race_entry& race = row_of(race_table, mob.race);
    write("Fact", race.act, mob.act);
    write("Faff1", race.affected_by, mob.affected_by);
    write("Foff", race.off_flags, mob.off_flags);
    write("Fimm", race.imm_flags, mob.imm_flags);
    write("Fres", race.res_flags, mob.res_flags);
    write("Fvul", race.vuln_flags, mob.vuln_flags);
    write("Ffor", race.form, mob.form);
    write("Fpar", race.parts, mob.parts);
}

void write_mobile(record_writer& out, const mob_index& mob)
{
    out.line("#MOB\nVnum %d\nName %s~\nShort %s~\n", mob.vnum, mob.name, mob.short_descr);
    out.line("Long %s~\nDescription %s~\n", strip_file_text(mob.long_descr), strip_file_text(mob.description));
    out.line("Race %s~\n", row_of(race_table, mob.race).name);
    out.line("Act_flags %s\nAff %s\nAff2 %s\n", letters(mob.act), letters(mob.affected_by), letters(mob.affected_by2));
    out.line("Align %d\nGroup %d\nLevel %d\nHitroll %d\n", mob.alignment, mob.group, mob.level, mob.hitroll);
    write_dice(out, "Hit_dice", mob.hit_dice);
    write_dice(out, "Mana_dice", mob.mana_dice);
    write_dice(out, "Dam_dice", mob.dam_dice);
    out.line("Dam_type %s\n", row_of(attack_table, mob.dam_type).name);
    // The file holds armor divided by ten, and integer division drops the remainder: -150 and -157
    // both give -15.
    out.line("Armor %d %d %d %d\n", mob.armor[0] / 10, mob.armor[1] / 10, mob.armor[2] / 10, mob.armor[3] / 10);
    out.line("Off %s\n", letters(mob.off_flags));
    // An empty set is written as TEACH_NONE, so the line has a flag to encode even for a mobile
    // that teaches nothing.
    out.line("Teach %s\n", letters(mob.teach_flags.empty() ? flags<teach_flag>{TEACH_NONE} : mob.teach_flags));
    out.line("Imm %s\nRes %s\nVuln %s\n", letters(mob.imm_flags), letters(mob.res_flags), letters(mob.vuln_flags));
    out.line("Start_pos %s\nDefault_pos %s\n", position_word(mob.start_pos), position_word(mob.default_pos));
    out.line("Sex %s\nWealth %ld\n", row_of(sex_table, mob.sex), mob.wealth);
    out.line("Form %s\nParts %s\n", letters(mob.form), letters(mob.parts));
    out.line("Size %s\n", row_of(size_table, mob.size, SIZE_MEDIUM));
    // An empty material would leave the key without a word after it, hence "unknown". Otherwise
    // file_word adds quotes where spaces would split the name.
    out.line("Material %s\n", mob.material.empty() ? "unknown" : file_word(mob.material));
    out.line_if(mob.clan != 0, "Clan %s~\n", get_guild(mob.clan).name);
    // Comes after the race and the flag words, because these lines take bits away from what those
    // have set.
    write_lacking_racial_bits(out, mob);
    write_bindings(out, "MobTrig", mob.mprogs, mprog_trigger_names);
    out.line("EndMob\n\n");
}

// Writes the value slots in the layout of the item type. Number, names and order of the fields
// differ from case to case, so a change to one must be matched in the code that reads that type.
void write_values(record_writer& out, const obj_index& obj)
{
    const auto& value = obj.value;
    // Spells are written by name, so the file does not depend on their numbers in the skill table.
    // A slot without a skill gives an empty pair of quotes.
    const auto spell = [&](int which) { return skill_name_or(value[which], ""); };
    const auto bits = [&](int which) { return letters(static_cast<flag_bits>(value[which])); };

    switch (obj.item_type) {
    case ITEM_SCROLL:
    case ITEM_POTION:
    case ITEM_PILL:
        // A negative first value is written as 0.
        return out.line("Values %d '%s' '%s' '%s' '%s'\n", std::max(value[0], 0), spell(1), spell(2), spell(3),
                        spell(4));
    case ITEM_WAND:
    case ITEM_STAFF:
        return out.line("Values %d %d %d '%s' %d\n", value[0], value[1], value[2], spell(3), value[4]);
    case ITEM_WEAPON:
        return out.line("Values %s %d %d %s %s\n", weapon_class_name(value[0]), value[1], value[2],
                        row_of(attack_table, value[3]).name, bits(4));
    case ITEM_CONTAINER:
    case ITEM_GOLEM_BAG:
        return out.line("Values %d %s %d %d %d\n", value[0], bits(1), value[2], value[3], value[4]);
    case ITEM_DRINK:
    case ITEM_FOUNTAIN:
        return out.line("Values %d %d '%s' %d %d\n", value[0], value[1], row_of(liquid_table, value[2]).name, value[3],
                        value[4]);
    case ITEM_QUIVER:
        // The last two slots are written as zeros whatever the record holds; for arrows the first
        // slot is as well.
        return out.line("Values %d %d %d 0 0\n", value[0], value[1], value[2]);
    case ITEM_ARROW:
        return out.line("Values 0 %d %d 0 0\n", value[1], value[2]);
    case ITEM_GOLEM_PART:
        return out.line("Values %s\n", golem_part_name(value[0]));
    case ITEM_SMITH_ORE:
    case ITEM_SHEATH:
        return out.line("Values %d\n", value[0]);
    default:
        // A type without a case of its own has all five slots written as flag letters, not as
        // decimal numbers.
        return out.line("Values %s %s %s %s %s\n", bits(0), bits(1), bits(2), bits(3), bits(4));
    }
}

char condition_letter(int condition)
{
    // The steps must stay in descending order, since the first one exceeded decides. The
    // comparison is strict: 91 gives P, 90 gives G, 75 gives A, 1 gives B, and 0 or less falls
    // through to R.
    constexpr std::pair<int, char> steps[] = {{90, 'P'}, {75, 'G'}, {50, 'A'}, {25, 'W'}, {10, 'D'}, {0, 'B'}};
    for (const auto& [above, letter] : steps)
        if (condition > above)
            return letter;
    return 'R';
}

void write_apply(record_writer& out, const affect& aff)
{
    // Indexed by the affect's where value, so the order of the keys must match those constants.
    constexpr std::string_view key_by_where[] = {"Faff", "Fobj", "Fimm", "Fres", "Fvul", "Fweap", "Faff2"};
    // An affect without bits goes straight to the plain form at the end. One with bits but an
    // unknown where is logged and then takes that form too, which keeps its location and modifier
    // but not its bits.
    if (aff.bitvector != 0) {
        if (has_row(key_by_where, aff.where))
            return out.line("F\n%s %d %d %s\n", key_by_where[aff.where], aff.location, aff.modifier,
                            letters(aff.bitvector));
        log_bug("olc_save: Invalid Affect->where");
    }
    out.line("AffectObj\n%d %d\n", aff.location, aff.modifier);
}

void write_object(record_writer& out, const obj_index& obj)
{
    out.line("#OBJ\nVnum %d\nName %s~\nShort %s~\n", obj.vnum, obj.name, obj.short_descr);
    out.line("Orig_short %s~\nDesc %s~\n", obj.orig_short, strip_file_text(obj.description));
    out.line("Material %s~\nItem_type %s\n", obj.material, item_type_name(obj.item_type));
    out.line("Extra %s\nWear %s\n", letters(obj.extra_flags), letters(obj.wear_flags));
    // Follows the Item_type line, since the type decides how the values are laid out.
    write_values(out, obj);
    out.line_if(obj.weapon_spell > 0, "Weapon_spell '%s'\n", skill_name_or(obj.weapon_spell, ""));
    out.line("Level %d\nWeight %d\nCost %d\n", obj.level, obj.weight, obj.cost);
    out.line("Condition %c\n", condition_letter(obj.condition));
    last_to_first(obj.affects, [&](const affect& aff) { write_apply(out, aff); });
    write_extra_descs(out, obj.extra_descs);
    write_bindings(out, "O", obj.oprogs, oprog_trigger_names);
    out.line("EndObj\n\n");
}

// Packs the door flags into one number: 0 for no door, 1 for a plain door, 2 for pickproof, 3 for
// nopass and 4 for both. Without EXIT_DOOR the other two flags are not looked at.
int lock_code(flags<exit_flag> exit)
{
    if (!exit.has(EXIT_DOOR))
        return 0;
    return 1 + (exit.has(EXIT_PICKPROOF) ? 1 : 0) + (exit.has(EXIT_NOPASS) ? 2 : 0);
}

void write_exit(record_writer& out, const room_exit& exit, int door)
{
    // The fields of an exit have no keywords and are known by position alone, so neither their
    // order nor their number can change without the reader.
    out.line("Exit\n%d\n%s~\n%s~\n", door, strip_file_text(exit.description), exit.keyword);
    // An exit that leads nowhere is written with destination 0.
    out.line("%d\n%d\n%d\n", lock_code(exit.base_flags), exit.key, exit.to_room ? exit.to_room->vnum : 0);
    out.line("%s~\n", exit.exit_string);
    // Only flags that the lock code cannot express are repeated here, and the line is left out
    // when there are none.
    const flags<exit_flag> further = exit.base_flags & FURTHER_EXIT_FLAGS;
    out.line_if(!further.empty(), "ExitFlags %d %s\n", door, letters(further));
}

void write_room(record_writer& out, const room_index& room)
{
    out.line("#ROOM\nVnum %d\nName %s~\nDesc %s~\n", room.vnum, room.name, strip_file_text(room.description));
    // Room flags go out as a signed decimal number, unlike the letters used for mobiles and
    // objects.
    out.line("Room_flags %d\nSector_type %d\n", signed_bits(room.room_flags.bits()), room.sector_type);
    write_extra_descs(out, room.extra_descs);
    // The index in the exits array is the door number in the file, so empty directions can be
    // skipped without shifting the rest.
    for (int door = 0; door < DIRECTION_COUNT; ++door)
        if (const room_exit* exit = room.exits[door])
            write_exit(out, *exit, door);
    out.line_if(room.mana_rate != NORMAL_RATE || room.heal_rate != NORMAL_RATE, "ManaRate %d\n", room.mana_rate);
    out.line("HealRate %d\n", room.heal_rate);
    out.line_if(room.clan > 0, "Clan %s~\n", get_guild(room.clan).name);
    out.optional("Owner %s~\n", room.owner);
    write_bindings(out, "R", room.rprogs, rprog_trigger_names);
    out.line("EndRoom\n\n");
}

template <class Record>
void write_records(record_writer& out, std::string_view section, const std::vector<const Record*>& records,
                   void (*write)(record_writer&, const Record&))
{
    // An area with no such records still gets the heading and the closing #END.
    out.line("%s\n", section);
    for (const Record* record : records)
        write(out, *record);
    out.line("#END\n\n\n\n");
}

void save_mobiles_new(record_writer& out, const area& region)
{
    write_records(out, "#MOBILESNEW", ascending(mob_index_hash, region), write_mobile);
}

void save_objects_new(record_writer& out, const area& region)
{
    write_records(out, "#OBJECTSNEW", ascending(obj_index_hash, region), write_object);
}

void save_rooms_new(record_writer& out, const area& region)
{
    write_records(out, "#ROOMSNEW", bucket_by_bucket(room_index_hash, region), write_room);
}

void save_specials(record_writer& out, const area& region)
{
    out.line("#SPECIALS\n");
    // Mobiles whose special function has no name are passed over.
    for (const mob_index* mob : bucket_by_bucket(mob_index_hash, region))
        if (const std::string_view name = special_name(mob->spec_fun); !name.empty())
            out.line("M %d %s\n", mob->vnum, name);
    out.line("S\n\n\n\n");
}

// Derives the door lines from the base flags of the exits, not from the stored resets. An exit
// that is both closed and locked is written once, as locked.
void save_door_resets(record_writer& out, const area& region)
{
    for (const room_index* room : bucket_by_bucket(room_index_hash, region)) {
        for (int door = 0; door < DIRECTION_COUNT; ++door) {
            const room_exit* exit = room->exits[door];
            if (exit && exit->base_flags.has(EXIT_DOOR) && exit->base_flags.has(EXIT_CLOSED | EXIT_LOCKED))
                out.line("D 0 %d %d %d\n", room->vnum, door,
                         exit->base_flags.has(EXIT_LOCKED) ? DOOR_LOCKED : DOOR_CLOSED);
        }
    }
}

void write_reset(record_writer& out, const reset& command)
{
    // The letter decides which parameters are written and where. For RESET_OBJECT a fixed 0 stands
    // between them: param1 3010 and param3 3001 give "O 0 3010 0 3001".
    switch (command.command) {
    case RESET_MOBILE:
    case RESET_PUT:
        return out.line("%c 0 %d %d %d %d\n", command.command, command.param1, command.param2, command.param3,
                        command.param4);
    case RESET_OBJECT:
        return out.line("O 0 %d 0 %d\n", command.param1, command.param3);
    case RESET_GIVE:
        return out.line("G 0 %d %d\n", command.param1, command.param2);
    case RESET_EQUIP:
        return out.line("E 0 %d %d %d\n", command.param1, command.param2, command.param3);
    case RESET_RANDOMIZE:
        // The value is a count of directions, not an index, so DIRECTION_COUNT itself is allowed.
        // Larger values are cut to it and negative ones become 0.
        return out.line("R 0 %d %d\n", command.param1, std::clamp(command.param2, 0, DIRECTION_COUNT));
    case RESET_DOOR:
        // save_door_resets has already written the doors from the exits; a line here would repeat
        // them.
        return;
    default:
        // An unknown command is logged and leaves no line in the file.
        return log_bug("Save_resets: bad command %c.", command.command);
    }
}

void save_resets(record_writer& out, const area& region)
{
    out.line("#RESETS\n");
    save_door_resets(out, region);

    // Kept across rooms, so one mobile reset anywhere earlier satisfies the check below for the
    // rest of the area.
    bool mobile_written = false;
    for (const room_index* room : bucket_by_bucket(room_index_hash, region)) {
        out.line_if(!room->resets.empty(), "*Room %d\n", room->vnum);
        // Resets keep their list order, because a give or equip relies on a mobile that came
        // before it.
        for (const reset& command : room->resets) {
            mobile_written |= command.command == RESET_MOBILE;
            // This only reports the problem; the command is still written.
            if (!mobile_written && (command.command == RESET_GIVE || command.command == RESET_EQUIP))
                log_bug("Save_resets: !NO_MOB! in [%s]", region.file_name);
            write_reset(out, command);
        }
    }
    out.line("S\n\n\n\n");
}

void save_shops(record_writer& out, const area& region)
{
    out.line("#SHOPS\n");
    for (const mob_index* mob : bucket_by_bucket(mob_index_hash, region)) {
        if (const shop* trade = mob->shop) {
            out.line("%d ", mob->vnum);
            // The trade types are bare numbers between the vnum and the prices, so the reader must
            // expect exactly as many as the array holds.
            for (const int item_type : trade->trade_type)
                out.line("%d ", item_type);
            out.line("%d %d %d %d\n", trade->markup, trade->markdown, trade->opening_hour, trade->closing_hour);
        }
    }
    // A 0 where the next vnum would stand closes the list.
    out.line("0\n\n\n\n");
}

void write_programs(record_writer& out, std::string_view section, const list<prog_code>& all, const area& region)
{
    std::vector<const prog_code*> programs;
    for (const prog_code& program : all)
        if (program.area == &region)
            programs.push_back(&program);
    // Sorted for the same reason as the records: the list order does not show in the file.
    std::ranges::sort(programs, {}, &prog_code::vnum);

    out.line("%s\n", section);
    for (const prog_code* program : programs)
        out.line("#%d\n%s~\n", program->vnum, strip_file_text(program->code));
    // Program number 0 marks the end of the section.
    out.line("#0\n\n");
}

} // namespace

std::string area_sections(const area& region)
{
    record_writer out;
    write_header(out, region);
    save_mobiles_new(out, region);
    save_objects_new(out, region);
    save_rooms_new(out, region);
    // Specials, resets and shops refer to records by vnum, so they follow the sections that define
    // those records.
    save_specials(out, region);
    save_resets(out, region);
    save_shops(out, region);
    write_programs(out, "#MOBPROGS", mpcode_list, region);
    write_programs(out, "#OBJPROGS", opcode_list, region);
    write_programs(out, "#ROOMPROGS", rpcode_list, region);
    return out.text();
}

std::string help_section()
{
    record_writer out;
    out.line("#HELPS\n");
    // Helps keep their list order, and deleted ones are dropped from the output.
    for (const help_entry& help : help_list)
        out.line_if(!help.deleted, "%d %s~\n\n%s~\n", help.level, help.keyword, strip_file_text(help.text));
    // The keyword "$" at level 0 closes the section.
    out.line("0 $~\n\n");
    return out.text();
}

// Socials are whole lines, in which a tilde is a character like any other.
std::string social_section(std::string_view file_name)
{
    std::string lines;
    for (const social_entry& social : social_table) {
        // Each social remembers the file it came from, so several files can share the one table.
        if (social.file_name != file_name)
            continue;
        append_format(lines, "%s\n", file_word(social.name));
        // Messages are told apart by their line, so an empty one is written as "$" to hold its
        // place.
        for (const shared_text& message : social.message)
            append_format(lines, "%s\n", message.empty() ? "$" : message.view());
        lines += '\n';
    }
    // Without a matching social not even the heading is returned, which lets the caller test for
    // an empty text.
    return lines.empty() ? lines : "#SOCIALS\n" + lines + "#0\n\n";
}

std::string file_word(std::string_view text)
{
    // The cut to MAX_WORD_LENGTH comes before the quoting, so a quoted result can be two
    // characters longer.
    std::string word{text.substr(0, MAX_WORD_LENGTH)};
    // A leading quote mark forces quoting, since it would otherwise be read as an opening one.
    // Marks further in are harmless if there is no space: don't stays as it is.
    if (!word.starts_with('\'') && !word.starts_with('"') && std::ranges::none_of(word, is_space))
        return word;
    // Inner double quotes would end the word early, so dark "old" oak becomes "dark 'old' oak".
    std::ranges::replace(word, '"', '\'');
    return '"' + word + '"';
}
