/*
 * Runs the town's guards, gangs and thieves. A behaviour first checks that the mobile is in a fit
 * state, then picks a target from the characters in its room, and then attacks or steals; true
 * tells the caller that the turn is spent. Most attacks go through warn_and_attack, which puts the
 * cry before the blow and checks in between that both sides can still fight. Targets are the first
 * match, the worst match or a fair draw, depending on the behaviour.
 */
#include "mechanics/specials/streets.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/talk/speech.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/combat_skills.hpp"
#include "mechanics/combat/fight_commands.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"

namespace {

// A guard steps into a fight against those whose alignment is below this.
constexpr int INNOCENT_ALIGNMENT = 300;
constexpr int AMBUSH_LEVEL_RANGE = 10;

using battle_cries = std::array<act_template, 7>;

constexpr battle_cries PATROL_CRIES{
    "$n yells 'All roit! All roit! break it up!'",
    "$n says 'Society's to blame, but what's a bloke to do?'",
    "$n mumbles 'bloody kids will be the death of us all.'",
    "$n shouts 'Stop that! Stop that!' and attacks.",
    "$n pulls out his billy and goes to work.",
    "$n sighs in resignation and proceeds to break up the fight.",
    "$n says 'Settle down, you hooligans!'",
};

// Both gangs share five of the cries; only the second and third are their own. The count has to
// stay at the size of battle_cries.
constexpr battle_cries gang_cries(act_template rage, act_template insult)
{
    return {
        "$n yells 'I've been looking for you, punk!'",
        rage,
        insult,
        "$n cracks his knuckles and says 'Do ya feel lucky?'",
        "$n says 'There's no cops to save you this time!'",
        "$n says 'Time to join your brother, spud.'",
        "$n says 'Let's rock.'",
    };
}

constexpr battle_cries TROLL_CRIES = gang_cries("With a scream of rage, $n attacks $N.",
                                                "$n says 'What's slimy Ogre trash like you doing around here?'");
constexpr battle_cries OGRE_CRIES =
    gang_cries("With a scream of rage, $n attacks $N.'", "$n says 'What's Troll filth like you doing around here?'");

constexpr attack_texts PURSE_SLASHED{
    .to_actor = "You slash apart $N's coin purse and gather his gold.",
    .to_victim = "$n rips apart your coin purse, spilling your gold!",
    .to_others = "$N's coin purse is ripped apart!",
};

constexpr attack_texts THIEF_CAUGHT{
    .to_victim = "You discover $n's hands in your wallet!",
    .to_others = "$N discovers $n's hands in $S wallet!",
};

// Everyone who is offered is equally likely to be the choice in the end.
struct fair_pick {
    character* choice = nullptr;
    int offers = 0;

    // The first offer draws from 0 to 0 and is always taken, the second replaces it one time in
    // two, the third one time in three. After three offers the first is left with 1/2 * 2/3 = 1/3,
    // the same as the others. Someone offered twice has two chances.
    void offer(character& candidate)
    {
        if (random_range(0, offers++) == 0)
            choice = &candidate;
    }
};

bool is_on_watch(const character& mob)
{
    return is_awake(mob) && mob.position != POSITION_FIGHTING;
}

bool is_spoiling_for_a_fight(const character& mob)
{
    return is_on_watch(mob) && mob.in_room && !mob.affected_by.has(AFF_CALM | AFF_CHARM);
}

// The warning can set off programs that are the end of either.
bool warn_and_attack(character& mob, character& victim, auto&& warn)
{
    // The watch must be set up before the warning, or it could not tell what the warning brought
    // about.
    const fight_watch fight{mob, victim};
    warn();
    if (!fight.ended())
        attack_round(mob, victim, ATTACK_TYPE_NONE);
    // The turn counts as spent even when the warning ended the matter and no blow fell.
    return true;
}

bool attack_criminal(character& mob, format_for<std::string_view, std::string_view> hue_and_cry)
{
    character* criminal = mob.in_room->characters.find_if([&](const character& other) {
        return is_player(other) && other.act.has(PLR_KILLER | PLR_THIEF) && sees_char(mob, other);
    });
    if (!criminal)
        return false;

    // Someone who carries both flags is cried as a killer.
    const std::string_view crime = criminal->act.has(PLR_KILLER) ? "KILLER" : "THIEF";
    // Cleared so that the flag cannot silence the yell; it is not set again afterwards.
    mob.comm.clear(COMM_NOSHOUT);
    return warn_and_attack(mob, *criminal,
                           [&] { invoke_command(mob, do_yell, format_text(hue_and_cry, criminal->name, crime)); });
}

// The bar starts at INNOCENT_ALIGNMENT and drops to each new worst. Among fighters of alignment
// 350, 100 and -200 the first is passed over, the second is taken and the third replaces it. A tie
// keeps the earlier one, whoever is fighting the guard is left out, and the result is null when
// nobody is below the bar.
character* most_evil_fighter(const character& guard)
{
    character* worst = nullptr;
    for (character& other : guard.in_room->characters)
        if (other.fighting && other.fighting != &guard &&
            other.alignment < (worst ? worst->alignment : INNOCENT_ALIGNMENT))
            worst = &other;
    return worst;
}

object* worn_whistle(const character& mob)
{
    for (const int location : {WEAR_LOC_NECK1, WEAR_LOC_NECK2})
        if (object* obj = get_obj_at_wear_loc(mob, location); obj && obj->obj_index->vnum == OBJ_VNUM_WHISTLE)
            return obj;
    return nullptr;
}

void blow_whistle(character& mob)
{
    object* whistle = worn_whistle(mob);
    if (!whistle)
        return;

    const room_index& room = *mob.in_room;
    act("You blow down hard on $p.", mob, whistle, {}, TO_ACTOR);
    act("$n blows on $p, ***WHEEEEEEEEEEEET***", mob, whistle, {}, TO_ROOM);
    // The mobile's own room is left out because it has had the act message already.
    for (const character& listener : char_list)
        if (listener.in_room && listener.in_room != &room && listener.in_room->area == room.area)
            text_to_char("You hear a shrill whistling sound.\n\r", listener);
}

bool attack_rival(character& mob, int rival_gang, const battle_cries& cries)
{
    if (!is_spoiling_for_a_fight(mob))
        return false;

    fair_pick rival;
    for (character& other : mob.in_room->characters) {
        if (is_player(other) || &other == &mob)
            continue;
        // A patrolman anywhere in the room calls the attack off, even when rivals have already
        // been offered.
        if (vnum_of(other) == MOB_VNUM_PATROLMAN)
            return false;
        // A rival may be at most one level higher: at level 10 the mobile takes on level 11 (9 <
        // 10) but not level 12 (10 < 10 fails).
        if (other.mob_index->group == rival_gang && int64_t{other.level} - 2 < mob.level && !is_safe(mob, other))
            rival.offer(other);
    }
    return rival.choice &&
           warn_and_attack(mob, *rival.choice, [&] { act(random_row(cries), mob, {}, rival.choice, TO_ALL); });
}

// Picks on players who are 1 to 9 levels above the mobile, so at level 20 on those of 21 to 29.
// The backstab may fail to start a fight; murder follows only if neither side has met its end and
// the mobile is still not fighting.
bool ambush(character& mob)
{
    character* victim = mob.in_room->characters.find_if([&](const character& other) {
        return is_player(other) && is_between(int64_t{other.level} - mob.level, 1, AMBUSH_LEVEL_RANGE - 1);
    });
    if (!victim)
        return false;

    const fight_watch fight{mob, *victim};
    invoke_command(mob, do_backstab, victim->name);
    if (!fight.ended() && mob.position != POSITION_FIGHTING)
        invoke_command(mob, do_murder, victim->name);
    return true;
}

// A negative amount moves nothing. The caller must not ask for more than the purse holds, since
// only the receiving side is guarded against overflow.
void move_coins(int& from, int& to, int64_t wanted)
{
    const int coins = saturate(std::max<int64_t>(wanted, 0));
    from -= coins;
    add_saturating(to, coins);
}

// What a thief of that level gets out of one purse.
int64_t pickings(int purse, int level, int limit_per_level_squared)
{
    // Half the level caps the percentage, so a thief of level 1 gets nothing. At level 10 it is at
    // most 5: a purse of 50000 would give 2500, but with a limit of 10 the cap is 100 * 10 = 1000.
    // The 64-bit type keeps the multiplication by the purse from overflowing.
    const int64_t percent = std::min(random_range(1, 20), level / 2);
    const int64_t level_squared = saturate(int64_t{level} * level);
    return std::min(purse * percent / 100, level_squared * limit_per_level_squared);
}

} // namespace

bool spec_executioner(character& mob)
{
    return is_on_watch(mob) && attack_criminal(mob, "%s is a %s!  PROTECT THE INNOCENT!  MORE BLOOOOD!!!");
}

bool spec_guard(character& mob)
{
    if (!is_on_watch(mob))
        return false;
    // Criminals come first; a brawl is looked at only when no wanted player is in sight.
    if (attack_criminal(mob, "%s is a %s!  PROTECT THE INNOCENT!!  BANZAI!!"))
        return true;

    character* villain = most_evil_fighter(mob);
    return villain && warn_and_attack(mob, *villain, [&] {
               act("$n screams 'PROTECT THE INNOCENT!!  BANZAI!!", mob, {}, {}, TO_ROOM);
           });
}

bool spec_patrolman(character& mob)
{
    if (!is_spoiling_for_a_fight(mob))
        return false;

    fair_pick bully;
    // Each fighter puts forward the higher in level of itself and its opponent, and on equal
    // levels the opponent. A pair that fights each other in this room can therefore offer the same
    // bully twice.
    for (character& other : mob.in_room->characters)
        if (&other != &mob && other.fighting)
            bully.offer(other.level > other.fighting->level ? other : *other.fighting);
    // A mobile with the same special is a colleague, so the draw ends there without an attack and
    // without a second pick.
    if (!bully.choice || (is_npc(*bully.choice) && bully.choice->spec_fun == mob.spec_fun))
        return false;

    return warn_and_attack(mob, *bully.choice, [&] {
        blow_whistle(mob);
        act(random_row(PATROL_CRIES), mob, {}, {}, TO_ALL);
    });
}

bool spec_ogre_member(character& mob)
{
    return attack_rival(mob, GROUP_VNUM_TROLLS, OGRE_CRIES);
}

bool spec_troll_member(character& mob)
{
    return attack_rival(mob, GROUP_VNUM_OGRES, TROLL_CRIES);
}

bool spec_nasty(character& mob)
{
    if (!is_awake(mob))
        return false;
    if (mob.position != POSITION_FIGHTING)
        return ambush(mob);
    character* victim = mob.fighting;
    if (!victim)
        return false;

    // Two random bits give four equal cases: a quarter slash the purse for a tenth of its gold, a
    // quarter flee, and half leave the turn to the ordinary fight.
    switch (random_bits(2)) {
    case 0:
        if (narrate(PURSE_SLASHED, mob, *victim))
            move_coins(victim->gold, mob.gold, victim->gold / 10);
        return true;
    case 1:
        invoke_command(mob, do_flee, "");
        return true;
    default:
        return false;
    }
}

bool spec_thief(character& mob)
{
    if (mob.position != POSITION_STANDING)
        return false;
    // The draw is made for each player separately and passes one time in 32, so a lone player is
    // seldom robbed, and a crowd gives the thief more chances.
    character* victim = mob.in_room->characters.find_if([&](const character& other) {
        return is_mortal_player(other) && random_bits(5) == 0 && sees_char(mob, other);
    });
    if (!victim)
        return false;

    // A victim who is awake notices one time in level + 1, so a thief of level 19 is caught once
    // in 20 tries. A sleeper never notices.
    if (is_awake(*victim) && random_range(0, mob.level) == 0) {
        narrate(THIEF_CAUGHT, mob, *victim);
    } else {
        move_coins(victim->gold, mob.gold, pickings(victim->gold, mob.level, 10));
        move_coins(victim->silver, mob.silver, pickings(victim->silver, mob.level, 25));
    }
    return true;
}
