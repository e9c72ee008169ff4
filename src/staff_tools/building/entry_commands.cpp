/*
 * Opens the editors from the ordinary command line. An entry command takes the first word of its
 * argument, finds the record, asks for rights and calls open_editor, or passes the rest to a
 * create or delete function. do_edit merely picks one of these commands by the kind of record,
 * while objects and mobiles share one path that is steered by a prototype_entrance. The
 * can_use_editors test comes before the rest because opening an editor writes to the connection.
 */
#include "staff_tools/building/entry_commands.hpp"

#include "core/core.hpp"
#include "core/storage/resets.hpp"
#include "gameplay/information/help.hpp"
#include "staff_tools/building/area_editor.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/deleting.hpp"
#include "staff_tools/building/guild_editor.hpp"
#include "staff_tools/building/help_editor.hpp"
#include "staff_tools/building/mobile_editor.hpp"
#include "staff_tools/building/object_editor.hpp"
#include "staff_tools/building/program_editors.hpp"
#include "staff_tools/building/room_editor.hpp"

namespace {

struct edit_kind {
    std::string_view name;
    command_handler enter;
};

// Rows are matched by row_by_name, where the first row that a word abbreviates wins. So "o" means
// object and not opcode, "m" mobile and not mpcode, "r" room and not rpcode.
constexpr edit_kind edit_kind_table[] = {
    {"area", do_aedit}, {"room", do_redit},  {"object", do_oedit},  {"mobile", do_medit},  {"mpcode", do_mpedit},
    {"help", do_hedit}, {"guild", do_gedit}, {"opcode", do_opedit}, {"rpcode", do_rpedit},
};

// All that differs between the object and the mobile entrance. The mode must fit the prototypes
// passed along with it, since it later decides how olc_edit is cast.
struct prototype_entrance {
    edit_mode mode;
    olc_handler* create;
    olc_handler* remove;
    std::string_view no_such_vnum;
    std::string_view no_rights;
    std::string_view create_syntax;
    std::string_view no_default;
};

constexpr prototype_entrance OBJECT_ENTRANCE{
    .mode = EDIT_OBJECT,
    .create = oedit_create,
    .remove = oedit_delete,
    .no_such_vnum = "OEdit:  That vnum does not exist.\n\r",
    .no_rights = "Insufficent security to modify object.\n\r",
    .create_syntax = "Syntax:  edit object create [vnum]\n\r",
    .no_default = "OEdit:  There is no default object to edit.\n\r",
};

constexpr prototype_entrance MOBILE_ENTRANCE{
    .mode = EDIT_MOBILE,
    .create = medit_create,
    .remove = medit_delete,
    .no_such_vnum = "MEdit:  That vnum does not exist.\n\r",
    .no_rights = "Insufficent security to modify mobs.\n\r",
    .create_syntax = "Syntax:  edit mobile create [vnum]\n\r",
    .no_default = "MEdit:  There is no default mobile to edit.\n\r",
};

// Existence is tested before rights, because the rights are those of the prototype's own area.
void open_prototype(character& ch, auto* prototype, const prototype_entrance& entrance)
{
    if (!prototype)
        return text_to_char(entrance.no_such_vnum, ch);
    if (!may_build(ch, *prototype->area))
        return text_to_char(entrance.no_rights, ch);
    open_editor(ch, entrance.mode, prototype);
}

void open_new_prototype(character& ch, std::string_view vnum, const prototype_entrance& entrance)
{
    // Zero gets the syntax message, so a prototype with vnum 0 cannot be made this way.
    if (to_number(vnum) == 0)
        return text_to_char(entrance.create_syntax, ch);
    // The prototype does not exist yet, so its area is found from the vnum alone.
    const area* region = area_of_vnum(to_number(vnum));
    if (!region)
        return text_to_char("OEdit:  That vnum is not assigned an area.\n\r", ch);
    if (!may_build(ch, *region))
        return text_to_char(entrance.no_rights, ch);
    // Only the mode is set here; olc_edit stays as the create function left it. After a failed
    // create the mode is left alone too, so an editor that was open remains open.
    if (entrance.create(ch, vnum))
        ch.desc->editor = entrance.mode;
}

void enter_prototype_editor(character& ch, std::string_view argument, const auto& prototypes,
                            const prototype_entrance& entrance)
{
    if (!can_use_editors(ch))
        return;

    const std::string word = peel_argument(argument);
    // A number is tried first. The words "delete" and "create" must be typed in full, and what is
    // left of the argument goes to their functions.
    if (is_integer_text(word))
        open_prototype(ch, prototypes.find(to_number(word)), entrance);
    else if (word == "delete")
        entrance.remove(ch, argument);
    else if (word == "create")
        open_new_prototype(ch, argument, entrance);
    else
        text_to_char(entrance.no_default, ch);
}

// Works on the room stood in and opens no editor, so a builder can reset a room without leaving
// the ordinary command line.
void reset_own_room(character& ch)
{
    if (!may_build(ch, *ch.in_room->area))
        return text_to_char("Insufficent security to modify target.\n\r", ch);
    reset_room(ch.in_room);
    text_to_char("Room reset.\n\r", ch);
}

void open_room(character& ch, room_index* room)
{
    if (!room)
        return text_to_char("REdit : Room does not exist.\n\r", ch);
    if (!may_build(ch, *room->area))
        return text_to_char("REdit : Insufficent security to edit room\n\r", ch);
    open_editor(ch, EDIT_ROOM, room);
    // The room editor works on in_room, so the builder has to be brought to the room that was
    // asked for. Someone already there is not moved.
    if (room != ch.in_room)
        relocate_char(ch, room);
}

void open_new_room(character& ch, std::string_view vnum)
{
    if (to_number(vnum) == 0)
        return text_to_char("Syntax:  edit room create [vnum]\n\r", ch);
    // redit_create leaves the new room in olc_edit, which is where edited reads it from, so this
    // holds only after a success. open_room then brings the builder there.
    if (redit_create(ch, vnum))
        open_room(ch, &edited<room_index>(ch));
}

// The words are joined again with single spaces, so extra blanks between them do not matter. The
// first help in the list whose keywords match is taken.
help_entry* help_on_topic(std::string_view words)
{
    std::string topic;
    while (!words.empty())
        topic += (topic.empty() ? "" : " ") + peel_argument(words);
    return help_list.find_if([&](const help_entry& help) { return name_match(topic, help.keyword); });
}

} // namespace

void do_edit(character& ch, std::string_view argument)
{
    if (!can_use_editors(ch))
        return;
    // Peeling also shortens the argument: for "room create 3001" the row is do_redit, which is
    // then given "create 3001".
    const int row = row_by_name(edit_kind_table, peel_argument(argument));
    if (row < 0)
        return do_help(ch, "olc");
    edit_kind_table[row].enter(ch, argument);
}

void do_aedit(character& ch, std::string_view argument)
{
    if (!can_use_editors(ch))
        return;

    const std::string word = peel_argument(argument);
    if (word == "create") {
        aedit_create(ch, argument);
        return;
    }

    // A number picks an area; no word, or one that is not a number, means the area of the room
    // stood in.
    area* region = is_integer_text(word) ? area_by_number(to_number(word)) : ch.in_room->area;
    if (!region)
        return text_to_char("That area vnum does not exist.\n\r", ch);
    if (!may_build(ch, *region))
        return text_to_char("Insufficent security to edit area.\n\r", ch);
    open_editor(ch, EDIT_AREA, region);
}

void do_redit(character& ch, std::string_view argument)
{
    if (!can_use_editors(ch))
        return;

    // The three words are compared in full; whatever else is typed is read as a vnum, and nothing
    // at all means the room stood in.
    const std::string word = peel_argument(argument);
    if (word == "reset")
        reset_own_room(ch);
    else if (word == "delete")
        redit_delete(ch, argument);
    else if (word == "create")
        open_new_room(ch, argument);
    else
        open_room(ch, word.empty() ? ch.in_room : get_room_index(to_number(word)));
}

void do_oedit(character& ch, std::string_view argument)
{
    enter_prototype_editor(ch, argument, obj_index_hash, OBJECT_ENTRANCE);
}

void do_medit(character& ch, std::string_view argument)
{
    enter_prototype_editor(ch, argument, mob_index_hash, MOBILE_ENTRANCE);
}

void do_gedit(character& ch, std::string_view argument)
{
    if (!can_use_editors(ch))
        return;

    const std::string word = peel_argument(argument);
    // Without a number the first guild is taken, row 1. This is a reference into guild_table, so
    // the pointer given to open_editor below stays good after this command ends.
    guild& row = is_integer_text(word) ? get_guild(to_number(word)) : guild_table[1];
    // An empty name marks a free row, so a number alone does not prove that there is a guild.
    if (is_integer_text(word) && row.name.empty())
        return text_to_char("That guild does not exist.\n\r", ch);
    if (ch.level < GUILD_EDITOR_LEVEL)
        return text_to_char("Insuffecient security to edit guilds.\n\r", ch);

    // gedit_create also asks for the highest security and opens the editor on the row it picks.
    if (word == "create")
        gedit_create(ch, argument);
    else
        open_editor(ch, EDIT_GUILD, &row);
}

void do_hedit(character& ch, std::string_view argument)
{
    if (!can_use_editors(ch))
        return;

    // This argument did not come through dispatch_editor, which replaces tildes for sub-commands,
    // so it is done here. The copy must outlive `keywords`, which is a view into it.
    const std::string line = replace_tildes(argument);
    // An existing topic is looked for first, with the whole line, so "make" has its special
    // meaning only when no help matches.
    if (help_entry* help = help_on_topic(line))
        return open_editor(ch, EDIT_HELP, help);

    std::string_view keywords = line;
    if (peel_argument(keywords) != "make")
        return text_to_char("HEdit:  There is no default help to edit.\n\r", ch);
    if (keywords.empty())
        return text_to_char("Syntax: edit help new [topic]\n\r", ch);
    if (!has_top_security(ch))
        return text_to_char(HELP_EDITOR_REFUSAL, ch);
    hedit_make(ch, keywords);
}
