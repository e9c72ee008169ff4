/*
 * Takes a character from the killing blow to its end. die_of_wounds is the full path, with
 * group_gain, records and looting, while kill_outright goes straight to finish_kill; duellists and
 * war fighters are turned aside in both. finish_kill leaves the remains, then extracts a mobile or
 * brings a player back. Scripts can run between the steps and remove either party, so life_watch
 * and valid are tested again and again. A shared stack of dying characters lets is_dying tell
 * kill_outright that a death is already under way.
 */
#include "mechanics/combat/death.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/events/duels.hpp"
#include "gameplay/events/raids.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/objects/offerings.hpp"
#include "gameplay/objects/taking.hpp"
#include "gameplay/talk/broadcasts.hpp"
#include "mechanics/classes/golems.hpp"
#include "mechanics/combat/kill_rewards.hpp"
#include "mechanics/combat/remains.hpp"
#include "mechanics/progression/levels.hpp"
#include "staff_tools/admin/server_control.hpp"

#include <vector>

namespace {

// Innermost last: one death's scripts can bring about another.
std::vector<const character*> dying_characters;

// Marks a character as dying for the length of a scope, early returns included. Marks must end in
// the reverse order of their making, because the destructor removes the newest entry without
// looking at it. A copy would remove an entry it never added, hence the deleted copying.
class dying_mark {
public:
    explicit dying_mark(const character& ch) { dying_characters.push_back(&ch); }
    ~dying_mark() { dying_characters.pop_back(); }
    dying_mark(const dying_mark&) = delete;
    dying_mark& operator=(const dying_mark&) = delete;
};

bool falls_in_duel(const character& victim)
{
    // The room is read only for a duellist, who must therefore be in one.
    return is_duellist(victim) && victim.in_room->room_flags.has(ROOM_HON_CIRC);
}

// Two thirds of what was earned towards the next level, less 50, and the unspent talent points.
void apply_death_penalty(character& victim)
{
    // Widened before multiplying, since cost times level can exceed an int.
    const int64_t level_floor = int64_t{level_exp_cost(victim, victim.pcdata->points)} * victim.level;
    if (victim.exp <= level_floor)
        return;
    // The result is negative for a loss. With a floor of 10000 and 10600 experience, 2 * -600 / 3
    // + 50 = -350 is added.
    add_experience(victim, saturate(2 * (level_floor - victim.exp) / 3 + 50));
    victim.pcdata->skill_points = 0;
}

void count_player_kill(character& killer, character& victim)
{
    // Killing oneself counts as a death but not as a kill. Both parties must have pcdata.
    if (&killer != &victim) {
        add_saturating(killer.pcdata->pk_kills, 1);
        format_to_char(killer, "You now have %d pk kills{x\n\r", killer.pcdata->pk_kills);
    }
    add_saturating(victim.pcdata->pk_deaths, 1);
    format_to_char(victim, "You now have %d pk deaths{x\n\r", victim.pcdata->pk_deaths);
}

// By the side the victim took: at the threshold a defender is a raider too, but its death is no raider's loss.
void count_raid_death(character& victim)
{
    const std::string_view guild_name = get_guild(victim.clan).who_name;
    if (is_raider(victim) && victim.plr2.has(PLR2_RAIDER)) {
        raid_channel(format_text("%s{W was killed in the raid, %s is a disgrace to the %s{W!", display_name(victim),
                                 subject_pronoun(victim), guild_name));
        // Clearing the flag keeps the same raider from being counted out twice.
        victim.plr2.clear(PLR2_RAIDER);
        if (--raid_raiders_standing <= 0)
            raid_defenders_win();
    }
    if (is_raided(victim) && victim.plr2.has(PLR2_DEFENDER)) {
        raid_channel(format_text("%s{W was killed defending the %s{W's hall from the mauraders!", display_name(victim),
                                 guild_name));
        victim.plr2.clear(PLR2_DEFENDER);
        --raid_defenders_standing;
    }
}

// The log, the player-kill counts, the raid and the staff all hear of it.
void record_death(character& killer, character& victim)
{
    // The killer must be in a room; suffer_death passes the victim in its place when it is not.
    const room_index& scene = *killer.in_room;
    std::string notice;
    if (is_player(victim)) {
        notice = format_text("%s killed by %s at %d", victim.name, display_name(killer), scene.vnum);
        // Logged now because the wording below replaces the notice for those outside the raid. A
        // player on a raid side keeps this text for the staff broadcast.
        log_line(notice);
        apply_death_penalty(victim);
    }
    if (!is_raider(victim) && !is_raided(victim)) {
        notice = format_text("%s got toasted by %s at %s [room %d]", display_name(victim), display_name(killer),
                             scene.name, scene.vnum);
        if (is_player(killer) && is_player(victim))
            count_player_kill(killer, victim);
    }
    if (raid_active)
        count_raid_death(victim);
    wiznet_broadcast(act_format("%s", notice), nullptr, nullptr, is_npc(victim) ? WIZNET_MOBDEATHS : WIZNET_DEATHS, {},
                     0);
}

// The kills of a mobile that killed a player are counted by finish_kill.
void count_for_rankings(character& killer, character& victim)
{
    // pcdata is null for a mobile, so only players have these figures.
    if (victim.pcdata)
        add_saturating(victim.pcdata->gstats[is_npc(killer) ? GSTAT_MDEATHS : GSTAT_PDEATHS], 1);
    if (killer.pcdata && &killer != &victim)
        add_saturating(killer.pcdata->gstats[is_npc(victim) ? GSTAT_MKILLS : GSTAT_PKILLS], 1);
    if (killer.valid && is_npc(killer) && is_npc(victim))
        ++killer.mob_index->kills;
}

void loot_automatically(character& ch)
{
    const object* corpse = get_obj_in_list(ch, "corpse", ch.in_room->contents);
    // Player corpses are never looted or sacrificed automatically.
    if (!corpse || corpse->item_type != ITEM_NPC_CORPSE)
        return;

    const life_watch life{ch};
    const bool takes_all = ch.act.has(PLR_AUTOLOOT);
    // With an empty corpse the gold branch is tried instead, but finds nothing to take.
    if (takes_all && !corpse->contents.empty())
        invoke_command(ch, do_get, "all corpse");
    else if (ch.act.has(PLR_AUTOGOLD) && get_obj_in_list(ch, "gcash", corpse->contents))
        invoke_command(ch, do_get, "all.gcash corpse");

    // The commands above can end the looter's life or remove the corpse, so both are tested before
    // either is used again.
    if (life.ended() || !corpse->valid)
        return;
    // With automatic looting on, a corpse that still holds something is kept, so that what could
    // not be taken is not sacrificed with it.
    if (ch.act.has(PLR_AUTOSAC) && (!takes_all || corpse->contents.empty()))
        invoke_command(ch, do_sacrifice, "corpse");
}

// Scripts run at several points of this. One that takes the killer away leaves the victim to answer for itself.
void suffer_death(character& killer, character& victim)
{
    const dying_mark mark{victim};
    const life_watch life{victim};

    if (is_player(victim)) {
        victim.slain_by = display_name(killer);
        place_tombstone(victim);
        if (life.ended())
            return;
    }
    record_death(killer.in_room ? killer : victim, victim);

    if (has_trigger(victim, TRIGGER_DEATH)) {
        // The death program runs with its mobile standing, although is_dying stays true meanwhile.
        victim.position = POSITION_STANDING;
        percent_trigger(victim, killer.valid ? &killer : nullptr, {}, {}, TRIGGER_DEATH);
    }
    // Must come before finish_kill, which extracts a mobile victim.
    count_for_rankings(killer, victim);
    if (!life.ended())
        finish_kill(killer, victim);
}

void gather_golem_parts(character& killer)
{
    if (!killer.valid || is_npc(killer) || !killer.act.has(PLR_AUTOGOLEM))
        return;
    do_get(killer, "golem");
    if (killer.carrying.find_if([](const object& obj) { return obj.item_type == ITEM_GOLEM_BAG; }))
        do_put(killer, "golem bag");
}

void send_corpse_to_morgue(character& victim)
{
    // The altar stands for "no morgue".
    const int vnum = get_guild(victim.clan).morgue;
    // The corpse stays where it fell for a mobile, a character without a guild, or a guild without
    // a morgue.
    if (is_npc(victim) || !is_in_guild(victim) || vnum <= 0 || vnum == ROOM_VNUM_ALTAR)
        return;

    // Searches the victim's room, so this has to run after build_corpse and before the victim is
    // moved away.
    object* corpse = get_obj_in_list(victim, "corpse", victim.in_room->contents);
    room_index* morgue = get_room_index(vnum);
    if (!corpse || !morgue)
        return;

    obj_from_room(*corpse);
    obj_into_room(*corpse, *morgue);
    act(victim.alignment > 0 ? act_template{"The Creator protects this one..."}
                             : act_template{"The Lord of the Grave claims his own!"},
        victim, {}, {}, TO_ROOM);
}

// False when a script took the victim away meanwhile.
bool leave_remains(character& killer, character& victim)
{
    // Every step below may run scripts, so the watch is asked again before each one that still
    // needs the victim.
    const life_watch life{victim};
    if (golem_component_drop(victim, *victim.in_room))
        gather_golem_parts(killer);
    if (!life.ended())
        death_cry(victim);
    if (!life.ended() && !is_arena(victim))
        build_corpse(victim);
    if (life.ended())
        return false;

    affect_remove_sn(victim, sn_shadowslip);
    victim.affected_by2.clear(AFF2_SHADOW_SLIP);
    send_corpse_to_morgue(victim);
    if (life.ended())
        return false;

    for (const object& obj : victim.in_room->contents)
        if (obj.obj_index->vnum == OBJ_VNUM_LOCKER)
            text_to_char("locker found\n\r", victim);
    return true;
}

void return_to_life(character& victim)
{
    // The order matters: in_war is read before the withdrawals, so that the later branches go by
    // where the victim died.
    end_switch_involving(victim);

    // A war fighter keeps its equipment, and with it the armour that this gives.
    const bool in_war = is_arena(victim);
    withdraw_from_war(victim);
    withdraw_from_duel(victim);
    if (raid_stage >= RAID_STAGE_MAZE)
        withdraw_from_raid(victim);
    if (in_war) {
        end_life(victim);
        relocate_char(victim, get_room_index(ROOM_VNUM_TEMPLE));
        do_look(victim, "auto");
    } else {
        extract_char(victim, false);
    }

    strip_affects(victim);
    victim.affected_by2.clear(AFF2_FORTIFY);
    if (!in_war)
        victim.armor.fill(100);
    victim.position = POSITION_RESTING;
    // Someone brought down to -7 hit points returns with 1, while a pool still at 250 is left as
    // it is.
    for (int* points : {&victim.hp, &victim.mana, &victim.move})
        *points = std::max(*points, 1);
}

} // namespace

bool is_dying(const character& ch)
{
    // A character can be on the stack twice, once from suffer_death and once from finish_kill, so
    // any count above zero means dying.
    return std::ranges::count(dying_characters, &ch) > 0;
}

void die_of_wounds(character& killer, character& victim)
{
    // A duel ends before group_gain, whereas a war defeat below comes after it.
    if (falls_in_duel(victim))
        return duellist_defeated(victim);

    const life_watch life{victim};
    group_gain(killer, victim);
    if (life.ended())
        return;
    // A killer that is no longer valid is replaced by the victim, so the war code does not receive
    // a stale one.
    if (is_arena(victim))
        return war_fighter_defeated(killer.valid ? killer : victim, victim);

    suffer_death(killer, victim);
    if (!killer.valid || is_npc(killer))
        return;
    // Only a player's kill of a player from another guild clears the thief flag, and only if the
    // victim is still valid after its death.
    if (&victim != &killer && victim.valid && is_player(victim) && !is_same_guild(killer, victim))
        victim.act.clear(PLR_THIEF);
    loot_automatically(killer);
}

void kill_outright(character& killer, character& victim)
{
    // Stops a script that runs during a death from starting a second one for the same victim.
    // finish_kill has no such test, because suffer_death calls it with the victim already marked.
    if (is_dying(victim))
        return;
    if (falls_in_duel(victim))
        duellist_defeated(victim);
    else if (is_arena(victim))
        war_fighter_defeated(killer, victim);
    else
        finish_kill(killer, victim);
}

void finish_kill(character& killer, character& victim)
{
    if (!victim.in_room)
        return;

    // Needed for deaths that come from kill_outright, which sets no mark of its own.
    const dying_mark mark{victim};
    clear_fighting(victim, true);
    if (!leave_remains(killer, victim))
        return;

    if (is_npc(victim)) {
        // Counted before the extraction, while the mobile is certain to be there.
        ++victim.mob_index->killed;
        return extract_char(victim, true);
    }
    if (killer.valid && is_npc(killer))
        ++killer.mob_index->kills;
    return_to_life(victim);
}
