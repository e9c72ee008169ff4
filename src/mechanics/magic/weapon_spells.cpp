/*
 * Makes a weapon cast its own spell on occupants of the wielder's room. weapon_spell gets the
 * target kind from the skill's row and is_reached filters the occupants by it. The wielder's state
 * is tested again before each occupant and each cast, because a message or a cast may end a life,
 * move someone or take the weapon away.
 */
#include "mechanics/magic/weapon_spells.hpp"

#include "core/core.hpp"
#include "mechanics/magic/casting.hpp"

namespace {

bool is_reached(skill_target kind, const character& wielder, const character& occupant)
{
    // A player's weapon picks out only NPCs here, and an NPC's only players.
    if (kind == TARGET_ATTACK)
        return is_npc(occupant) != is_npc(wielder);
    if (kind == TARGET_DEFEND)
        return is_npc(occupant) == is_npc(wielder);
    // The remaining kinds reach the wielder alone.
    return &occupant == &wielder;
}

} // namespace

void weapon_spell(character& ch, object& weapon)
{
    const int sn = weapon.obj_index->weapon_spell;
    const skill_target kind = row_of(skill_table, sn).target;
    room_index* const room = ch.in_room;
    if (!room || kind == TARGET_OBJECT)
        return;
    if (kind > TARGET_OBJECT)
        return log_bug("weapon_spell: bad target for sn %d.", sn);

    const life_watch wielder_life{ch};
    const auto still_wields = [&] {
        return !wielder_life.ended() && ch.in_room == room && weapon.valid && weapon.carrier == &ch && is_worn(weapon);
    };

    for (character& occupant : room->characters) {
        if (!still_wields())
            return;
        if (!is_reached(kind, ch, occupant))
            continue;

        act("{W$n{W's $p {Wis suddenly suffused with mana.{x", ch, weapon, {}, TO_ROOM);
        act("$p {Wis suddenly suffused with mana.{x", ch, weapon, {}, TO_ACTOR);
        if (still_wields() && occupant.in_room == room)
            obj_cast_spell(sn, ch.level, ch, &occupant, nullptr);
    }
}
