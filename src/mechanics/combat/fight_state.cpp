/*
 * Starts and ends fights, changing a character's opponent and position together.
 */
#include "mechanics/combat/fight_state.hpp"

#include "core/core.hpp"
#include "mechanics/combat/damage.hpp"

namespace {

void stand_down(character& ch)
{
    ch.fighting = nullptr;
    ch.position = is_npc(ch) ? ch.default_pos : POSITION_STANDING;
    // Comes last, so that hit points can overrule the standing or default position just given.
    set_position_from_hp(ch);
}

} // namespace

void set_fighting(character& ch, character& victim)
{
    if (ch.fighting)
        return log_bug("Set_fighting: already fighting");

    if (ch.affected_by.has(AFF_SLEEP))
        affect_remove_sn(ch, sn_sleep);
    ch.fighting = &victim;
    ch.position = POSITION_FIGHTING;
}

void clear_fighting(character& ch, bool both)
{
    stand_down(ch);
    if (!both)
        return;
    // Attackers no longer in char_list are left alone.
    for (character& other : ch.attackers)
        if (char_list.contains(other))
            stand_down(other);
}
