/*
 * Settles whether a follower goes along with its leader, and sets off programs once somebody has
 * arrived. The two follower checks belong in order, getting up first and setting out second,
 * because the second one announces the following. Presence watches stop the work once somebody has
 * died or left the room.
 */
#include "gameplay/movement/arrival.hpp"

#include "core/core.hpp"
#include "gameplay/movement/positions.hpp"

bool rises_to_follow(character& follower, character& leader)
{
    if (follower.master != &leader)
        return false;

    const presence_watch follower_here{follower};
    const presence_watch leader_there{leader};
    if (follower.affected_by.has(AFF_CHARM) && follower.position < POSITION_STANDING)
        do_stand(follower, "");
    // Getting up may cost either one its place or end the bond, so all of it is tested again.
    return !follower_here.ended() && !leader_there.ended() && follower.master == &leader &&
           follower.position == POSITION_STANDING;
}

bool sets_out_after(character& follower, character& leader)
{
    if (is_barred_by_law(follower, *leader.in_room)) {
        act("You can't bring $N into the city.", leader, {}, follower, TO_ACTOR);
        act("You aren't allowed in the city.", follower, {}, {}, TO_ACTOR);
        return false;
    }

    const presence_watch follower_here{follower};
    act("You follow $N.", follower, {}, leader, TO_ACTOR);
    return !follower_here.ended();
}

bool is_barred_by_law(const character& ch, const room_index& room)
{
    return is_npc(ch) && ch.act.has(ACT_AGGRESSIVE) && room.room_flags.has(ROOM_LAW);
}

void run_arrival_programs(character& ch)
{
    if (is_npc(ch)) {
        if (has_trigger(ch, TRIGGER_ENTRY))
            percent_trigger(ch, nullptr, {}, {}, TRIGGER_ENTRY);
        return;
    }

    const presence_watch here{ch};
    // Mobiles greet first, then objects, then the room; a greeting that moves the player silences
    // the rest.
    for (const prog_owner_kind owners : {PROG_MOBILE, PROG_OBJECT, PROG_ROOM})
        if (!here.ended())
            greet_trigger(ch, owners);
}
