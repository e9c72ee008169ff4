/*
 * Carries out the room editor's commands for one direction, such as linking, digging, keys and
 * door flags. edit_exit turns the line into an exit_request and passes it to the flag toggle, to a
 * row of exit_commands or to the description editor; a bare direction walks the builder instead.
 * Where an exit leads is changed through point_exit and delete_exit, which do their own marking.
 * Answering true gets the area of the builder's room marked, so changes on the far side have to be
 * marked here.
 */
#include "staff_tools/building/exit_editor.hpp"

#include "core/core.hpp"
#include "core/net/line_editor.hpp"
#include "gameplay/information/help.hpp"
#include "gameplay/movement/walking.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/room_editor.hpp"

namespace {

// What a builder asks of one side of the room.
struct exit_request {
    character& ch;
    room_index& room;
    int door;
    // A single argument with its case kept; further words on the line are not looked at by the
    // commands.
    std::string value;

    // Null when there is no exit that way. It is read from the room each time, so it follows exits
    // made or deleted during the command.
    room_exit* exit() const { return room.exits[door]; }

    // The far room's opposite exit, when that leads here.
    room_exit* way_back() const
    {
        // Needs an exit on this side, so callers test that first. If north leads from A to B, this
        // is B's south exit, but only if that leads to A; one that leads to a third room gives
        // null and is left alone.
        room_exit* back = exit()->to_room ? exit()->to_room->exits[reverse_direction[door]] : nullptr;
        return back && back->to_room == &room ? back : nullptr;
    }
};

// Reads the exit's present target, so it has to be called before a target is replaced as well as
// after.
void note_exit_change(room_index& room, const room_exit& exit)
{
    mark_changed(*room.area);
    if (exit.to_room)
        tie_areas(*room.area, *exit.to_room->area);
}

bool toggle_exit_flags(const exit_request& request, flags<exit_flag> bits)
{
    room_exit* exit = request.exit();
    if (!exit)
        return refuse("Exit does not exist\n\r", request.ch);

    // This side's current flags are reset from the base flags, while the far side has the same
    // bits flipped in each set. With base 3 and current 1 on both sides, toggling 4 gives 7 and 7
    // here, but 7 and 5 over there.
    exit->base_flags.toggle(bits);
    exit->flags = exit->base_flags;
    if (room_exit* back = request.way_back()) {
        back->base_flags.toggle(bits);
        back->flags.toggle(bits);
        // The true answer covers only the area of the builder's room, and the far room may lie in
        // another.
        mark_changed(*exit->to_room->area);
    }
    return confirm("Exit flag toggled.\n\r", request.ch);
}

bool unlink_exit(const exit_request& request)
{
    if (!request.exit())
        return refuse("REdit:  Cannot delete a null exit.\n\r", request.ch);
    // The far side goes first: way_back and the target are read through this side's exit, which
    // the second call removes.
    if (request.way_back())
        delete_exit(*request.exit()->to_room, reverse_direction[request.door]);
    delete_exit(request.room, request.door);
    return confirm("Exit unlinked.\n\r", request.ch);
}

// An exit that exists already is redirected and its exit string replaced. For a direction named
// "north" the string becomes "leaves north".
void open_way(room_index& from, int door, room_index& to)
{
    point_exit(from, door, &to).exit_string = format_text("leaves %s", direction_names[door]);
}

bool link_both_ways(const exit_request& request)
{
    if (!is_integer_text(request.value))
        return refuse("Syntax:  [direction] link [vnum]\n\r", request.ch);
    room_index* target = get_room_index(to_number(request.value));
    if (!target)
        return refuse("REdit:  Cannot link to non-existant room.\n\r", request.ch);
    if (!may_build(request.ch, *target->area))
        return refuse("REdit:  Cannot link to that area.\n\r", request.ch);
    // The far side must be free, whereas an exit on this side is redirected. All refusals come
    // before the first change, so a refused link leaves both rooms as they were.
    if (target->exits[reverse_direction[request.door]])
        return refuse("REdit:  Remote side's exit already exists.\n\r", request.ch);

    open_way(request.room, request.door, *target);
    open_way(*target, reverse_direction[request.door], request.room);
    return confirm("Two-way link established.\n\r", request.ch);
}

// A room that exists already is linked all the same.
bool dig_room(const exit_request& request)
{
    if (!is_integer_text(request.value))
        return refuse("Syntax: [direction] dig <vnum>\n\r", request.ch);
    // The result is not needed, since link_both_ways looks the vnum up itself and refuses if there
    // is still no room. The link starts from request.room, which was fixed before the new room
    // could become the one being edited.
    redit_create(request.ch, request.value);
    link_both_ways(request);
    return true;
}

// Naming no room is the way to make an exit that leads nowhere.
bool link_one_way(const exit_request& request)
{
    if (!is_integer_text(request.value))
        return refuse("Syntax:  [direction] room [vnum]\n\r", request.ch);
    room_index* target = get_room_index(to_number(request.value));
    // With a target, the exit is made or redirected. Without one, an exit is made only where none
    // stands, so a mistyped vnum does not cut an existing exit off. That case ends in a refusal,
    // but point_exit has marked the area by then.
    if (target || !request.exit())
        point_exit(request.room, request.door, target);
    if (!target)
        return refuse("REdit:  Cannot link to non-existant room.\n\r", request.ch);
    return confirm("One-way link established.\n\r", request.ch);
}

bool set_key(const exit_request& request)
{
    if (!is_integer_text(request.value))
        return refuse("Syntax:  [direction] key [vnum]\n\r", request.ch);
    if (!request.exit())
        return refuse("Exit does not exist.\n\r", request.ch);
    // The key must be the vnum of an existing object. Only this side gets it; the way back keeps
    // its own key.
    if (!get_obj_index(to_number(request.value)))
        return refuse("REdit:  Item doesn't exist.\n\r", request.ch);
    request.exit()->key = to_number(request.value);
    return confirm("Exit key set.\n\r", request.ch);
}

bool set_keyword(const exit_request& request)
{
    if (request.value.empty())
        return refuse("Syntax:  [direction] name [string]\n\r"
                      "         [direction] name none\n\r",
                      request.ch);
    if (!request.exit())
        return refuse("Salida no existe.\n\r", request.ch);
    // "none" empties the keyword, and anything else is stored in lower case, so "Gate" becomes
    // "gate".
    request.exit()->keyword = same_text(request.value, "none") ? "" : lower_case(request.value);
    return confirm("Exit name set.\n\r", request.ch);
}

// An exit has no text for arrivals, so this stores nothing.
bool set_enter_string(const exit_request& request)
{
    if (request.value.empty())
        return refuse("Syntax:  [direction] enter_string <enter message>\n\r", request.ch);
    if (!request.exit())
        return refuse("Exit does not exist.\n\r", request.ch);
    return confirm("Enter_string set\n\r", request.ch);
}

bool set_exit_string(const exit_request& request)
{
    if (request.value.empty())
        return refuse("Syntax:  [direction] exit_string <exit message>\n\r", request.ch);
    if (!request.exit())
        return refuse("Exit does not exist.\n\r", request.ch);
    request.exit()->exit_string = request.value;
    return confirm("Exit_string set\n\r", request.ch);
}

bool edit_description(const exit_request& request)
{
    if (!request.value.empty())
        return refuse("Syntax:  [direction] desc\n\r", request.ch);
    if (!request.exit())
        return refuse("Salida no existe.\n\r", request.ch);
    // The line editor goes on working on this exit's own text after the command returns, which is
    // why delete_exit closes editors before it recycles an exit.
    sedit_start_append(request.ch, request.exit()->description);
    return true;
}

struct exit_command {
    std::string_view name;
    bool (*run)(const exit_request& request);
};

// These must be typed in full.
constexpr exit_command exit_commands[] = {
    {"delete", unlink_exit},
    {"link", link_both_ways},
    {"dig", dig_room},
    {"room", link_one_way},
    {"key", set_key},
    {"name", set_keyword},
    {"enter_string", set_enter_string},
    {"exit_string", set_exit_string},
};

} // namespace

bool edit_exit(character& ch, std::string_view argument, int door)
{
    // The command is peeled from a copy, because the flag search below needs the whole line.
    std::string_view rest = argument;
    const std::string word = peel_argument(rest);
    const exit_request request{ch, *ch.in_room, door, peel_argument_keep_case(rest)};

    // A flag's name anywhere on the line wins over the commands.
    if (const int bits = flag_names_to_bits(exit_flag_names, argument); bits != FLAG_NOT_FOUND)
        return toggle_exit_flags(request, flags<exit_flag>::from_bits(static_cast<flag_bits>(bits)));
    for (const exit_command& command : exit_commands)
        if (word == command.name)
            return command.run(request);
    // This one may be abbreviated and comes after the table: "d" equals neither "delete" nor "dig"
    // in full, so it opens the description.
    if (abbreviates(word, "description"))
        return edit_description(request);

    if (word.empty() && request.value.empty())
        do_move(ch, door, true);
    else if (word.starts_with('?'))
        do_help(ch, "EXIT");
    // Walking and help change nothing. An unknown word also ends here, without a message.
    return false;
}

room_exit& point_exit(room_index& room, int door, room_index* target)
{
    // A reference to the room's own slot, so assigning a new exit also puts it into the room.
    room_exit*& exit = room.exits[door];
    if (exit)
        note_exit_change(room, *exit);
    else
        exit = &alloc_exit();
    // Only target and direction are written; an exit that stood here keeps its flags, key, keyword
    // and texts. The areas are noted on both sides of this step because the old target is lost
    // with it.
    exit->to_room = target;
    exit->door = door;
    note_exit_change(room, *exit);
    return *exit;
}

void delete_exit(room_index& room, int door)
{
    // The slot is emptied first, so the room no longer leads to an exit that is being recycled.
    // Noting the areas and closing editors still need the exit's target and address, so recycling
    // comes last.
    if (room_exit* exit = std::exchange(room.exits[door], nullptr)) {
        note_exit_change(room, *exit);
        close_editors_on(*exit);
        recycle_exit(*exit);
    }
}
