/*
 * Defines the room editor's sub-commands and the table that maps their words to handlers. The
 * editing handlers work on the room the character stands in, and mostly pass one of its fields to
 * a shared field editor along with the messages for success and wrong syntax. Displays, stocking
 * and exits have their handlers' work done in other files. redit_create differs from the rest: it
 * makes a new room and puts it in the descriptor as the edited record.
 */
#include "staff_tools/building/room_editor.hpp"

#include "core/base/text_editing.hpp"
#include "core/core.hpp"
#include "staff_tools/building/bindings.hpp"
#include "staff_tools/building/deleting.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editor_help.hpp"
#include "staff_tools/building/exit_editor.hpp"
#include "staff_tools/building/room_displays.hpp"
#include "staff_tools/building/room_stocking.hpp"

namespace {

bool redit_name(character& ch, std::string_view argument)
{
    return set_text(ch, argument, ch.in_room->name, {"Name set.\n\r", "Syntax:  name [name]\n\r"});
}

bool redit_desc(character& ch, std::string_view argument)
{
    return edit_long_text(ch, argument, ch.in_room->description, "Syntax:  desc\n\r");
}

// Takes no argument; the stored description is replaced by its wrapped form.
bool redit_format(character& ch, std::string_view)
{
    ch.in_room->description = wrap_string(ch.in_room->description);
    return confirm("String formatted.\n\r", ch);
}

bool redit_ed(character& ch, std::string_view argument)
{
    return edit_extra_descs(ch, argument, *ch.in_room);
}

// The display leaves out the rates while heal and mana are both 100, so setting that value makes
// the lines disappear.
bool redit_heal(character& ch, std::string_view argument)
{
    return set_number(ch, argument, ch.in_room->heal_rate, {"Heal rate set.\n\r", "Syntax : heal <#xnumber>\n\r"});
}

bool redit_mana(character& ch, std::string_view argument)
{
    return set_number(ch, argument, ch.in_room->mana_rate, {"Mana rate set.\n\r", "Syntax : mana <#xnumber>\n\r"});
}

// The room keeps the number that guild_by_name returns, not the name; redit_show looks the name up
// again in guild_table.
bool redit_clan(character& ch, std::string_view argument)
{
    ch.in_room->clan = guild_by_name(argument);
    return confirm("Clan set.\n\r", ch);
}

// An empty argument is refused and does not clear the owner; clearing takes the word "none", which
// therefore cannot be stored as an owner.
bool redit_owner(character& ch, std::string_view argument)
{
    if (argument.empty())
        return refuse("Syntax:  owner [owner]\n\r"
                      "         owner none\n\r",
                      ch);
    ch.in_room->owner = same_text(argument, "none") ? empty_string : argument;
    return confirm("Owner set.\n\r", ch);
}

// Flags are toggled, so naming one that is already set takes it away. The sector below is a single
// value that gets replaced.
bool redit_room(character& ch, std::string_view argument)
{
    return toggle_flags(ch, argument, ch.in_room->room_flags, room_flag_names,
                        {"Room flags toggled.\n\r", "Sintaxis: room [flags]\n\r"});
}

bool redit_sector(character& ch, std::string_view argument)
{
    return set_value(ch, argument, ch.in_room->sector_type, sector_type_names,
                     {"Sector type set.\n\r", "Syntax: sector [type]\n\r"});
}

bool redit_addrprog(character& ch, std::string_view argument)
{
    return add_binding(ch, argument, *ch.in_room);
}

bool redit_delrprog(character& ch, std::string_view argument)
{
    return delete_binding(ch, argument, *ch.in_room);
}

// A handler receives only the character and the argument, with no room for a direction. As a
// template parameter, the direction gives each exit command a function of its own that fits the
// table.
template <direction Door>
bool redit_exit(character& ch, std::string_view argument)
{
    return edit_exit(ch, argument, Door);
}

// A new sub-command needs a row here to be reachable. The array has static storage, so it lasts as
// long as the table made from it.
constexpr olc_command_entry commands[] = {
    {"commands", list_olc_commands},
    {"create", redit_create},
    {"desc", redit_desc},
    {"ed", redit_ed},
    {"format", redit_format},
    {"name", redit_name},
    {"show", redit_show},
    {"heal", redit_heal},
    {"mana", redit_mana},
    {"clan", redit_clan},
    {"north", redit_exit<DIR_NORTH>},
    {"south", redit_exit<DIR_SOUTH>},
    {"east", redit_exit<DIR_EAST>},
    {"west", redit_exit<DIR_WEST>},
    {"up", redit_exit<DIR_UP>},
    {"down", redit_exit<DIR_DOWN>},
    {"mreset", redit_mreset},
    {"oreset", redit_oreset},
    {"mlist", redit_mlist},
    {"rlist", redit_rlist},
    {"olist", redit_olist},
    {"mshow", redit_mshow},
    {"oshow", redit_oshow},
    {"owner", redit_owner},
    {"room", redit_room},
    {"sector", redit_sector},
    {"?", show_olc_help},
    {"version", olc_version},
    {"addrprog", redit_addrprog},
    {"delrprog", redit_delrprog},
    {"delete", redit_delete},
};

} // namespace

// A const at namespace scope is private to its source file by default; the extern declaration in
// the included header is what makes this one visible to others.
const olc_command_table room_olc_commands = commands;

bool redit_create(character& ch, std::string_view argument)
{
    const int vnum = to_number(argument);
    if (vnum <= 0)
        return refuse("Syntax:  create [vnum > 0]\n\r", ch);
    // The room already holding this vnum, if there is one, is passed in so that all three refusals
    // are decided in one place. A null result ends the command with no further message here.
    area* region = claim_vnum(ch, vnum, get_room_index(vnum),
                              {.no_area = "REdit:  That vnum is not assigned an area.\n\r",
                               .no_rights = "REdit:  Vnum in an area you cannot build in.\n\r",
                               .exists = "REdit:  Room vnum already exists.\n\r"});
    if (!region)
        return false;

    room_index& room = alloc_room_index();
    // The vnum has to be set before the room joins the hash, which gets nothing but the record to
    // file it by.
    room.vnum = vnum;
    room.area = region;
    room_index_hash.add(room);
    // The character does not move, so handlers that use ch.in_room keep changing the old room
    // until the builder goes to the new one.
    ch.desc->olc_edit = &room;
    return confirm("Room created.\n\r", ch);
}
