/*
 * Moves characters from room to room, with all that can stop a step or follow from it. A direction
 * command goes through walk to do_move, which lets exit programs act, asks may_leave_by and, for
 * players, pay_for_step, and then relocates the character and hands it to arrive. arrive shows the
 * room, brings the followers through do_move in their turn, and then lets guards and programs act.
 * As many of these steps can kill or remove the character, presence_watch objects are consulted
 * between them.
 */
#include "gameplay/movement/walking.hpp"

#include "core/base/prefetch.hpp"
#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/movement/arrival.hpp"
#include "mechanics/combat/rounds.hpp"

namespace {

constexpr int TRUST_PASSES_DOORS = 103;

// By sector_type.
constexpr int movement_cost[] = {1, 2, 2, 3, 4, 6, 4, 1, 6, 10, 6};

// Something that keeps a character in its room, whichever way it tries.
struct restraint {
    // A plain function pointer; the lambdas in the table capture nothing, so they convert to it
    // and the table can be constexpr.
    bool (*holds)(const character& ch);
    std::string_view to_mover;
    act_template to_room;
};

bool is_defender(const character& ch)
{
    return ch.plr2.has(PLR2_DEFENDER);
}

// Tried from the top, and the first that holds supplies the messages, so the order decides what
// someone under two restraints reads.
constexpr restraint restraints[] = {
    {[](const character& ch) { return ch.affected_by2.has(AFF2_FORTIFY) || has_affect_sn(ch, sn_fortify); },
     "You cant move while holed up in a fort\n\r",
     "$n attempts to move, but realizes at the last moment that they're stuck in a fort"},
    {[](const character& ch) { return ch.affected_by2.has(AFF2_SHIELD_WALL) || has_affect_sn(ch, sn_shield_wall); },
     "How do you expect to move when you're hiding behind your shield?\n\r",
     "$n realizes that they can't very well move when stuck cowering behind their shield"},
    {[](const character& ch) { return ch.affected_by2.has(AFF2_HOLD_PERSON); },
     "Your feet weigh 18 tons!! You can't even hope to move\n\r",
     "$n tries to move, but just isnt able to lift $s legs"},
    {[](const character& ch) { return raid_active && ch.in_room->room_flags.has(ROOM_MORGUE); },
     "Wait till the raid is over, then you can leave.\n\r",
     "$n tries to leave, but everyone in this room must wait until the raid is over"},
    {[](const character& ch) {
         return raid_active && ch.plr2.has(PLR2_RAIDER) && ch.in_room->characters.find_if(is_defender);
     },
     "You cannot leave this room while a defender is present.\n\r", "$n attempts to leave, but is halted by the RULES"},
};

// Returns false so that a check can tell the reason and fail in one statement.
bool refuse(const character& ch, std::string_view reason)
{
    text_to_char(reason, ch);
    return false;
}

// True means that do_move must stop: a program has handled the exit, or the character is no longer
// where it was. The first trigger that fires keeps the later kinds of owner from being asked.
bool exit_program_takes_over(character& ch, int door)
{
    const presence_watch here{ch};
    for (const prog_owner_kind owners : {PROG_MOBILE, PROG_OBJECT, PROG_ROOM})
        if (exit_trigger(ch, door, owners) || here.ended())
            return true;
    return false;
}

bool passes_closed_door(const character& ch, const room_exit& exit)
{
    // EXIT_NOPASS stops only the pass-door affect; trust of 103 or more goes through regardless.
    return (ch.affected_by.has(AFF_PASS_DOOR) && !exit.flags.has(EXIT_NOPASS)) ||
           effective_trust(ch) >= TRUST_PASSES_DOORS;
}

// Like the next one, this tells the character why not.
bool may_leave_by(character& ch, const room_exit* exit)
{
    // The null tests come first, and do_move relies on them: it reads exit->to_room as soon as
    // this function has returned true.
    if (!exit || !exit->to_room || !can_access_room(ch, *exit->to_room))
        return refuse(ch, "Alas, you cannot go that way.\n\r");
    if (exit->flags.has(EXIT_CLOSED) && !passes_closed_door(ch, *exit)) {
        act("The $d is closed.", ch, {}, exit->keyword, TO_ACTOR);
        return false;
    }
    // A charmed follower can still come along, because lead_followers runs once the master is
    // already in the next room.
    if (ch.affected_by.has(AFF_CHARM) && ch.master && ch.master->in_room == ch.in_room)
        return refuse(ch, "What?  And leave your beloved master?\n\r");
    if (is_private_room(*exit->to_room) && !owns_room(ch, *exit->to_room) && ch.level < MAX_LEVEL)
        return refuse(ch, "That room is private right now.\n\r");

    // Left until last because act may start programs; after it the function only returns false.
    for (const restraint& each : restraints) {
        if (each.holds(ch)) {
            text_to_char(each.to_mover, ch);
            act(each.to_room, ch, {}, {}, TO_ROOM);
            return false;
        }
    }
    return true;
}

int cost_of_step(const character& ch, const room_index& from, const room_index& to)
{
    const auto cost_of = [](const room_index& room) {
        // Clamping keeps the index inside the table, so a sector number outside the range is
        // charged like the nearest end.
        return movement_cost[std::clamp<int>(room.sector_type, SECTOR_INSIDE, SECTOR_DESERT)];
    };

    // The average is rounded down and the order of the adjustments matters: sectors costing 1 and
    // 6 give 7 / 2 = 3, flying makes it 1, and slowness then makes it 2, not 3.
    int cost = (cost_of(from) + cost_of(to)) / 2;
    if (ch.affected_by.has(AFF_FLYING | AFF_HASTE))
        cost /= 2;
    if (ch.affected_by.has(AFF_SLOW))
        cost *= 2;
    return cost;
}

// do_move calls this for players only, so mobiles need neither boat nor movement points. Nothing
// is charged until every refusal has been ruled out.
bool pay_for_step(character& ch, const room_index& from, const room_index& to)
{
    // Both ends of the step count, so leaving the air or the water takes the same means as
    // entering it.
    const auto crosses = [&](sector_type sector) { return from.sector_type == sector || to.sector_type == sector; };
    const auto is_boat = [](const object& obj) { return obj.item_type == ITEM_BOAT; };

    if (!ch.affected_by.has(AFF_FLYING) && !is_immortal(ch)) {
        if (crosses(SECTOR_AIR))
            return refuse(ch, "You can't fly.\n\r");
        if (crosses(SECTOR_NOSWIM) && !ch.carrying.find_if(is_boat))
            return refuse(ch, "You need a boat to go there.\n\r");
    }

    const int cost = cost_of_step(ch, from, to);
    // Having exactly the cost is enough, and leaves 0.
    if (ch.move < cost)
        return refuse(ch, "You are too exhausted.\n\r");

    impose_wait(ch, 1);
    ch.move -= cost;
    return true;
}

// Unlike `act`, this tells nothing to those who cannot see the mover, and starts no program.
void tell_onlookers(const character& ch, std::string_view deed)
{
    // While no connection is switched into a mobile, a room whose other occupants are all mobiles has nobody to tell:
    // its counts say so without a read of their records, which are likely cold.
    const room_index& room = *ch.in_room;
    // The mover must be in the room's lists when this is called. With 5 characters of whom 4 are
    // mobiles, the difference is 1, which is the mover itself if it is a player; for a mobile
    // mover the difference must be 0.
    if (room.characters.size() - room.mobiles.size() == int{is_player(ch)} && !switched_from::anywhere())
        return;

    std::string line;
    for (const character& onlooker : room.characters) {
        // Each onlooker's link to the next and its connection lie close together, but may be in two lines of its
        // record: both of the next are asked for together.
        if (const character* next = room.characters.after(onlooker))
            prefetch_fields(static_cast<const list_node<in_place>&>(*next), next->desc);
        if (!onlooker.desc || &onlooker == &ch || !sees_char(onlooker, ch))
            continue;
        // Built for the first onlooker who can see the mover and reused for the others, so a room
        // without one costs no formatting.
        if (line.empty())
            append_format(line, "%s %s\n\r", ch.short_descr, deed);
        text_to_char(line, onlooker);
    }
}

void lead_followers(character& ch, const room_index& from, int door)
{
    const presence_watch here{ch};
    // Walks the room that was left, while ch already stands in the new one. Each follower arrives
    // in full, bringing its own followers, before the next one sets out.
    for (character& follower : from.characters) {
        if (rises_to_follow(follower, ch) && can_access_room(follower, *ch.in_room) && sets_out_after(follower, ch))
            do_move(follower, door, true);
        if (here.ended())
            return;
    }
}

void face_guild_guards(character& ch)
{
    const presence_watch here{ch};
    for (character& guard : ch.in_room->characters) {
        // ch is in this list too, but is passed over because its clan equals its own.
        if (is_player(guard) || guard.clan == 0 || guard.clan == ch.clan)
            continue;

        const presence_watch guard_here{guard};
        attack_round(guard, ch, ATTACK_TYPE_NONE);
        // The round may have killed or moved either of them, and so may the first message, so both
        // are checked again before each text.
        if (!here.ended() && !guard_here.ended())
            act("$N attacks $n, as $n is not a member of $N's clan!", ch, {}, guard, TO_ROOM);
        if (!here.ended() && !guard_here.ended())
            act("$N attacks you, as you are not a member of $S's clan!", ch, {}, guard, TO_ACTOR);
        if (here.ended())
            return;
    }
}

// Nearly every step of this can kill the character or carry it off.
void arrive(character& ch, const room_index& from, int door)
{
    const presence_watch here{ch};
    note_raid_arrival(ch);
    if (here.ended())
        return;

    tell_onlookers(ch, "has arrived");
    do_look(ch, "auto");
    // An exit can lead back into its own room. The followers are then already beside the
    // character, and everything below is skipped.
    if (ch.in_room == &from)
        return;

    lead_followers(ch, from, door);
    // Affects are stripped before the guards are faced, so the character meets them without its
    // magic.
    if (!here.ended() && ch.in_room->room_flags.has(ROOM_NOMAGIC))
        strip_affects(ch);
    if (!here.ended())
        face_guild_guards(ch);
    if (!here.ended())
        run_arrival_programs(ch);
}

// A step that leads nowhere ends a speedwalk.
void walk(character& ch, direction door)
{
    // Rooms are compared because do_move returns nothing. A run therefore goes on if a program has
    // carried the character to some other room.
    const room_index* start = ch.in_room;
    do_move(ch, door, false);
    if (ch.desc && ch.in_room == start)
        clear_speedwalk(*ch.desc);
}

} // namespace

void do_move(character& ch, int door, bool /*following*/)
{
    // Guards the index into from.exits below.
    if (!has_row(direction_names, door))
        return log_bug("Do_move: bad door %d.", door);
    if (is_player(ch) && exit_program_takes_over(ch, door))
        return;

    // Bound to the room itself and not to the character's pointer, so it still names the old room
    // after relocate_char. It is taken after the exit programs have run.
    const room_index& from = *ch.in_room;
    const room_exit* exit = from.exits[door];
    if (!may_leave_by(ch, exit) || (is_player(ch) && !pay_for_step(ch, from, *exit->to_room)))
        return;

    // Must come before relocate_char, since tell_onlookers reads the room the character is in.
    tell_onlookers(ch, exit->exit_string);
    if (ch.affected_by2.has(AFF2_GOUGED))
        text_to_char("OH MY GOD THE {RBLOOD!!{x\n\r", ch);
    relocate_char(ch, exit->to_room);
    arrive(ch, from, door);
}

// The direction commands go through walk, so a blocked step ends a speedwalk. Followers are moved
// by do_move directly, and their own runs are not cleared by a failed step.
void do_north(character& ch, std::string_view)
{
    walk(ch, DIR_NORTH);
}

void do_east(character& ch, std::string_view)
{
    walk(ch, DIR_EAST);
}

void do_south(character& ch, std::string_view)
{
    walk(ch, DIR_SOUTH);
}

void do_west(character& ch, std::string_view)
{
    walk(ch, DIR_WEST);
}

void do_up(character& ch, std::string_view)
{
    walk(ch, DIR_UP);
}

void do_down(character& ch, std::string_view)
{
    walk(ch, DIR_DOWN);
}
