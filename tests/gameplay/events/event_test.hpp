#pragma once

#include "mechanics/combat/damage.hpp"
#include "support/game_test.hpp"

// The fixture world with the arena and the Honor Circle, and staff to run them.
class event_test : public game_test {
protected:
    void SetUp() override
    {
        game_test::SetUp();
        flag_rooms(ROOM_VNUM_WAR_ENTRANCE, ROOM_VNUM_LAST_WAR_BATTLE, ROOM_ARENA);
        flag_rooms(ROOM_VNUM_HONOR_CIRCLE, ROOM_VNUM_CHALLENGED_CORNER, ROOM_HON_CIRC);
        flag_rooms(ROOM_VNUM_WAR_EXIT, ROOM_VNUM_WAR_EXIT, {});
        odo = &immortal("Odo", ISLAND);
    }

    void flag_rooms(int first, int last, flags<room_flag> kind)
    {
        for (int vnum = first; vnum <= last; ++vnum)
            (get_room_index(vnum) ? room(vnum) : new_room(vnum)).room_flags = kind;
    }

    // Wars, duels and raids all tick at this pace.
    void event_ticks(int count) { pulses(count * 120); }

    static void strike_down(character& attacker, character& victim)
    {
        relocate_char(attacker, victim.in_room);
        damage(attacker, victim, 5000, sn_kick, DAM_BASH, false);
    }

    static int where(const character& ch) { return ch.in_room->vnum; }

    character* odo = nullptr;
};
