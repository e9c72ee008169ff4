// The script commands that move their owner or others.

#include "staff_tools/admin/moving.hpp"
#include "core/core.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/movement/arrival.hpp"
#include "gameplay/movement/walking.hpp"
#include "gameplay/talk/groups.hpp"
#include "scripting/commands/handlers.hpp"
#include "scripting/script_limits.hpp"

#include <vector>

namespace {

// Limits the draws of a direction, not the moves: a draw that hits a closed or missing exit uses
// up an attempt.
constexpr int FLEE_ATTEMPTS = 6;

// Ends the fight before the move, so that the character does not arrive elsewhere still fighting
// someone it left behind.
void pull_into(character& ch, room_index& destination)
{
    if (ch.fighting)
        clear_fighting(ch, true);
    relocate_char(ch, &destination);
}

// Where a transfer leads: the place named, or else the owner's room.
class transfer_goal {
public:
    // An empty place is no fault, even if the owner has no room; only a named place that cannot be
    // found is logged. In both cases room_ is null and bring moves nobody.
    transfer_goal(prog_owner owner, std::string_view place)
        : room_(place.empty() ? owner_room(owner) : resolve_location(owner.mob, place)), named_(!place.empty())
    {
        if (named_ && !room_)
            log_owner_fault(owner, {"Mptransfer - No such location from vnum %d.",
                                    "Optransfer - No such location from vnum %d.",
                                    "Rptransfer - No such location from vnum %d."});
    }

    // A private room takes some of a crowd and then no more.
    void bring(character& ch) const
    {
        // Privacy is tested at each arrival, since the ones before may have filled the room. It
        // counts only for a named place: the owner's own room takes everyone. A character that is
        // in no room is not moved.
        if (!room_ || !ch.in_room || (named_ && is_private_room(*room_)))
            return;
        pull_into(ch, *room_);
        // Arrival can have consequences of its own, so the look is given only if the character is
        // still in some room.
        if (ch.in_room)
            do_look(ch, "auto");
    }

    // They are all chosen before the first one moves.
    void bring_from(const room_index& origin, auto&& is_chosen) const
    {
        // Moving someone changes the origin's list, so the walk over it must be finished first. It
        // also means that the choice rests on how things stood before anybody left.
        std::vector<character*> chosen;
        for (character& ch : origin.characters)
            if (is_chosen(ch))
                chosen.push_back(&ch);
        for (character* ch : chosen)
            bring(*ch);
    }

private:
    // Null when there is nowhere to go. bring tests for it, so callers need not.
    room_index* room_;
    bool named_;
};

// The flag against mobiles stops only mobiles; a player passes. The exit and its room are tested
// for null before their flags are read.
bool can_flee_through(const character& ch, const room_exit* exit)
{
    return exit && exit->to_room && !exit->flags.has(EXIT_CLOSED) &&
           !(is_npc(ch) && exit->to_room->room_flags.has(ROOM_NO_MOB));
}

} // namespace

void script_goto(prog_owner owner, std::string_view argument)
{
    const std::string place = first_word(argument);
    if (place.empty())
        return owner.mob ? log_bug("Mpgoto - No argument from vnum %d.", owner_vnum(owner))
                         : log_bug("Opgoto - No argument from vnum %d.", owner_vnum(owner));
    room_index* destination = resolve_location(owner.mob, place);
    if (!destination)
        return owner.mob ? log_bug("Mpgoto - No such location from vnum %d.", owner_vnum(owner))
                         : log_bug("Opgoto - No such location from vnum %d.", owner_vnum(owner));

    // Works for a mobile or an object. A room as owner would reach the second branch with no
    // object to move.
    owner.mob ? pull_into(*owner.mob, *destination) : obj_into_room(*owner.obj, *destination);
}

void script_at(prog_owner owner, std::string_view argument)
{
    character& mob = *owner.mob;
    const std::string place = peel_argument(argument);
    if (place.empty() || argument.empty())
        return log_bug("Mpat - Bad argument from vnum %d.", vnum_of(mob));
    room_index* destination = resolve_location(&mob, place);
    if (!destination)
        return log_bug("Mpat - No such location from vnum %d.", vnum_of(mob));

    // Room and seat are noted before the move, because both are needed to put the mobile back.
    room_index* origin = mob.in_room;
    object* furniture = mob.furniture;
    relocate_char(mob, destination);
    // Arriving can already destroy the mobile, so it is tested before the line runs, and again
    // after it, before the way back.
    if (mob.valid)
        run_scripted_line(mob, argument);
    if (!mob.valid)
        return;

    relocate_char(mob, origin);
    // The seat is given back only if it stands where the mobile now is; the line may have moved it
    // in the meantime.
    if (furniture && furniture->in_room == mob.in_room)
        mob.furniture = furniture;
}

void script_transfer(prog_owner owner, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    if (name.empty())
        return log_owner_fault(owner, {"Mptransfer - Bad syntax from vnum %d.", "Optransfer - Bad syntax from vnum %d.",
                                       "Rptransfer - Bad syntax from vnum %d."});

    // Built before the name is looked up, so a bad place is logged even when there would be nobody
    // to bring.
    const transfer_goal goal{owner, first_word(argument)};
    if (name != "all") {
        // A name is searched for everywhere and may belong to a mobile, while "all" means just the
        // players in the owner's room.
        if (character* victim = get_char_anywhere(owner.mob, name))
            goal.bring(*victim);
    } else if (const room_index* room = owner_room(owner)) {
        goal.bring_from(*room, is_player);
    }
}

void script_gtransfer(prog_owner owner, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    if (name.empty())
        return log_owner_fault(owner,
                               {"Mpgtransfer - Bad syntax from vnum %d.", "Opgtransfer - Bad syntax from vnum %d.",
                                "Rpgtransfer - Bad syntax from vnum %d."});
    const character* member = find_char_near(owner, name);
    if (!member)
        return;

    const transfer_goal goal{owner, first_word(argument)};
    // Starts from the member's room, not the owner's, so group members who are elsewhere stay
    // where they are.
    goal.bring_from(*member->in_room, [&](const character& ch) { return in_same_group(member, &ch); });
}

void script_otransfer(prog_owner owner, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    if (name.empty())
        return log_owner_fault(owner, {"MpOTransfer - Missing argument from vnum %d.",
                                       "OpOTransfer - Missing argument from vnum %d.",
                                       "RpOTransfer - Missing argument from vnum %d."});
    // Unlike in the two transfers above, a missing place does not stand for the owner's room: the
    // empty word is looked up as it is.
    room_index* destination = resolve_location(owner.mob, first_word(argument));
    if (!destination)
        return log_owner_fault(owner, {"MpOTransfer - No such location from vnum %d.",
                                       "OpOTransfer - No such location from vnum %d.",
                                       "RpOTransfer - No such location from vnum %d."});

    if (object* obj = find_obj_near(owner, name))
        obj_into_room(*obj, *destination);
}

void script_flee(prog_owner owner, std::string_view)
{
    character& mob = *owner.mob;
    if (mob.fighting)
        return;

    // Set before the first attempt, so that the loop notices a move that worked and stops before
    // it reads the mobile's room again.
    const presence_watch here{mob};
    for (int attempt = 0; attempt < FLEE_ATTEMPTS && !here.ended(); ++attempt) {
        // The same direction can be drawn repeatedly, so a mobile may stay put although there is
        // an open exit.
        const int door = random_direction();
        if (can_flee_through(mob, mob.in_room->exits[door]))
            do_move(mob, door, false);
    }
}
