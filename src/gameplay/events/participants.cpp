/*
 * Finds, moves and heals the players of events, ending any fight before a move.
 */
#include "gameplay/events/participants.hpp"

#include "core/core.hpp"
#include "gameplay/information/look.hpp"
#include "mechanics/combat/damage.hpp"

namespace {

bool is_in_a_fight(const character& ch)
{
    // An attacker counts even when `ch` isn't fighting back, but only while it is still in
    // `char_list`.
    return ch.fighting || ch.attackers.find_if([](const character& other) { return char_list.contains(other); });
}

} // namespace

character* first_player_with(flags<plr2_flag> any_of)
{
    return player_list.find_if([&](const character& ch) { return is_player_with(ch, any_of); });
}

void transport(character& ch, int room_vnum)
{
    if (is_in_a_fight(ch))
        clear_fighting(ch, true);
    ch.pre_void_room = nullptr;
    relocate_char(ch, get_room_index(room_vnum));
}

void transport_and_look(character& ch, int room_vnum)
{
    transport(ch, room_vnum);
    do_look(ch, "auto");
}

void restore_vitals(character& ch)
{
    ch.hp = ch.max_hp;
    ch.mana = ch.max_mana;
    ch.move = ch.max_move;
    // Worked out from hit points, so they must be full first.
    set_position_from_hp(ch);
}
