#include "staff_tools/building/deleting.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "staff_tools/building/areas.hpp"
#include "staff_tools/building/editor_fields.hpp"
#include "staff_tools/building/exit_editor.hpp"
#include "staff_tools/building/reset_editor.hpp"

#include <optional>

namespace {

// Where the game puts those who have nowhere else to be.
constexpr int REFUGES[] = {ROOM_VNUM_VOID, ROOM_VNUM_BUILDERS_REFUGE, ROOM_VNUM_TEMPLE, ROOM_VNUM_ALTAR};

struct deletion_refusals {
    std::string_view syntax;
    std::string_view missing;
    std::string_view no_rights;
};

// Null, with the builder told why, unless the argument names a record that the builder may delete.
template <class Record>
Record* record_to_delete(const character& ch, std::string_view argument, const vnum_table<Record>& table,
                         const deletion_refusals& refusals)
{
    const std::string word = first_word(argument);
    Record* record = table.find(to_number(word));
    if (argument.empty())
        text_to_char(refusals.syntax, ch);
    else if (!is_integer_text(word))
        text_to_char("That is not a number.\n\r", ch);
    else if (!record)
        text_to_char(refusals.missing, ch);
    else if (!may_build(ch, *record->area))
        text_to_char(refusals.no_rights, ch);
    else
        return record;
    return nullptr;
}

// The prototypes that the resets name must still exist, so that their areas can be tied.
int remove_resets(room_index& room, auto&& doomed)
{
    int count = 0;
    for (reset& command : room.resets) {
        if (!doomed(command))
            continue;
        unlink_reset(room, command);
        recycle_reset(command);
        ++count;
    }
    return count;
}

int remove_resets_everywhere(auto&& doomed)
{
    int count = 0;
    room_index_hash.for_each([&](room_index& room) { count += remove_resets(room, doomed); });
    return count;
}

bool names_object(const reset& command, int vnum)
{
    switch (command.command) {
    case RESET_PUT:
        return command.param1 == vnum || command.param3 == vnum;
    case RESET_OBJECT:
    case RESET_GIVE:
    case RESET_EQUIP:
        return command.param1 == vnum;
    default:
        return false;
    }
}

// Asked about each reset in turn, it picks those that load one mobile, its belongings and what is put into them.
class resets_of_mobile {
public:
    explicit resets_of_mobile(int vnum) : vnum_(vnum) {}

    bool operator()(const reset& command)
    {
        switch (command.command) {
        case RESET_MOBILE:
            return after_mobile_ = command.param1 == vnum_;
        case RESET_GIVE:
        case RESET_EQUIP:
            return after_belonging_ = after_mobile_;
        case RESET_OBJECT:
            return after_belonging_ = false;
        case RESET_PUT:
            return after_mobile_ && after_belonging_;
        default:
            return false;
        }
    }

private:
    int vnum_;
    bool after_mobile_ = false;
    bool after_belonging_ = false;
};

// Repeats `round` for as long as `remains` holds. A program that a round sets off may bring back what it took away, so
// the rounds go on until nothing comes back; after the first, no mobile's act program runs.
void repeat_until_gone(auto remains, auto round)
{
    std::optional<act_trigger_pause> no_triggers;
    while (remains()) {
        round();
        if (!no_triggers)
            no_triggers.emplace();
    }
}

// The prototype is out of its table by then, so that a program set off by an extraction finds no such number. It may
// still make a copy from one that it reaches, by buying it, say: such copies go in later rounds. A copy that lies
// inside another is counted, and goes along with it.
int extract_copies(obj_index& prototype)
{
    int count = 0;
    repeat_until_gone([&] { return !prototype.instances.empty(); },
                      [&] {
                          count += prototype.instances.size();
                          for (object& obj : prototype.instances)
                              extract_obj(obj);
                      });
    return count;
}

// Not room by room: the pet of someone who is logging in is in no room yet.
int extract_copies(const mob_index& prototype)
{
    const auto is_copy = [&](const character& mob) { return mob.mob_index == &prototype; };
    int count = 0;
    repeat_until_gone([&] { return char_list.count_if(is_copy) > 0; },
                      [&] {
                          count += char_list.count_if(is_copy);
                          for (character& mob : char_list)
                              if (is_copy(mob))
                                  extract_char(mob, true);
                      });
    return count;
}

void move_out(character& ch, int refuge, std::string_view why)
{
    text_to_char(why, ch);
    clear_fighting(ch, true);
    relocate_char(ch, get_room_index(refuge));
}

// Answers how many mobiles were extracted. The room is out of its table by then, but a program set off by an
// extraction may still load into the room of its owner, or bring back someone whom it names.
int evacuate(room_index& room)
{
    int mobiles = 0;
    repeat_until_gone([&] { return !room.characters.empty(); },
                      [&] {
                          mobiles += room.characters.count_if(is_npc);
                          for (character& occupant : room.characters) {
                              if (is_npc(occupant))
                                  extract_char(occupant, true);
                              else
                                  move_out(occupant, ROOM_VNUM_ALTAR,
                                           "This room is being deleted. Moving you somewhere safe.\n\r");
                          }
                      });

    // Those who are still logging in know their room, but have not entered it.
    for (descriptor& d : descriptor_list)
        if (d.ch && d.ch->in_room == &room)
            d.ch->in_room = get_room_index(ROOM_VNUM_ALTAR);
    return mobiles;
}

// Answers how many exits led out of the room or into it.
int remove_exits_touching(room_index& doomed)
{
    int count = 0;
    room_index_hash.for_each([&](room_index& room) {
        for (int door = 0; door < DIRECTION_COUNT; ++door) {
            if (const room_exit* exit = room.exits[door]; exit && (&room == &doomed || exit->to_room == &doomed)) {
                delete_exit(room, door);
                ++count;
            }
        }
    });
    return count;
}

} // namespace

bool oedit_delete(character& ch, std::string_view argument)
{
    obj_index* prototype = record_to_delete(ch, argument, obj_index_hash,
                                            {"Syntax:  oedit delete [vnum]\n\r", "No such object.\n\r",
                                             "OEdit:  Vnum in an area you cannot build in.\n\r"});
    if (!prototype)
        return false;

    const int vnum = prototype->vnum;
    note_vnum_vacated(*prototype->area, vnum);
    close_editors_on(*prototype);
    const int resets = remove_resets_everywhere([&](const reset& command) { return names_object(command, vnum); });
    obj_index_hash.remove(*prototype);
    const int copies = extract_copies(*prototype);

    recycle_obj_index(*prototype);
    --obj_index_count;

    format_to_char(ch, "Removed object vnum ^C%d^x and ^C%d^x resets.\n\r", vnum, resets);
    format_to_char(ch, "^C%d^x occurences of the object were extracted from the mud.\n\r", copies);
    return true;
}

bool medit_delete(character& ch, std::string_view argument)
{
    mob_index* prototype = record_to_delete(ch, argument, mob_index_hash,
                                            {"Syntax:  medit delete [vnum]\n\r", "No such mobile.\n\r",
                                             "MEdit:  Vnum in an area you cannot build in.\n\r"});
    if (!prototype)
        return false;

    const int vnum = prototype->vnum;
    note_vnum_vacated(*prototype->area, vnum);
    close_editors_on(*prototype);
    const int resets = remove_resets_everywhere(resets_of_mobile{vnum});
    mob_index_hash.remove(*prototype);
    const int copies = extract_copies(*prototype);

    recycle_mob_index(*prototype);
    --mob_index_count;

    format_to_char(ch, "Removed mobile vnum ^C%d^x and ^C%d^x resets.\n\r", vnum, resets);
    format_to_char(ch, "^C%d^x mobiles were extracted from the mud.\n\r", copies);
    return true;
}

bool redit_delete(character& ch, std::string_view argument)
{
    room_index* room = record_to_delete(
        ch, argument, room_index_hash,
        {"Syntax:  redit delete [vnum]\n\r", "No such room.\n\r", "REdit:  Vnum in an area you cannot build in.\n\r"});
    if (!room)
        return false;
    const int vnum = room->vnum;
    if (std::ranges::count(REFUGES, vnum) > 0)
        return refuse("That vnum is needed by the game.\n\r", ch);

    note_vnum_vacated(*room->area, vnum);
    close_editors_on(*room);
    if (ch.in_room == room)
        move_out(ch, ROOM_VNUM_BUILDERS_REFUGE, "Moving you out of the room you are deleting.\n\r");
    const int resets = remove_resets(*room, [](const reset&) { return true; });
    const int exits = remove_exits_touching(*room);
    room_index_hash.remove(*room);
    const int mobiles = evacuate(*room);
    const int objects = room->contents.size();
    for (object& obj : room->contents)
        extract_obj(obj);
    const int extra_descs = room->extra_descs.size();

    recycle_room_index(*room);
    --room_count;

    format_to_char(ch, "Removed room vnum ^C%d^x, %d resets, %d extra descriptions and %d exits.\n\r", vnum, resets,
                   extra_descs, exits);
    format_to_char(ch, "^C%d^x objects and ^C%d^x mobiles were extracted from the room.\n\r", objects, mobiles);
    return true;
}
