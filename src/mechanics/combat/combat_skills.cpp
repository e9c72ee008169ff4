/*
 * Carries out the fighting commands, from bash and trip to rescue and whirlwind. Each command
 * first turns down whatever forbids the attempt, then rolls a chance built from skill and, for
 * some, from size, speed, level and attributes, and finally hands the blow to the damage code.
 * Blows and messages can remove a fighter, so watches are set before them and consulted before
 * later steps. Lag and lessons are given on failure as well as on success, with amounts that
 * differ by command.
 */
#include "mechanics/combat/combat_skills.hpp"

#include "core/core.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/objects/taking.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// Least daze left by a landed bash; `knock_down` keeps a longer one that is already running.
constexpr int BASH_DAZE = 3 * PULSE_VIOLENCE;
constexpr int TRIP_DAZE = 2 * PULSE_VIOLENCE;

// Used when a player's dodge skill beats the chance outright, with no roll made. It has no text
// for the others.
constexpr attack_texts BASH_DODGED{
    .to_actor = "$N dodges your bash, you fall flat on your face.",
    .to_victim = "$n tries to bash you, but you dodge it.",
};

constexpr attack_texts BASH_LANDED{
    .to_actor = "You slam into $N, and send $M flying!",
    .to_victim = "$n sends you sprawling with a powerful bash!",
    .to_others = "$n sends $N sprawling with a powerful bash.",
};

// Told after the blow of 0, which is dealt without a message of its own.
constexpr attack_texts BASH_MISSED{
    .to_actor = "You fall flat on your face!",
    .to_victim = "You evade $n's bash, causing $m to fall flat on $s face.",
    .to_others = "$n falls flat on $s face.",
};

constexpr attack_texts TRIP_LANDED{
    .to_actor = "You trip $N and $N goes down!",
    .to_victim = "$n trips you and you go down!",
    .to_others = "$n trips $N, sending $M to the ground.",
};

constexpr attack_texts DISARM_LANDED{
    .to_actor = "You disarm $N!",
    .to_victim = "$n DISARMS you and sends your weapon flying!",
    .to_others = "$n disarms $N!",
};

constexpr attack_texts DISARM_MISSED{
    .to_actor = "You fail to disarm $N.",
    .to_victim = "$n tries to disarm you, but fails.",
    .to_others = "$n tries to disarm $N, but fails.",
};

// Borrows the text for the others from DISARM_MISSED, so it must be defined after it. Onlookers
// cannot tell a stuck weapon from a plain failure.
constexpr attack_texts WEAPON_STUCK{
    .to_actor = "$S weapon won't budge!",
    .to_victim = "$n tries to disarm you, but your weapon won't budge!",
    .to_others = DISARM_MISSED.to_others,
};

constexpr attack_texts RESCUE{
    .to_actor = "You rescue $N!",
    .to_victim = "$n rescues you!",
    .to_others = "$n rescues $N!",
};

// The strike captures nothing, which lets it convert to the plain function pointer that the
// structure holds.
constexpr sweeping_attack WHIRLWIND{
    .start_to_actor = "You hold $p firmly, and start spinning round...",
    .start_to_room = "$n holds $p firmly, and starts spinning round...",
    .to_victim = "$n turns toward YOU!",
    .strike = [](character& ch, character& victim) { offhand_hit(ch, victim, sn_whirlwind); },
    .nobody_to_actor = "You feel dizzy, and a tiny bit embarassed.",
    .nobody_to_room = "$n looks dizzy, and a tiny bit embarassed.",
};

// The percentage, or 0 for a mobile that does not fight this way.
int fighting_skill(const character& ch, int sn, off_flag habit)
{
    // Players are not asked for the habit, so for them the answer is simply what `get_skill`
    // gives.
    return is_npc(ch) && !ch.off_flags.has(habit) ? 0 : get_skill(ch, sn);
}

bool is_fast(const character& ch)
{
    return ch.off_flags.has(OFF_FAST) || ch.affected_by.has(AFF_HASTE);
}

// A fast attacker gains 10, whatever the penalty for a fast victim. With both fast and a penalty
// of 30, the edge is 10 - 30 = -20.
int speed_edge(const character& ch, const character& victim, int fast_victim_penalty)
{
    return (is_fast(ch) ? 10 : 0) - (is_fast(victim) ? fast_victim_penalty : 0);
}

// Widened before subtracting, like the size edge, so that extreme values cannot overflow.
int64_t level_edge(const character& ch, const character& victim)
{
    return int64_t{ch.level} - victim.level;
}

int64_t size_edge(const character& ch, const character& victim)
{
    return int64_t{ch.size} - victim.size;
}

int dexterity(const character& ch)
{
    return effective_stat(ch, STAT_DEX);
}

// Being smaller costs 15 a step while being larger gains 10. For percent 75, loads of 500 and 400,
// one size smaller, strength 18 against dexterity 15, armor 0, equal speed and 5 levels more: 75 +
// 2 - 2 - 15 + 18 - 20 - 0 + 0 + 5 = 63. The result is not clamped and may be negative or above
// 100.
int64_t bash_chance(const character& ch, const character& victim, int percent)
{
    const int64_t size = size_edge(ch, victim);
    // The dexterity bonus enters the armor only while the victim is awake.
    const int64_t armor = int64_t{victim.armor[ARMOR_BASH]} + (is_awake(victim) ? dex_bonus[dexterity(victim)] : 0);
    return percent + ch.carry_weight / 250 - victim.carry_weight / 200 + size * (size < 0 ? 15 : 10) +
           effective_stat(ch, STAT_STR) - dexterity(victim) * 4 / 3 - armor / 25 + speed_edge(ch, victim, 30) +
           level_edge(ch, victim);
}

// 0 only where there is no dirt: no terrain can bring any other chance down to it.
int64_t dirt_chance(const character& ch, const character& victim, int percent)
{
    int64_t chance =
        percent + dexterity(ch) - 2 * dexterity(victim) + speed_edge(ch, victim, 25) + 2 * level_edge(ch, victim);
    // The terrain changes below are all multiples of 5, so moving a multiple of 5 up by one keeps
    // the sum off 0. A chance of 20 indoors becomes 21 - 20 = 1, not the 0 that `do_dirt` reads as
    // a lack of dirt.
    if (chance % 5 == 0)
        ++chance;

    switch (ch.in_room->sector_type) {
    case SECTOR_INSIDE:
        return chance - 20;
    case SECTOR_CITY:
    case SECTOR_MOUNTAIN:
        return chance - 10;
    case SECTOR_FIELD:
        return chance + 5;
    case SECTOR_DESERT:
        return chance + 10;
    // Water and air have no dirt, and this 0 makes `do_dirt` refuse before any roll or lag.
    case SECTOR_SWIM:
    case SECTOR_NOSWIM:
    case SECTOR_AIR:
        return 0;
    default:
        return chance;
    }
}

// Size counts only against a smaller attacker; a larger one gains nothing. For percent 75, two
// sizes smaller, dexterity 18 against 16 and 3 levels more: 75 - 20 + 18 - 24 + 6 = 55, with equal
// speed.
int64_t trip_chance(const character& ch, const character& victim, int percent)
{
    return percent + 10 * std::min<int64_t>(size_edge(ch, victim), 0) + dexterity(ch) - dexterity(victim) * 3 / 2 +
           speed_edge(ch, victim, 20) + 2 * level_edge(ch, victim);
}

// `technique` is the disarm skill, scaled by the skill with the weapon or the bare hands.
int64_t disarm_chance(const character& ch, const character& victim, int technique)
{
    // High mobiles keep a chance of 1, whatever the skill and attributes say.
    if (is_npc(victim) && victim.level >= LEVEL_HERO)
        return 1;
    // Both sides are measured with the kind of weapon the victim holds. For technique 80, weapon
    // skills 100 and 80, dexterity 18, strength 16 and 2 levels more: 80 + (50 - 80) / 2 + 18 - 32
    // + 4 = 55.
    const int sn = weapon_sn(victim);
    return technique + (weapon_skill_percent(ch, sn) / 2 - weapon_skill_percent(victim, sn)) / 2 + dexterity(ch) -
           2 * effective_stat(victim, STAT_STR) + 2 * level_edge(ch, victim);
}

// Takes the watch set up before the attack, because neither reference may be handed on once the
// fight has ended.
void check_killer_unless_over(const fight_watch& fight, character& ch, character& victim)
{
    if (!fight.ended())
        check_killer(ch, victim);
}

// False when the telling was the end of either.
bool knock_down(const attack_texts& texts, character& ch, character& victim, int sn, int daze)
{
    const bool both_live = narrate(texts, ch, victim);
    // Lesson and lag are given even when the telling ended the fight; only the changes to the
    // victim depend on both being there.
    improve_skill(ch, sn, true, 1);
    impose_skill_wait(ch, sn);
    if (both_live) {
        // A shorter daze must not replace a longer one.
        victim.daze = std::max(victim.daze, daze);
        victim.position = POSITION_RESTING;
    }
    return both_live;
}

// Two watches are needed: the text requires both fighters, but the attacker's fall requires only
// the attacker. The victim may be gone while the attacker still lands on the ground.
void miss_bash(character& ch, character& victim)
{
    const fight_watch fight{ch, victim};
    const life_watch life{ch};
    damage(ch, victim, 0, sn_bash, DAM_BASH, false);
    if (!fight.ended())
        narrate(BASH_MISSED, ch, victim);
    improve_skill(ch, sn_bash, false, 1);
    if (!life.ended())
        ch.position = POSITION_RESTING;
    // Half as much lag again as for a landed bash: 24 beats become 36.
    impose_wait(ch, skill_table[sn_bash].beats * 3 / 2);
}

// Everything here can end the fight, so the watch is asked between the steps. The small wound of 2
// to 5 comes before the affect, which is then added only to a victim that survived it.
void blind_with_dirt(character& ch, character& victim)
{
    const fight_watch fight{ch, victim};
    act("$n is blinded by the dirt in $s eyes!", victim, {}, {}, TO_ROOM);
    if (!fight.ended() && narrate({.to_victim = "$n kicks dirt in your eyes!"}, ch, victim))
        damage(ch, victim, random_range(2, 5), sn_dirt_kicking, DAM_NONE, false);
    if (fight.ended())
        return;

    text_to_char("You can't see a thing!\n\r", victim);
    affect_add(
        victim,
        {.sn = sn_dirt_kicking, .level = ch.level, .location = APPLY_HITROLL, .modifier = -4, .bitvector = AFF_BLIND});
}

// At level 40 the fury is 40 / 5 = 8: hit and damage rolls rise by 8 and the armor class by 80,
// for about 5 ticks of duration before fuzzing. Below level 10 the fury is 1.
void start_raging(character& ch)
{
    affect rage{.sn = sn_berserk, .level = ch.level, .duration = fuzz_number(ch.level / 8), .bitvector = AFF_BERSERK};
    const int fury = std::max(1, ch.level / 5);
    affect_add_hit_and_damage(ch, rage, fury);
    // The same affect is reused for the armor class, keeping its duration, so the parts of the
    // rage share one fuzzed value.
    rage.location = APPLY_AC;
    rage.modifier = saturate(int64_t{10} * fury);
    affect_add(ch, rage);
    announce(ch, "Your pulse races as you are consumed by rage!\n\r", "$n gets a wild look in $s eyes.");
}

// The old pairing is cleared before the new one is made, so that the foe can be turned on the
// rescuer. A rescuer that is already in a fight keeps its own opponent.
void take_over_fight(character& rescuer, character& rescued, character& foe)
{
    clear_fighting(foe, false);
    clear_fighting(rescued, false);
    check_killer(rescuer, foe);
    if (!rescuer.fighting)
        set_fighting(rescuer, foe);
    set_fighting(foe, rescuer);
}

} // namespace

void do_berserk(character& ch, std::string_view)
{
    const int percent = fighting_skill(ch, sn_berserk, OFF_BERSERK);
    if (percent == 0)
        return text_to_char("You turn red in the face, but nothing happens.\n\r", ch);
    if (ch.affected_by.has(AFF_BERSERK) || has_affect_sn(ch, sn_berserk) || has_affect_sn(ch, sn_frenzy))
        return text_to_char("You get a little madder.\n\r", ch);
    if (ch.affected_by.has(AFF_CALM))
        return text_to_char("You're feeling to mellow to berserk.\n\r", ch);
    // This test is what `attempt_rally` relies on: it takes up to RALLY_MANA without looking at
    // what is left.
    if (ch.mana < RALLY_MANA)
        return text_to_char("You can't get up enough energy.\n\r", ch);

    const bool enraged = attempt_rally(ch, percent);
    // Failure costs three rounds of lag instead of one, and the movement points are halved either
    // way.
    impose_wait(ch, enraged ? PULSE_VIOLENCE : 3 * PULSE_VIOLENCE);
    ch.move /= 2;
    if (enraged)
        start_raging(ch);
    else
        text_to_char("Your pulse speeds up, but nothing happens.\n\r", ch);
    improve_skill(ch, sn_berserk, enraged, 2);
}

void do_bash(character& ch, std::string_view argument)
{
    const int percent = fighting_skill(ch, sn_bash, OFF_BASH);
    if (percent == 0)
        return text_to_char("Bashing? What's that?\n\r", ch);
    character* victim = victim_or_opponent(ch, argument);
    if (!victim)
        return;
    // Comes before the test for bashing oneself, so an attacker who is down reads this message
    // instead.
    if (victim->position < POSITION_FIGHTING)
        return act("You'll have to let $M get back up first.", ch, {}, victim, TO_ACTOR);
    if (victim == &ch)
        return text_to_char("You try to bash your brains out, but fail.\n\r", ch);
    if (is_safe(ch, *victim) || refuse_kill_stealing(ch, *victim))
        return;
    if (is_charmed_by(ch, *victim))
        return act("But $N is your friend!", ch, {}, victim, TO_ACTOR);

    const int64_t chance = bash_chance(ch, *victim, percent);
    // A comparison without a roll: dodge 75 against a chance of 63 avoids the bash every time.
    // This way out costs the lag, but deals no blow and gives no lesson.
    if (is_player(*victim) && get_skill(*victim, sn_dodge) > chance) {
        narrate(BASH_DODGED, ch, *victim);
        return impose_skill_wait(ch, sn_bash);
    }

    const fight_watch fight{ch, *victim};
    // For size 2 and chance 60 the heaviest blow is 2 + 4 + 3 = 9. It is reached only when a roll
    // came in below the chance.
    const int heaviest = saturate(2 + int64_t{2} * ch.size + chance / 20);
    if (random_percent() >= chance)
        miss_bash(ch, *victim);
    else if (knock_down(BASH_LANDED, ch, *victim, sn_bash, BASH_DAZE))
        damage(ch, *victim, random_range(2, heaviest), sn_bash, DAM_BASH, false);
    check_killer_unless_over(fight, ch, *victim);
}

void do_dirt(character& ch, std::string_view argument)
{
    const int percent = fighting_skill(ch, sn_dirt_kicking, OFF_KICK_DIRT);
    if (percent == 0)
        return text_to_char("You get your feet dirty.\n\r", ch);
    // `refuse_blinding` also covers kicking dirt at oneself, so no separate test follows.
    character* victim = victim_or_opponent(ch, argument, "But you aren't in combat!\n\r");
    if (!victim || refuse_blinding(ch, *victim) || is_safe(ch, *victim) || refuse_kill_stealing(ch, *victim))
        return;
    if (is_charmed_by(ch, *victim))
        return act("But $N is such a good friend!", ch, {}, victim, TO_ACTOR);
    const int64_t chance = dirt_chance(ch, *victim, percent);
    if (chance == 0)
        return text_to_char("There isn't any dirt to kick.\n\r", ch);

    // Set before either branch, since both can finish the fight and the killer check at the end
    // depends on it.
    const fight_watch fight{ch, *victim};
    const bool landed = random_percent() < chance;
    if (landed)
        blind_with_dirt(ch, *victim);
    else
        damage(ch, *victim, 0, sn_dirt_kicking, DAM_NONE, true);
    // The attacker pays lag and gets its lesson for both outcomes, after the blow.
    improve_skill(ch, sn_dirt_kicking, landed, 2);
    impose_skill_wait(ch, sn_dirt_kicking);
    check_killer_unless_over(fight, ch, *victim);
}

void do_trip(character& ch, std::string_view argument)
{
    const int percent = fighting_skill(ch, sn_trip, OFF_TRIP);
    if (percent == 0)
        return text_to_char("Tripping?  What's that?\n\r", ch);
    character* victim = victim_or_opponent(ch, argument);
    if (!victim || is_safe(ch, *victim) || refuse_kill_stealing(ch, *victim))
        return;
    if (victim->affected_by.has(AFF_FLYING))
        return act("$S feet aren't on the ground.", ch, {}, victim, TO_ACTOR);
    if (victim->position < POSITION_FIGHTING)
        return act("$N is already down.", ch, {}, victim, TO_ACTOR);
    // Tripping oneself costs double lag and makes no roll.
    if (victim == &ch) {
        impose_wait(ch, 2 * skill_table[sn_trip].beats);
        return announce(ch, "You fall flat on your face!\n\r", "$n trips over $s own feet!");
    }
    if (is_charmed_by(ch, *victim))
        return act("$N is your beloved master.", ch, {}, victim, TO_ACTOR);

    const fight_watch fight{ch, *victim};
    // A miss gives only two thirds of the usual lag: 24 beats become 16.
    if (random_percent() >= trip_chance(ch, *victim, percent)) {
        damage(ch, *victim, 0, sn_trip, DAM_BASH, true);
        impose_wait(ch, skill_table[sn_trip].beats * 2 / 3);
        improve_skill(ch, sn_trip, false, 1);
    } else if (knock_down(TRIP_LANDED, ch, *victim, sn_trip, TRIP_DAZE)) {
        // The victim's own size sets the force of the fall: size 3 gives 2 to 8 points.
        damage(ch, *victim, random_range(2, saturate(2 + int64_t{2} * victim->size)), sn_trip, DAM_BASH, true);
    }
    check_killer_unless_over(fight, ch, *victim);
}

void do_kick(character& ch, std::string_view)
{
    if (!has_level_for(ch, sn_kick))
        return text_to_char("You better leave the martial arts to fighters.\n\r", ch);
    // A mobile without the habit gives up silently, before the opponent is looked at.
    if (is_npc(ch) && !ch.off_flags.has(OFF_KICK))
        return;
    if (!ch.fighting)
        return text_to_char("You aren't fighting anyone.\n\r", ch);

    // Bound once, so the later steps keep to the same victim even if `ch.fighting` changes during
    // the blow.
    character& victim = *ch.fighting;
    const fight_watch fight{ch, victim};
    const bool landed = random_percent() < get_skill(ch, sn_kick);
    impose_skill_wait(ch, sn_kick);
    // A failed kick goes through as a blow of 0, which is still shown.
    damage(ch, victim, landed ? random_range(1, ch.level) : 0, sn_kick, DAM_BASH, true);
    improve_skill(ch, sn_kick, landed, 1);
    check_killer_unless_over(fight, ch, victim);
}

void do_backstab(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Backstab whom?\n\r", ch);
    // Backstabbing can only open a fight, as anyone already in one is turned away.
    if (ch.fighting)
        return text_to_char("You're facing the wrong end.\n\r", ch);
    character* victim = named_victim(ch, name);
    if (!victim)
        return;
    if (victim == &ch)
        return text_to_char("How can you sneak up on yourself?\n\r", ch);
    if (is_safe(ch, *victim) || !can_use_skill(ch, "backstab") || refuse_kill_stealing(ch, *victim))
        return;
    if (!get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED))
        return text_to_char("You need to wield a weapon to backstab.\n\r", ch);
    // With a maximum of 90 the refusal starts below 30 hit points; exactly 30 still allows the
    // attempt.
    if (victim->hp < victim->max_hp / 3)
        return act("$N is hurt and suspicious ... you can't sneak up.", ch, {}, victim, TO_ACTOR);

    // The killer check, lag, lesson and miss are handled in the attempt, so only the landed blow
    // is left to do here.
    if (attempt_skill_attack(ch, *victim, sn_backstab))
        offhand_hit(ch, *victim, sn_backstab);
}

// Does nothing for a victim without a weapon. A stuck weapon is reported and stays in hand; any
// other leaves the hand before the telling, so programs that hear of it find it already moved.
void disarm_victim(character& ch, character& victim)
{
    object* weapon = get_obj_at_wear_loc(victim, WEAR_LOC_WIELDED);
    if (!weapon)
        return;
    if (weapon->extra_flags.has(EXTRA_NOREMOVE)) {
        narrate(WEAPON_STUCK, ch, victim);
        return;
    }

    obj_from_char(*weapon);
    // Under these flags the weapon goes into the victim's inventory instead of onto the floor,
    // where others could take it.
    if (weapon->extra_flags.has(EXTRA_NODROP | EXTRA_INVENTORY) ||
        ch.in_room->room_flags.has(ROOM_ARENA | ROOM_HON_CIRC))
        obj_into_char(*weapon, victim);
    else
        obj_into_room(*weapon, *victim.in_room);

    // A mobile picks its weapon up at once if it has no lag. The room is compared because the
    // weapon may have stayed in the inventory or been moved during the telling.
    if (narrate(DISARM_LANDED, ch, victim) && is_npc(victim) && victim.wait == 0 && weapon->in_room == victim.in_room &&
        sees_obj(victim, *weapon))
        pick_up_object(victim, *weapon, nullptr);
}

void do_disarm(character& ch, std::string_view)
{
    const int percent = get_skill(ch, sn_disarm);
    if (percent == 0)
        return text_to_char("You don't know how to disarm opponents.\n\r", ch);
    const bool armed = get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED) != nullptr;
    // Matters only to the unarmed. A mobile without the habit can therefore still disarm with a
    // weapon in hand.
    const int bare_hands = fighting_skill(ch, sn_hand_to_hand, OFF_DISARM);
    if (!armed && bare_hands == 0)
        return text_to_char("You must wield a weapon to disarm.\n\r", ch);
    if (!ch.fighting)
        return text_to_char("You aren't fighting anyone.\n\r", ch);
    character& victim = *ch.fighting;
    if (!get_obj_at_wear_loc(victim, WEAR_LOC_WIELDED))
        return text_to_char("Your opponent is not wielding a weapon.\n\r", ch);
    if (victim.affected_by2.has(AFF2_VISE_GRIP))
        return format_to_char(ch, "%s's grip on their weapon is just to strong for you to break\n\r", victim.name);

    // Bare hands are scaled more harshly: with disarm 80 and the other skill at 90, a weapon gives
    // 72 and bare hands 80 * 90 / 150 = 48.
    const int technique = armed ? percent * weapon_skill_percent(ch, weapon_sn(ch)) / 100 : percent * bare_hands / 150;
    const fight_watch fight{ch, victim};
    const bool landed = random_percent() < disarm_chance(ch, victim, technique);
    impose_skill_wait(ch, sn_disarm);
    if (landed)
        disarm_victim(ch, victim);
    else
        narrate(DISARM_MISSED, ch, victim);
    improve_skill(ch, sn_disarm, landed, 1);
    check_killer_unless_over(fight, ch, victim);
}

void do_rescue(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Rescue whom?\n\r", ch);
    character* victim = named_victim(ch, name);
    if (!victim)
        return;
    if (victim == &ch)
        return text_to_char("What about fleeing instead?\n\r", ch);
    if (is_player(ch) && is_npc(*victim))
        return text_to_char("Doesn't need your help!\n\r", ch);
    // Asked before the foe is looked up, so the rescuer cannot end up saving someone from itself.
    if (ch.fighting == victim || victim->fighting == &ch)
        return text_to_char("Too late.\n\r", ch);
    if (!victim->fighting)
        return text_to_char("That person is not fighting right now.\n\r", ch);
    character& foe = *victim->fighting;
    // Only a fight against a mobile can be stolen this way; group members and arena fights are
    // exempt.
    if (is_npc(foe) && !in_same_group(&ch, victim) && !is_arena(*victim))
        return text_to_char("Kill stealing is not permitted.\n\r", ch);

    impose_skill_wait(ch, sn_rescue);
    // Unlike the attacks above, a roll equal to the skill succeeds here.
    if (random_percent() > get_skill(ch, sn_rescue)) {
        text_to_char("You fail the rescue.\n\r", ch);
        return improve_skill(ch, sn_rescue, false, 1);
    }

    // `narrate` watches only the rescuer and the rescued, so the foe needs a watch of its own
    // before the fight is rearranged.
    const life_watch foe_life{foe};
    const bool both_live = narrate(RESCUE, ch, *victim);
    improve_skill(ch, sn_rescue, true, 1);
    if (both_live && !foe_life.ended())
        take_over_fight(ch, *victim, foe);
}

void do_whirlwind(character& ch, std::string_view)
{
    if (!has_level_for(ch, sn_whirlwind))
        return text_to_char("You don't know how to do that...\n\r", ch);
    if (!get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED))
        return text_to_char("You need to wield a weapon first...\n\r", ch);
    if (!can_use_skill(ch, "whirlwind"))
        return;

    // Lag is charged once, before the sweep, however many victims there are and even if there are
    // none.
    impose_skill_wait(ch, sn_whirlwind);
    sweep_room(WHIRLWIND, ch);
}
