/*
 * Builds the room editor's displays: the full view of a room, the lists of what an area's vnum
 * range holds, and single mobile or object prototypes. redit_show puts its text together from the
 * append helpers and sends it in one piece before the bindings. The three lists share list_in_area
 * and differ in table, title and filter. The two prototype views share show_prototype, which lends
 * the descriptor's edited record to another editor's show handler. The room shown is the one the
 * character stands in.
 */
#include "staff_tools/building/room_displays.hpp"

#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "core/storage/resets.hpp"
#include "staff_tools/building/bindings.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/mobile_editor.hpp"
#include "staff_tools/building/object_editor.hpp"

namespace {

// A room with both rates at this value gets no rate lines in the display; if either differs, both
// are shown.
constexpr int NORMAL_RATE = 100;
constexpr int ENTRIES_PER_LINE = 3;

// The bracket takes the place of whatever followed the last word.
void close_word_list(std::string& out)
{
    // The text must not be empty, as back() needs a last character. Both callers have added their
    // label by then.
    out.back() = ']';
    out += "\n\r{x";
}

void append_settings(std::string& out, const room_index& room)
{
    append_format(out, "{YDescription:\n\r{W%s{x", room.description);
    append_format(out, "{YName:       {D[{W%s{D]{x\n\rArea:       [%5d] {W%s\n\r{x", room.name, room.area->vnum,
                  room.area->name);
    append_format(out, "{YVnum:       {D[{W%5d{D]{x\n\r{YSector:     {D[{W%s{D]{x\n\r", room.vnum,
                  flag_bits_to_names(sector_type_names, room.sector_type));
    append_format(out, "{YRoom flags: {D[{W%s{D]{x\n\r", flag_bits_to_names(room_flag_names, room.room_flags));
    if (room.heal_rate != NORMAL_RATE || room.mana_rate != NORMAL_RATE)
        append_format(out, "{YHealth rec: {D[{W%d{D]\n\r{YMana rec  : {D[{W%d{D]{x\n\r", room.heal_rate,
                      room.mana_rate);
    // The range check also keeps the index into guild_table within bounds, so a clan of 0 or one
    // past the table shows no line.
    if (is_between(room.clan, 1, MAX_CLAN - 1))
        append_format(out, "{YClan      : {D[{Y%d{D]{x {W%s\n\r{x", room.clan, guild_table[room.clan].name);
    if (!room.owner.empty())
        append_format(out, "{YOwner     : {D[{W%s{D]{x\n\r", room.owner);
}

void append_extra_keywords(std::string& out, const list<extra_desc>& extras)
{
    // The closing bracket is written together with the last keyword, so an empty list must leave
    // before the opening one is added.
    if (extras.empty())
        return;
    out += "{YDesc Kwds:  {D[{W";
    // The last entry is known by its address, not its text, so equal keywords cannot close the
    // bracket early.
    for (const extra_desc& extra : extras)
        append_format(out, "%s%s", extra.keyword, &extra == extras.last() ? "{D]{x\n\r" : " ");
}

void append_first_names(std::string& out, std::string_view label, const auto& things)
{
    out += label;
    for (const auto& thing : things)
        out += first_word(thing.name) + " {D";
    if (things.empty())
        out += "{Wnone{D]{x\n\r";
    else
        close_word_list(out);
}

// An exit that leads to no room is shown with vnum 0. Keywords and description appear only if they
// are set.
void append_exit(std::string& out, const room_exit& exit, int door)
{
    append_format(out, "{Y-%-5s {Wto {D[{W%5d{D] {YKey: {D[{W%5d{D]{x ", capitalize_word(direction_names[door]),
                  exit.to_room ? exit.to_room->vnum : 0, exit.key);

    // A flag that the next reset takes away is shown in capitals.
    out += " {YExit flags: {D[{W";
    const std::string lasting = flag_bits_to_names(exit_flag_names, exit.base_flags);
    const std::string current = flag_bits_to_names(exit_flag_names, exit.flags);
    // The loop peels words from a view into current, so that string has to stay alive and
    // unchanged meanwhile. Only present flags are listed: if the base words are "door" and the
    // current ones "door closed", the result is "door CLOSED".
    for (std::string_view names = current; !names.empty();) {
        std::string name = peel_argument(names);
        if (!occurs_in(name, lasting))
            std::ranges::transform(name, name.begin(), to_upper);
        out += name + ' ';
    }
    close_word_list(out);

    if (!exit.keyword.empty())
        append_format(out, "{YKwds: {D[{W%s{D]{x\n\r", exit.keyword);
    if (!exit.description.empty())
        append_format(out, "{W%s{x", exit.description);
    append_format(out, "     {YExit String:{W  %s{x\n\r", exit.exit_string);
}

// The title is a pointer to member, so the same code can show a room's name or the short
// description of a mobile or object. Matches are gathered before anything is sent, which lets an
// empty result give its own message.
template <class Record>
bool list_in_area(const character& ch, const vnum_table<Record>& table, shared_text Record::*title,
                  std::string_view none_found, auto&& wanted)
{
    std::vector<std::string> cells;
    for_each_in_range(table, *ch.in_room->area, [&](const Record& record) {
        // A title is cut to 16 characters and padded to 17, so a space always follows it. With a
        // vnum of up to five digits a cell is 8 + 17 = 25 characters wide, and three of them take
        // 75.
        if (wanted(record))
            cells.push_back(format_text("[%5d] %-17.16s", record.vnum, capitalize_word(record.*title)));
    });
    if (cells.empty())
        return refuse(none_found, ch);
    paged_text_to_char(in_columns(cells, ENTRIES_PER_LINE), ch);
    return false;
}

// The table, the show handler and both messages come from the caller, and must all be for the same
// kind of record. The character needs a descriptor.
bool show_prototype(character& ch, std::string_view vnum, const auto& table, olc_handler* show, std::string_view syntax,
                    std::string_view missing)
{
    if (vnum.empty())
        return refuse(syntax, ch);
    if (!is_integer_text(vnum))
        return refuse("REdit: Ingresa un numero.\n\r", ch);
    auto* prototype = table.find(to_number(vnum));
    if (!prototype)
        return refuse(missing, ch);

    // The show handler is given no record as an argument, so the prototype is put in the
    // descriptor for the length of the call. Leaving it there would hand later room commands a
    // record of another type.
    ch.desc->olc_edit = prototype;
    show(ch, "");
    ch.desc->olc_edit = ch.in_room;
    return false;
}

} // namespace

bool redit_show(character& ch, std::string_view)
{
    room_index& room = *ch.in_room;
    std::string text;
    append_settings(text, room);
    append_extra_keywords(text, room.extra_descs);
    append_first_names(text, "{YCharacters: {D[{W", room.characters);
    append_first_names(text, "{YObjects:    {D[{W", room.contents);
    // Exits are held by direction, and a null entry means there is none that way.
    for (int door = 0; door < DIRECTION_COUNT; ++door)
        if (room.exits[door])
            append_exit(text, *room.exits[door], door);
    text_to_char(text, ch);
    show_bindings(ch, room);
    return false;
}

bool redit_rlist(character& ch, std::string_view)
{
    return list_in_area(ch, room_index_hash, &room_index::name, "Room(s) not found in this area.\n\r",
                        [](const room_index&) { return true; });
}

// The filter looks at the mobile's name keywords, while the list prints its short description, so
// a match need not be visible in the line.
bool redit_mlist(character& ch, std::string_view argument)
{
    const std::string word = first_word(argument);
    if (word.empty())
        return refuse("Syntax:  mlist <all/name>\n\r", ch);
    return list_in_area(ch, mob_index_hash, &mob_index::short_descr, "Mobile(s) not found in this area.\n\r",
                        [&](const mob_index& mob) { return word == "all" || name_match(word, mob.name); });
}

bool redit_olist(character& ch, std::string_view argument)
{
    const std::string word = first_word(argument);
    if (word.empty())
        return refuse("Syntax:  olist <all/name/item_type>\n\r", ch);
    // Translated once, before the walk over the table. A word that is both a keyword and an item
    // type lists the objects that match in either way.
    const int item_type = flag_names_to_bits(item_type_names, word);
    return list_in_area(ch, obj_index_hash, &obj_index::short_descr, "Object(s) not found in this area.\n\r",
                        [&](const obj_index& obj) {
                            return word == "all" || name_match(word, obj.name) || obj.item_type == item_type;
                        });
}

bool redit_mshow(character& ch, std::string_view argument)
{
    return show_prototype(ch, argument, mob_index_hash, medit_show, "Syntax:  mshow <vnum>\n\r",
                          "REdit:  That mobile does not exist.\n\r");
}

bool redit_oshow(character& ch, std::string_view argument)
{
    return show_prototype(ch, argument, obj_index_hash, oedit_show, "Syntax:  oshow <vnum>\n\r",
                          "REdit:  That object does not exist.\n\r");
}
