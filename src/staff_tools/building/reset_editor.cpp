/*
 * Carries out the resets command, which lists, adds and deletes the resets of the room the builder
 * stands in. do_resets checks building rights, splits the argument into a position, an action and
 * a number, and hands the rest to the matching helper. The helpers check their values before they
 * build a reset, and add_reset then stores it through insert_reset. List changes go through
 * insert_reset and unlink_reset, which both finish in note_reset_change so that the areas
 * concerned are marked and tied. A listing uses one reset_listing object for the whole room,
 * because some lines depend on a mobile named earlier.
 */
#include "staff_tools/building/reset_editor.hpp"

#include "core/core.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/editors.hpp"

namespace {

// Where a listed line has the letter of what it loads.
constexpr std::size_t KIND_COLUMN = 5;

// What param1 means depends on the command: a mobile for RESET_MOBILE, a room for the door and
// randomize resets, and otherwise an object. Door and randomize resets therefore tie no prototype.
void note_reset_change(room_index& room, const reset& command)
{
    const auto tie_to = [&](const auto* prototype) {
        // A vnum may lead to no prototype, and a prototype may have no area; such a reset adds no
        // tie, but the room's own area is still marked.
        if (prototype && prototype->area)
            tie_areas(*room.area, *prototype->area);
    };

    // The room must have an area, since the pointer is followed without a check.
    mark_changed(*room.area);
    if (command.command == RESET_MOBILE)
        tie_to(get_mob_index(command.param1));
    else if (command.command != RESET_RANDOMIZE && command.command != RESET_DOOR)
        tie_to(get_obj_index(command.param1));
    // A put reset names two objects, so the container in param3 can tie a second area besides that
    // of the object in param1.
    if (command.command == RESET_PUT)
        tie_to(get_obj_index(command.param3));
}

// Words the resets of one room in turn, remembering the mobile that "G" and "E" resets are for.
class reset_listing {
public:
    // Call this once for each reset, in list order. The running number is what the builder types
    // back as a position, so a skipped or repeated call would make the two disagree.
    std::string line_for(const reset& command)
    {
        line_ = format_text("[%2d] ", ++number_);
        describe(command);
        return line_;
    }

private:
    void describe(const reset& command);
    void describe_mobile(const reset& command);
    void describe_object(const reset& command);
    void describe_put(const reset& command);
    void describe_belonging(const reset& command);
    void describe_door(const reset& command);
    void describe_shuffle(const reset& command);

    std::string line_;
    int number_ = 0;
    // Null until a mobile line has been worded in full.
    const mob_index* last_mob_ = nullptr;
};

// The helpers append to the number that line_for has already put in line_, so none of them may
// assign to it.
void reset_listing::describe(const reset& command)
{
    switch (command.command) {
    case RESET_MOBILE:
        return describe_mobile(command);
    case RESET_OBJECT:
        return describe_object(command);
    case RESET_PUT:
        return describe_put(command);
    case RESET_GIVE:
    case RESET_EQUIP:
        return describe_belonging(command);
    case RESET_DOOR:
        return describe_door(command);
    case RESET_RANDOMIZE:
        return describe_shuffle(command);
    default:
        return append_format(line_, "Bad reset command: %c.", command.command);
    }
}

void reset_listing::describe_mobile(const reset& command)
{
    const mob_index* mob = get_mob_index(command.param1);
    const room_index* room = get_room_index(command.param3);
    if (!mob)
        return append_format(line_, "Load Mobile - Bad Mob %d\n\r", command.param1);
    if (!room)
        return append_format(line_, "Load Mobile - Bad Room %d\n\r", command.param3);

    // Set only once both lookups have succeeded. A line for a bad mobile or room leaves the
    // earlier mobile in place for the lines that follow.
    last_mob_ = mob;
    // A width such as %-13.13s both pads and cuts, so long names cannot push the later columns out
    // of line.
    append_format(line_, "M[%5d] %-13.13s in room             R[%5d] %2d-%2d %-15.15s\n\r", mob->vnum, mob->short_descr,
                  room->vnum, command.param2, command.param4, room->name);
    // Pets stand in the room numbered one above their shop: a mobile reset for room 3032 is shown
    // as a pet when room 3031 has ROOM_PET_SHOP. The letter is overwritten after the line is
    // built; "[ 7] " fills columns 0 to 4, which puts the M at column 5.
    if (const room_index* before = get_room_index(room->vnum - 1); before && before->room_flags.has(ROOM_PET_SHOP))
        line_[KIND_COLUMN] = 'P';
}

void reset_listing::describe_object(const reset& command)
{
    const obj_index* obj = get_obj_index(command.param1);
    const room_index* room = get_room_index(command.param3);
    if (!obj)
        return append_format(line_, "Load Object - Bad Object %d\n\r", command.param1);
    if (!room)
        return append_format(line_, "Load Object - Bad Room %d\n\r", command.param3);
    append_format(line_, "O[%5d] %-13.13s in room             R[%5d]       %-15.15s\n\r", obj->vnum, obj->short_descr,
                  room->vnum, room->name);
}

void reset_listing::describe_put(const reset& command)
{
    const obj_index* obj = get_obj_index(command.param1);
    const obj_index* container = get_obj_index(command.param3);
    if (!obj)
        return append_format(line_, "Put Object - Bad Object %d\n\r", command.param1);
    if (!container)
        return append_format(line_, "Put Object - Bad To Object %d\n\r", command.param3);
    append_format(line_, "O[%5d] %-13.13s inside              O[%5d] %2d-%2d %-15.15s\n\r", obj->vnum, obj->short_descr,
                  container->vnum, command.param2, command.param4, container->short_descr);
}

void reset_listing::describe_belonging(const reset& command)
{
    const obj_index* obj = get_obj_index(command.param1);
    if (!obj)
        return append_format(line_, "Give/Equip Object - Bad Object %d\n\r", command.param1);
    if (!last_mob_)
        return append_format(line_, "Give/Equip Object - No Previous Mobile\n\r");
    // For a shopkeeper the line says inventory for give and equip resets alike, and the wear
    // location is not shown.
    if (last_mob_->shop)
        return append_format(line_, "O[%5d] %-13.13s in the inventory of S[%5d]       %-15.15s\n\r", obj->vnum,
                             obj->short_descr, last_mob_->vnum, last_mob_->short_descr);

    // A give reset is worded as WEAR_LOC_NONE whatever its param3 holds; only an equip reset has
    // its location read.
    const int location = command.command == RESET_EQUIP ? command.param3 : WEAR_LOC_NONE;
    append_format(line_, "O[%5d] %-13.13s %-19.19s M[%5d]       %-15.15s\n\r", obj->vnum, obj->short_descr,
                  flag_bits_to_names(wear_loc_phrases, location), last_mob_->vnum, last_mob_->short_descr);
}

void reset_listing::describe_door(const reset& command)
{
    // The vnum is printed from the reset itself, so the line can still be written when no such
    // room is found.
    const room_index* room = get_room_index(command.param1);
    append_format(line_, "R[%5d] %s door of %-19.19s reset to %s\n\r", command.param1,
                  capitalize_word(row_of(direction_names, command.param2)), room ? room->name.view() : empty_string,
                  flag_bits_to_names(door_state_names, command.param3));
}

void reset_listing::describe_shuffle(const reset& command)
{
    const room_index* room = get_room_index(command.param1);
    if (!room)
        return append_format(line_, "Randomize Exits - Bad Room %d\n\r", command.param1);
    append_format(line_, "R[%5d] Exits are randomized in %s\n\r", room->vnum, room->name);
}

void list_room_resets(const character& ch)
{
    if (ch.in_room->resets.empty())
        return text_to_char("No resets in this room.\n\r", ch);

    text_to_char("Resets: M = mobile, R = room, O = object, P = pet, S = shopkeeper\n\r", ch);
    text_to_char(" No.  Loads    Description       Location         Vnum   Mx Mn Description\n\r"
                 "==== ======== ============= =================== ======== ===== ===========\n\r",
                 ch);
    // Must live across the whole loop, since it carries the numbering and the last mobile from one
    // line to the next.
    reset_listing listing;
    for (const reset& command : ch.in_room->resets)
        text_to_char(listing.line_for(command), ch);
}

void delete_reset(const character& ch, int position)
{
    room_index& room = *ch.in_room;
    if (room.resets.empty())
        return text_to_char("No resets in this area.\n\r", ch);
    // Positions count from 1 and the list from 0, so position 3 is element 2. Zero and negative
    // positions are raised to 1 and mean the first reset.
    reset* command = element_at(room.resets, std::max(position, 1) - 1);
    if (!command)
        return text_to_char("Reset not found.\n\r", ch);
    // Unlinking comes first: it still reads the reset's parameters to tie the areas, and the list
    // must not hold a recycled record.
    unlink_reset(room, *command);
    recycle_reset(*command);
    text_to_char("Reset deleted.\n\r", ch);
}

// The values are copied into a record from alloc_reset before it is linked, so callers can pass a
// temporary.
void add_reset(const character& ch, int position, const reset& command, std::string_view done = "Reset added.\n\r")
{
    insert_reset(*ch.in_room, alloc_reset() = command, position);
    text_to_char(done, ch);
}

// Takes the words by reference and removes the one it reads, so a second call gets the next word.
int peel_number_or_one(std::string_view& words)
{
    return narrow_number_or(peel_argument(words), 1);
}

void add_mobile_reset(const character& ch, int position, int vnum, std::string_view limits)
{
    if (!get_mob_index(vnum))
        return text_to_char("That mob vnum does not exist.\n\r", ch);
    // Members in a braced list are evaluated from left to right, so the first word left goes to
    // param2 and the second to param4: "5 2" gives 5 and 2, and "5" alone gives 5 and 1.
    add_reset(ch, position,
              {.command = RESET_MOBILE,
               .param1 = vnum,
               .param2 = peel_number_or_one(limits),
               .param3 = ch.in_room->vnum,
               .param4 = peel_number_or_one(limits)});
}

bool takes_contents(const obj_index& prototype)
{
    return prototype.item_type == ITEM_CONTAINER || prototype.item_type == ITEM_NPC_CORPSE ||
           prototype.item_type == ITEM_GOLEM_BAG;
}

// After the word "inside", the input "3011 5 2" becomes container 3011 in param3, limit 5 in
// param2 and count 2 in param4. The container is looked up and its item type checked before the
// object's vnum.
void add_put_reset(const character& ch, int position, int vnum, std::string_view words)
{
    const std::string container_word = peel_argument(words);
    const obj_index* container = get_obj_index(is_integer_text(container_word) ? to_number(container_word) : 1);
    if (!container || !takes_contents(*container))
        return text_to_char("The second object you provided is not a container\n\r", ch);
    if (!get_obj_index(vnum))
        return text_to_char("The vnum you supplied does not exist.\n\r", ch);
    add_reset(ch, position,
              {.command = RESET_PUT,
               .param1 = vnum,
               .param2 = peel_number_or_one(words),
               .param3 = container->vnum,
               .param4 = peel_number_or_one(words)});
}

void add_object_reset(const character& ch, int position, int vnum, std::string_view words)
{
    const std::string place = peel_argument(words);
    // A shortened word such as "in" is enough here, while "room" below must be written in full.
    // Both are tried before the word is taken as a wear location.
    if (is_prefix(place, "inside"))
        return add_put_reset(ch, position, vnum, words);

    if (place == "room") {
        if (!get_obj_index(vnum))
            return text_to_char("The vnum you supplied does not exist\n\r", ch);
        return add_reset(ch, position, {.command = RESET_OBJECT, .param1 = vnum, .param3 = ch.in_room->vnum});
    }

    const int location = flag_names_to_bits(wear_loc_names, place);
    if (location == FLAG_NOT_FOUND)
        return text_to_char("Resets: '? wear-loc'\n\r", ch);
    if (!get_obj_index(vnum))
        return text_to_char("The vnum you supplied does not exist.\n\r", ch);
    // The location decides the command: WEAR_LOC_NONE means the mobile just carries the object,
    // and any other location means it wears it. param3 keeps the location in both cases.
    add_reset(ch, position,
              {.command = location == WEAR_LOC_NONE ? RESET_GIVE : RESET_EQUIP, .param1 = vnum, .param3 = location});
}

// The reset is for the builder's own room in param1, with the number of exits in param2, from 1 up
// to DIRECTION_COUNT.
void add_shuffle_reset(const character& ch, int position, int exits)
{
    if (!is_between(exits, 1, DIRECTION_COUNT))
        return text_to_char("Invalid argument.\n\r", ch);
    add_reset(ch, position, {.command = RESET_RANDOMIZE, .param1 = ch.in_room->vnum, .param2 = exits},
              "Random exits reset added.\n\r");
}

} // namespace

void insert_reset(room_index& room, reset& command, int position)
{
    // Position 3 looks up element 2 and inserts before it; position 0 looks up element -1, which
    // does not exist, so the reset goes to the end. The subtraction is done in 64 bits because the
    // lowest int minus 1 would overflow.
    room.resets.insert_before(element_at(room.resets, int64_t{position} - 1), command);
    note_reset_change(room, command);
}

// The reset must still hold its values when this is called, because they are read again after it
// has left the list.
void unlink_reset(room_index& room, reset& command)
{
    room.resets.remove(command);
    note_reset_change(room, command);
}

void do_resets(character& ch, std::string_view argument)
{
    // Rights are needed for the plain listing as well, not only for changes.
    if (!may_build(ch, *ch.in_room->area))
        return text_to_char("Resets: Invalid security for editing this area.\n\r", ch);

    const std::string position_word = peel_argument(argument);
    if (position_word.empty())
        return list_room_resets(ch);
    if (!is_integer_text(position_word))
        return;

    // With "3 mob 3001 5 2" the position is 3, the action "mob" and the number 3001, and "5 2"
    // stays in the argument for the helper to peel. For "delete" the third word is peeled but not
    // used.
    const int position = to_number(position_word);
    const std::string action = peel_argument(argument);
    const std::string number = peel_argument(argument);
    if (action == "delete")
        delete_reset(ch, position);
    else if (action == "mob" && is_integer_text(number))
        add_mobile_reset(ch, position, to_number(number), argument);
    else if (action == "obj" && is_integer_text(number))
        add_object_reset(ch, position, to_number(number), argument);
    else if (action == "random" && is_integer_text(number))
        add_shuffle_reset(ch, position, to_number(number));
    else
        text_to_char("Syntax: RESET <number> OBJ <vnum> <wear_loc>\n\r"
                     "        RESET <number> OBJ <vnum> inside <vnum> [limit] [count]\n\r"
                     "        RESET <number> OBJ <vnum> room\n\r"
                     "        RESET <number> MOB <vnum> [max #x area] [max #x room]\n\r"
                     "        RESET <number> DELETE\n\r"
                     "        RESET <number> RANDOM [#x exits]\n\r",
                     ch);
}
