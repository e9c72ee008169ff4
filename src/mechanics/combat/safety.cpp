/*
 * Decides who may be attacked, by blow (is_safe) or by spell (is_safe_from_spell), and reports
 * attacks on players (check_killer). Both deciders settle the general cases first, then branch on
 * whether the victim is a mobile or a player, and after that on the attacker. The tests run in
 * order and the first match wins, so moving one changes the rules. True means protected
 * throughout. Only is_safe explains itself, through fair_game and shielded; the spell side is
 * silent.
 */
#include "mechanics/combat/safety.hpp"

#include "core/core.hpp"
#include "core/storage/player_file.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/events/duels.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/specials/specials.hpp"

#include <vector>

namespace {

// Every verdict of is_safe leaves its reason on the attacker's debug channel.

bool fair_game(const character& ch, std::string_view reason = "default, victim is NOT safe\n\r")
{
    debug_to_char(ch, "%s", reason);
    return false;
}

// The true that is_safe returns. The reason goes to the debug channel in each case, while the
// attacker reads something only if told is not empty.
bool shielded(const character& ch, std::string_view reason, std::string_view told = {})
{
    if (!told.empty())
        text_to_char(told, ch);
    debug_to_char(ch, "%s", reason);
    return true;
}

// Looks at the room that ch is in, so in_room must not be null. The two deciders turn that case
// away at the start, and check_killer tests it just before the call.
bool is_in_room_with(const character& ch, room_flag flag)
{
    return ch.in_room->room_flags.has(flag);
}

// A charmed mobile may attack only the player that its master is fighting.
bool is_held_back(const character& mob, const character& victim)
{
    // While the master fights nobody, a charmed mobile is held back from everyone, since a null
    // fighting matches no victim. Charm without a master holds nothing back.
    return mob.affected_by.has(AFF_CHARM) && mob.master && mob.master->fighting != &victim;
}

bool mobile_is_safe(character& ch, character& victim)
{
    if (is_in_room_with(victim, ROOM_SAFE))
        return shielded(ch, "victim in ROOM_SAFE\n\r", "Not in this room.\n\r");
    // A questmaster is known by its special function, not by a flag.
    if (victim.spec_fun == spec_questmaster)
        return shielded(ch, "victim is a questmaster\n\r",
                        format_text("%s {xwouldnt like that.\n\r", victim.short_descr));
    if (victim.mob_index->shop)
        return shielded(ch, "victim is a shopkeeper\n\r", "The shopkeeper wouldn't like that.\n\r");
    if (victim.act.has(ACT_TRAIN | ACT_HEALER | ACT_CHANGER)) {
        const flag_bits bits = victim.act.bits();
        debug_to_char(ch, "{t,h,c}={%d,%d,%d}\n\r", bits & ACT_TRAIN, bits & ACT_HEALER, bits & ACT_CHANGER);
        return shielded(ch, "victim is trainer, healer, or changer\n\r", "I don't think Morvek would approve.\n\r");
    }
    // Mobiles stop here: the protection of pets and charmed mobiles below holds against players
    // only.
    if (is_npc(ch))
        return fair_game(ch);

    if (victim.act.has(ACT_PET)) {
        act("But $N looks so cute and cuddly...", ch, {}, victim, TO_ACTOR);
        return shielded(ch, "victim is pet\n\r");
    }
    // The master may attack its own charmed mobile. A pet has been dealt with above, so even its
    // owner cannot.
    if (victim.affected_by.has(AFF_CHARM) && victim.master != &ch)
        return shielded(ch, "victim charmed, ch NOT master\n\r", "You don't own that monster.\n\r");
    return fair_game(ch);
}

bool player_is_safe_from_mobile(const character& ch, const character& victim)
{
    if (is_in_room_with(victim, ROOM_SAFE))
        return shielded(ch, "in_room == NULL\n\r");
    if (is_held_back(ch, victim))
        return shielded(ch, "ch charmed, master exists, and is NOT fighting victim\n\r",
                        "Players are your friends!\n\r");
    return fair_game(ch);
}

bool player_is_safe_from_player(const character& ch, const character& victim)
{
    // An unseen victim is protected before anything else is weighed, and the attacker gets no
    // message besides the debug one.
    if (!sees_char(ch, victim))
        return shielded(ch, "ch cannot see victim");
    // Stands above the event rules, so team mates are protected even when both are in the arena.
    if (is_same_war_team(ch, victim))
        return shielded(ch, "on the same team\n\r");
    if (is_arena(ch) && is_arena(victim))
        return fair_game(ch, "is_arena(victim && ch)\n\r");
    if (is_honor(ch) && is_honor(victim))
        return fair_game(ch, "is_honor(victim && ch)\n\r");
    // Works one way: this line lets the raider attack the raided, not the reverse.
    if (is_raider(ch) && is_raided(victim))
        return fair_game(ch, "is_raider(ch) && is_raided(victim)\n\r");
    if (victim.in_room->vnum == ROOM_VNUM_WAR_EXIT)
        return shielded(ch, "victim in war prep room");
    if (ch.in_room->vnum == ROOM_VNUM_WAR_EXIT)
        return shielded(ch, "ch in war prep room");
    // Stands above the PLR_PK tests, so a thief may be attacked even if neither side has PLR_PK.
    if (victim.act.has(PLR_THIEF))
        return fair_game(ch, "victim is a thief (always allowed to kill)\n\r");
    if (victim.act.has(PLR_KILLER) && ch.act.has(PLR_KILLER))
        return fair_game(ch, "victim is PLR_KILLER, ch is PLR_KILLER\n\r");
    if (!ch.act.has(PLR_PK))
        return shielded(ch, "ch is not a PROKILLER\n\r", "You must be {RPK{x if you want to kill players.\n\r");
    if (!victim.act.has(PLR_PK))
        return shielded(ch, "ch is PROKILLER, victim is NOT\n\r", "You can only attack other {RPK{x people.\n\r");
    return fair_game(ch);
}

bool mobile_is_safe_from_spell(const character& ch, const character& victim, bool area_spell)
{
    if (is_in_room_with(victim, ROOM_SAFE) || victim.mob_index->shop ||
        victim.act.has(ACT_TRAIN | ACT_PRACTICE | ACT_HEALER | ACT_CHANGER))
        return true;
    if (is_npc(ch))
        return area_spell && !in_same_group(&victim, ch.fighting);

    if (victim.act.has(ACT_PET))
        return true;
    // An area spell spares charmed mobiles, the caster's own included. A spell aimed at one is
    // open to its master alone.
    if (victim.affected_by.has(AFF_CHARM) && (area_spell || victim.master != &ch))
        return true;
    // A mobile in a fight with somebody outside the caster's group is left to them; an idle one is
    // open.
    return victim.fighting && !in_same_group(&ch, victim.fighting);
}

bool player_is_safe_from_spell(const character& ch, const character& victim, bool area_spell)
{
    if (area_spell && victim.level > LEVEL_IMMORTAL)
        return true;
    if (is_npc(ch))
        return is_held_back(ch, victim) || is_in_room_with(victim, ROOM_SAFE) ||
               (ch.fighting && !in_same_group(ch.fighting, &victim));

    // The arena asks only about the victim, whereas the honor circle must hold both. Past this
    // line both players need PLR_PK.
    if (is_arena(victim) || (is_in_room_with(ch, ROOM_HON_CIRC) && is_in_room_with(victim, ROOM_HON_CIRC)))
        return false;
    return !ch.act.has(PLR_PK) || !victim.act.has(PLR_PK);
}

// An attack on a charmed character is one on whoever commands it. Masters can form a ring.
const character& owner_of(const character& victim)
{
    std::vector<const character*> met;
    const character* owner = &victim;
    // The list of those met ends a ring. If A serves B and B serves A, the walk from A goes to B,
    // comes back to A, finds it in the list and returns A.
    while (owner->affected_by.has(AFF_CHARM) && owner->master && std::ranges::count(met, owner) == 0) {
        met.push_back(owner);
        owner = owner->master;
    }
    return *owner;
}

} // namespace

bool is_safe(character& ch, character& victim)
{
    debug_to_char(ch, "%s", &ch == &victim ? "is_safe(ch<-,ch<-)\n\r" : "is_safe(ch<-,victim)\n\r");
    // Has to come first, because the tests further down read in_room without checking it.
    if (!ch.in_room || !victim.in_room)
        return shielded(ch, "in_room == NULL\n\r");
    // Whoever is already fighting ch can be fought back, even in a ROOM_SAFE, as this comes before
    // the room is looked at.
    if (victim.fighting == &ch || &victim == &ch)
        return fair_game(ch, "victim is fighting ch || victim is ch\n\r");
    if (is_immortal(ch))
        return fair_game(ch, "ch is immortal(always allowed to kill people)\n\r");
    if (is_immortal(victim))
        return shielded(ch, "victim is immortal, ch is NOT\n\r");

    if (is_npc(victim))
        return mobile_is_safe(ch, victim);
    return is_npc(ch) ? player_is_safe_from_mobile(ch, victim) : player_is_safe_from_player(ch, victim);
}

bool is_safe_from_spell(character& ch, character& victim, bool area_spell)
{
    if (!ch.in_room || !victim.in_room)
        return true;
    // An area spell passes its caster by, while one aimed at oneself is allowed.
    if (&victim == &ch)
        return area_spell;
    // High level frees only aimed spells; an area spell from such a caster still goes through the
    // rules below.
    if (victim.fighting == &ch || (ch.level > LEVEL_IMMORTAL && !area_spell))
        return false;
    return is_npc(victim) ? mobile_is_safe_from_spell(ch, victim, area_spell)
                          : player_is_safe_from_spell(ch, victim, area_spell);
}

// Ends in a wiznet notice and a save of ch, and sets no flag itself. The first test drops victims
// for whom no report is due, the second drops attackers who are exempt or already fighting the
// owner.
void check_killer(character& ch, character& victim)
{
    const character& wronged = owner_of(victim);
    // The owner may be somewhere other than the victim, or in no room, hence the test of in_room.
    if (is_npc(wronged) || wronged.act.has(PLR_KILLER | PLR_THIEF) || is_arena(wronged) ||
        (wronged.in_room && is_in_room_with(wronged, ROOM_HON_CIRC)))
        return;
    if (is_npc(ch) || &ch == &wronged || is_immortal(ch) || !is_in_guild(ch) || ch.act.has(PLR_KILLER) ||
        ch.fighting == &wronged || !ch.valid)
        return;

    wiznet_broadcast(act_format("$N is attempting to murder %s", wronged.name), &ch, nullptr, WIZNET_FLAGS, {}, 0);
    save_char_obj(ch);
}
