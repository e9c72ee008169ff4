/*
 * Shares out the rewards of a kill among the players of the killer's group in the room. group_gain
 * adds up the group's levels once, then gives each player a part in proportion to level, either as
 * ordinary or as hero experience. The killer's quest is checked after that.
 */
#include "mechanics/combat/kill_rewards.hpp"

#include "core/core.hpp"
#include "gameplay/events/quests.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/progression/levels.hpp"
#include "mechanics/progression/talents.hpp"

namespace {

// Pets and other mobiles count half.
int64_t group_level_total(const character& killer)
{
    int64_t total = 0;
    for (const character& member : killer.in_room->characters)
        if (in_same_group(&member, &killer))
            total += is_npc(member) ? member.level / 2 : member.level;
    return total;
}

int share_of(int64_t experience, const character& member, int64_t total)
{
    // The floor of 1 avoids dividing by zero for a total of 1 or less.
    return saturate(member.level * experience / std::max<int64_t>(total - 1, 1));
}

int kill_experience(const character& member, const character& victim, int64_t total)
{
    // A victim of the member's own level is worth 160, halved to 80; a level 20 member in a group
    // total of 41 then receives 20 * 80 / 40 = 40. Leads of 14 or more pay a flat 400 before
    // halving, and victims 10 or more levels below pay nothing.
    const int64_t lead = int64_t{victim.level} - member.level;
    const int64_t base = lead >= 14 ? 400 : std::max<int64_t>(16 * lead + 160, 0);
    return share_of(base / 2, member, total);
}

void hero_experience(character& hero, const character& victim, int64_t total)
{
    // Whole multiples of the hero's own hit points: 3000 against 1000 adds 2 to the roll.
    const int64_t toughness = (int64_t{victim.max_hp} - hero.max_hp) / std::max(hero.max_hp, 1);
    const int gain = share_of(random_range(250, 600) + toughness, hero, total);
    format_to_char(hero, "You add %d exp to your Hero's Exp.\n\r", gain);
    add_saturating(hero.pcdata->hero_exp, gain);
}

void reward_member(character& member, character& victim, int64_t total)
{
    // Heroes gain only from victims of at least hero level, and others only from victims up to it.
    if (member.level == LEVEL_HERO) {
        if (victim.level >= LEVEL_HERO)
            hero_experience(member, victim, total);
    } else if (victim.level <= LEVEL_HERO) {
        const int gain = kill_experience(member, victim, total);
        format_to_char(member, "You receive %d experience points.\n\r", gain);
        add_experience(member, gain);
        gain_sp(member, victim);
    }
}

void zap_hostile_equipment(character& ch)
{
    const extra_flag hostile = is_evil(ch) ? EXTRA_ANTIEVIL : is_good(ch) ? EXTRA_ANTIGOOD : EXTRA_ANTINEUTRAL;
    for (object& obj : ch.carrying) {
        if (!is_worn(obj) || !obj.extra_flags.has(hostile))
            continue;
        act("You are zapped by $p.", ch, obj, {}, TO_ACTOR);
        act("$n is zapped by $p.", ch, obj, {}, TO_ROOM);
        // The messages may have moved the object, so it is dropped only if ch still carries it.
        if (obj.carrier == &ch)
            obj_to_floor(obj);
    }
}

void note_quest_kill(character& killer, const character& victim)
{
    if (is_npc(killer) || !killer.act.has(PLR_QUESTING) || !is_npc(victim) || killer.quest_mob != vnum_of(victim))
        return;
    text_to_char("You have almost completed your QUEST!\n\r", killer);
    text_to_char("Return to the questmaster before your time runs out!\n\r", killer);
    // Overwrites the target's vnum, so a second kill of the same kind doesn't match again.
    killer.quest_mob = QUEST_TARGET_KILLED;
}

} // namespace

void group_gain(character& killer, character& victim)
{
    if (&killer == &victim)
        return;
    if (!killer.in_room)
        return log_bug("Group_gain: members.");

    // Taken before anyone is rewarded, so a level gained during the loop doesn't alter the later
    // shares.
    const int64_t total = group_level_total(killer);
    for (character& member : killer.in_room->characters) {
        if (is_npc(member) || !in_same_group(&member, &killer))
            continue;
        reward_member(member, victim, total);
        zap_hostile_equipment(killer);
    }
    note_quest_kill(killer, victim);
}
