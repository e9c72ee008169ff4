/*
 * Loads the area-file sections for resets, shops, special functions, helps, socials and programs.
 * Each loader reads records up to the end mark of its section and stores them in shared lists and
 * tables or ties them to a mobile or exit. A reset that names no room goes to the room of the
 * mobile or object reset before it, so the order of resets in the file matters. Prototypes that
 * resets name are checked later, while shops and specials need their mobiles to be loaded already.
 */
#include "core/storage/plain_sections.hpp"

#include "core/core.hpp"
#include "core/storage/area_fields.hpp"
#include "core/storage/area_links.hpp"
#include "core/storage/resets.hpp"

namespace {

constexpr std::size_t MAX_SOCIAL_NAME = 19;
constexpr std::size_t MAX_SOCIALS = SOCIAL_TABLE_SIZE - 1;

// The rooms of the resets that name none. Null until there is one, and such a reset is then dropped.
struct remembered_rooms {
    // Give and equip resets go here.
    room_index* of_mobile = nullptr;
    // Put resets go here; a give or equip moves it to the mobile's room.
    room_index* of_object = nullptr;
};

// "*Room 3001" says whose resets follow; any other comment says nothing.
void read_reset_comment(text_reader& file, remembered_rooms& rooms)
{
    // The text must outlive `rest`, which is only a view into it.
    const std::string comment = fread_rest_of_line(file);
    std::string_view rest = comment;
    if (!comment.starts_with("Room "))
        return;
    peel_argument(rest);
    // The number must be the last word, so "Room 3001 north" changes nothing. A vnum without a
    // room clears both, and resets that name no room are then dropped until another one is
    // remembered.
    if (const std::string vnum = peel_argument(rest); !vnum.empty() && is_integer_text(vnum) && rest.empty())
        rooms.of_mobile = rooms.of_object = room_index_hash.find(to_number(vnum));
}

reset read_reset_numbers(text_reader& file, char letter)
{
    reset command{.command = letter};
    int unused = 0;
    // The first number has no use here. "M 0 3001 2 3005 1" gives param1 to param4 the values
    // 3001, 2, 3005 and 1, while a give or randomize line stops after param2.
    read_values(file, unused, command.param1, command.param2);
    if (letter != RESET_GIVE && letter != RESET_RANDOMIZE)
        command.param3 = fread_number(file);
    if (letter == RESET_PUT || letter == RESET_MOBILE)
        command.param4 = fread_number(file);
    return command;
}

// A door's state becomes part of the exit; no reset is kept for it.
void set_door_state(const reset& command)
{
    const room_index& room = *get_room_index(command.param1);
    // The direction comes straight from the file, so it is checked before it serves as an index.
    room_exit* exit = has_row(room.exits, command.param2) ? room.exits[command.param2] : nullptr;
    if (!exit || !exit->base_flags.has(EXIT_DOOR))
        exit_with_bug("Load_resets: 'D': exit %d not door.", command.param2);

    // The row is the state in the file: 0 adds nothing, 1 closes the door, 2 closes and locks it.
    // A number outside these is logged and leaves the exit alone, whereas a missing door ends the
    // boot.
    constexpr flags<exit_flag> by_door_state[] = {{}, EXIT_CLOSED, EXIT_CLOSED | EXIT_LOCKED};
    if (!has_row(by_door_state, command.param3))
        return log_bug("Load_resets: 'D': bad 'locks': %d.", command.param3);
    exit->flags.set(by_door_state[command.param3]);
    exit->base_flags.set(by_door_state[command.param3]);
}

room_index* remember_room(room_index*& remembered, int vnum)
{
    room_index* room = room_index_hash.find(vnum);
    // An unknown vnum answers null, so its reset is dropped, but the room remembered before stays.
    if (room)
        remembered = room;
    return room;
}

room_index* room_of_reset(const reset& command, remembered_rooms& rooms)
{
    switch (command.command) {
    case RESET_MOBILE:
        return remember_room(rooms.of_mobile, command.param3);
    case RESET_OBJECT:
        return remember_room(rooms.of_object, command.param3);
    case RESET_PUT:
        return rooms.of_object;
    case RESET_GIVE:
    case RESET_EQUIP:
        // The assignment inside the answer is meant: after a mobile in room 3005 is given a bag, a
        // put reset that fills the bag must go to 3005 too, and not to the room of an earlier
        // object.
        return rooms.of_mobile ? rooms.of_object = rooms.of_mobile : nullptr;
    case RESET_RANDOMIZE:
        // The second number of a randomize reset counts exits, and its first is the room itself.
        if (!is_between(command.param2, 0, DIRECTION_COUNT))
            exit_with_bug("Load_resets: 'R': bad exit %d.", command.param2);
        return room_index_hash.find(command.param1);
    default:
        exit_with_bug("Load_resets: bad command '%c'.", command.command);
    }
}

void keep_reset(const text_reader& file, const reset& command, remembered_rooms& rooms)
{
    // A reset is allocated only when there is a room to hold it.
    if (room_index* room = room_of_reset(command, rooms))
        add_room_reset(room, alloc_reset() = command);

    // The prototype may belong to a file that is listed later.
    if (command.command == RESET_MOBILE)
        check_later(file, command.param1, [](int vnum) { get_mob_index(vnum); });
    else if (command.command != RESET_RANDOMIZE)
        check_later(file, command.param1, [](int vnum) { ++get_obj_index(vnum)->reset_refs; });
}

help_area& help_area_of(std::string_view file_name)
{
    // Entries of one file arrive together and new areas go to the front, so comparing with the
    // first one is enough.
    if (help_area* newest = help_area_list.first(); newest && same_text(newest->file_name, file_name))
        return *newest;

    help_area& helps = alloc_help_area();
    helps.file_name = file_name;
    helps.area = loading_area;
    // Without an area being loaded, the help area stands alone.
    if (loading_area)
        loading_area->help_area = &helps;
    help_area_list.push_front(helps);
    return helps;
}

// A line "$" leaves its message out, and a line "#" all that remain.
void read_social_messages(text_reader& file, social_entry& social)
{
    for (shared_text& message : social.message) {
        // Lines fill the messages in order, so "$" is needed to skip one and keep the later ones
        // in their places. After a full set no closing "#" is read.
        const shared_text line = fread_line_string(file);
        if (line == "#")
            return;
        if (line != "$")
            message = line;
    }
}

struct program_complaints {
    format_for<> no_area;
    format_for<> no_mark;
    format_for<int> duplicated;
};

void load_programs(text_reader& file, prog_owner_kind kind, const program_complaints& complaints)
{
    require_area_header(complaints.no_area);
    while (const int vnum = read_record_vnum(file, "#", complaints.no_mark)) {
        // The vnum is tested for range and for a duplicate before anything is allocated.
        require_vnum_in_range(vnum);
        if (get_prog_code(vnum, kind))
            exit_with_bug(complaints.duplicated, vnum);

        prog_code& program = alloc_prog_code();
        program.vnum = vnum;
        program.area = area_list.last();
        program.code = fread_string(file);
        prog_code_list(kind).push_front(program);
    }
}

} // namespace

void load_resets(text_reader& file)
{
    require_area_header("Load_resets: no #AREA seen yet.");
    // The memory starts empty with each section, so no room carries over from an earlier one.
    remembered_rooms rooms;
    for (int letter; (letter = fread_nonblank(file)) != 'S';) {
        if (letter == '*') {
            read_reset_comment(file, rooms);
            // The comment was read to its end, so this must pass over the skip below, which would
            // swallow the next line.
            continue;
        }
        const reset command = read_reset_numbers(file, static_cast<char>(letter));
        if (letter == RESET_DOOR)
            set_door_state(command);
        else
            keep_reset(file, command, rooms);
        fread_skip_line(file);
    }
}

void load_shops(text_reader& file)
{
    // A keeper of 0 ends the section.
    while (const int keeper = fread_number(file)) {
        shop& trade = alloc_shop();
        trade.keeper = keeper;
        for (int& item_type : trade.trade_type)
            item_type = fread_number(file);
        read_values(file, trade.markup, trade.markdown, trade.opening_hour, trade.closing_hour);
        // The keeper is used at once and not checked later, so its mobile must be loaded before
        // this section. The same link tells the conversion of old objects that a mobile is a
        // shopkeeper.
        get_mob_index(keeper)->shop = &trade;
        shop_list.push_back(trade);
        fread_skip_line(file);
    }
}

void load_specials(text_reader& file)
{
    for (int letter; (letter = fread_nonblank(file)) != 'S'; fread_skip_line(file)) {
        // Here the loop's own step skips the rest of the comment line.
        if (letter == '*')
            continue;
        if (letter != 'M')
            exit_with_bug("Load_specials: letter '%c' not *MS.", letter);

        mob_index& mob = *get_mob_index(fread_number(file));
        mob.spec_fun = special_by_name(fread_word(file));
        if (!mob.spec_fun)
            exit_with_bug("Load_specials: 'M': vnum %d.", mob.vnum);
    }
}

void load_helps(text_reader& file)
{
    for (;;) {
        // The level is read before the end mark can be seen, so the closing "$" needs a number in
        // front of it too.
        const int level = fread_number(file);
        const shared_text keyword = fread_string(file);
        if (keyword.view().starts_with('$'))
            return;

        help_entry& help = alloc_help_entry();
        help.level = level;
        help.keyword = keyword;
        help.text = fread_string(file);
        help_list.push_back(help);
        // The same entry is in both lists: the one of all helps and the one of its file.
        help_area_of(file.file_name()).entries.push_back(help);
        ++help_count;
    }
}

void load_socials(text_reader& file)
{
    for (std::string name; (name = fread_word(file)) != "#0";) {
        if (name.size() > MAX_SOCIAL_NAME)
            log_bug("Load_socials: the name %s is cut to %d characters.", name, MAX_SOCIAL_NAME);
        // Whatever follows the name on its line is ignored.
        fread_skip_line(file);

        social_entry social;
        social.name = name.substr(0, MAX_SOCIAL_NAME);
        social.file_name = as_boot_text(file.file_name());
        // The messages are read even when the table is full, because the next name can only be
        // found after them.
        read_social_messages(file, social);
        if (social_table.size() < MAX_SOCIALS)
            social_table.push_back(std::move(social));
        else
            log_bug("Load_socials: no room for %s.", name);
    }
}

void load_mobprogs(text_reader& file)
{
    // The three messages follow the order of the fields in program_complaints.
    load_programs(
        file, PROG_MOBILE,
        {"Load_mobprogs: no #AREA seen yet.", "Load_mobprogs: # not found.", "Load_mobprogs: vnum %d duplicated."});
}

void load_objprogs(text_reader& file)
{
    load_programs(
        file, PROG_OBJECT,
        {"Load_objprogs: no #AREA seen yet.", "Load_objprogs: # not found.", "Load_objprogs: vnum %d duplicated."});
}

void load_roomprogs(text_reader& file)
{
    // The kind is part of the search for duplicates, so a room program may have the number of a
    // mobile or object program.
    load_programs(
        file, PROG_ROOM,
        {"Load_roomprogs: no #AREA seen yet.", "Load_roomprogs: # not found.", "Load_roomprogs: vnum %d duplicated."});
}
