/*
 * Decides who else in the room joins a fight. Awake occupants who are not fighting are taken one
 * by one and matched against rules for players, charmed followers and mobiles. Those who join make
 * an attack round at once, some after a scream. Since such a round can end the original fight, it
 * is watched throughout, and the walk stops as soon as it is over.
 */
#include "mechanics/combat/assisting.hpp"

#include "core/core.hpp"
#include "gameplay/talk/groups.hpp"
#include "gameplay/talk/speech.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"

namespace {

void scream_and_attack(character& helper, character& target)
{
    // The emote is a full command and may have effects of its own, so the attack goes ahead only
    // if the fight outlasts it.
    const fight_watch fight{helper, target};
    invoke_command(helper, do_emote, "screams and attacks!");
    if (!fight.ended())
        attack_round(helper, target, ATTACK_TYPE_NONE);
}

bool protects_players(const character& helper, const character& victim)
{
    // The helper may be up to five levels lower: at level 40 it joins against level 45 but not 46.
    return is_npc(helper) && helper.off_flags.has(OFF_ASSIST_PLAYERS) && int64_t{helper.level} + 6 > victim.level;
}

bool assists_group(const character& helper, const character& fighter)
{
    const bool willing = (is_player(helper) && helper.act.has(PLR_AUTOASSIST)) || helper.affected_by.has(AFF_CHARM);
    return willing && in_same_group(&fighter, &helper);
}

bool sides_with_mobile(const character& helper, const character& fighter)
{
    const flags<off_flag> habits = helper.off_flags;
    // Any one reason is enough. Group 0 means no group, so two mobiles that both have 0 do not
    // count as allies through it.
    return habits.has(OFF_ASSIST_ALL) || (helper.group != 0 && helper.group == fighter.group) ||
           (habits.has(OFF_ASSIST_RACE) && helper.race == fighter.race) ||
           (habits.has(OFF_ASSIST_ALIGN) && same_alignment_class(helper, fighter)) ||
           (habits.has(OFF_ASSIST_VNUM) && helper.mob_index == fighter.mob_index);
}

// Only a winning draw lengthens the odds for the next, so this favours those late in the room's order.
character* pick_from_group_of(const character& victim, const character& helper)
{
    character* choice = nullptr;
    int chosen = 0;
    for (character& candidate : helper.in_room->characters) {
        // The draw comes last, so only visible group members use one. The first always wins, as
        // the range is 0 to 0; with three members the chances are 3, 4 and 5 in 12.
        if (sees_char(helper, candidate) && in_same_group(&candidate, &victim) && random_range(0, chosen) == 0) {
            choice = &candidate;
            ++chosen;
        }
    }
    return choice;
}

void consider_joining(character& helper, character& fighter, character& victim)
{
    // The first matching branch decides. A helper who fails the group test in the second is not
    // tried as a mobile ally in the third.
    if (is_player(fighter) && protects_players(helper, victim)) {
        scream_and_attack(helper, victim);
    } else if (is_player(fighter) || fighter.affected_by.has(AFF_CHARM)) {
        // A coin toss follows the willingness test, so a mobile with reason to join does so about
        // half the time it is asked.
        if (assists_group(helper, fighter) && !is_safe(helper, victim))
            attack_round(helper, victim, ATTACK_TYPE_NONE);
    } else if (is_npc(helper) && sides_with_mobile(helper, fighter) && random_bits(1) == 1) {
        if (character* target = pick_from_group_of(victim, helper))
            scream_and_attack(helper, *target);
    }
}

} // namespace

void assist_check(character& fighter, character& victim)
{
    const fight_watch fight{fighter, victim};
    for (character& occupant : fighter.in_room->characters) {
        // The fighter is in this list too, and is passed over while it has an opponent.
        if (is_awake(occupant) && !occupant.fighting)
            consider_joining(occupant, fighter, victim);
        // Checked after each occupant, because the next call would use both fighters again.
        if (fight.ended())
            return;
    }
}
