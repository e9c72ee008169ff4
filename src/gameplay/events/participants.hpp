#pragma once

#include "core/world/character_rules.hpp"
#include "core/world/state.hpp"

// What wars, duels and raids do alike to the players in them. A player's part in an event is its `plr2` bits, and the
// events look for those in the world, not among the connections, so that a lost link strands nobody.

inline bool is_player_with(const character& ch, flags<plr2_flag> any_of)
{
    return is_player(ch) && ch.plr2.has(any_of);
}

void for_each_player_with(flags<plr2_flag> any_of, auto&& visit)
{
    for (character& ch : player_list)
        if (is_player_with(ch, any_of))
            visit(ch);
}

character* first_player_with(flags<plr2_flag> any_of);

// Ends the player's fights and moves it, even out of the void.
void transport(character& ch, int room_vnum);
void transport_and_look(character& ch, int room_vnum);

// Full hit points, mana and movement, and back on its feet.
void restore_vitals(character& ch);
