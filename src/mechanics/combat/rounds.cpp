/*
 * Turns a violence pass into blows. fight_update walks char_list and hands each awake fighter who
 * shares a room with its opponent to attack_round, which branches to mobile_round_extras or
 * player_round; both build the round out of one_hit and offhand_hit. strike_back enters at
 * attack_round as well, outside the pass. A blow can kill either side, so the functions here make
 * a fight_watch before the first blow and ask it again before they go on to another.
 */
#include "mechanics/combat/rounds.hpp"

#include "core/core.hpp"
#include "mechanics/combat/assisting.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/death.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/hits.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/magic/weapon_spells.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

struct extra_attack {
    int sn;
    int numerator; // of the share of the skill that is the chance
    int denominator;
    bool works_when_slow; // at half the chance
    int multiplier;       // for improve_skill
};

// Rows are rolled from top to bottom, and a failed roll does not stop the later ones. With a skill
// of 80 the chances are 76, 60, 40 and 26; under AFF_SLOW they are 38, 0, 0 and 0.
constexpr extra_attack EXTRA_ATTACKS[] = {
    {sn_second_attack, 95, 100, true, 5},
    {sn_third_attack, 3, 4, false, 5},
    {sn_fourth_attack, 1, 2, false, 6},
    {sn_fifth_attack, 1, 3, false, 6},
};

constexpr int MOBILE_EXTRA_CHANCE = 85;
constexpr int VORPAL_LEVEL = 75;
constexpr int VORPAL_PROOF_HP = 1000000;

void both_hands_hit(character& ch, character& victim, int damage_type)
{
    // Made before the first blow, so that what the blow does to either side is known before the
    // second weapon strikes.
    const fight_watch fight{ch, victim};
    one_hit(ch, victim, damage_type, false);
    if (!fight.ended())
        one_hit(ch, victim, damage_type, true);
}

bool rolls_mobile_extra(const character& mob, bool able)
{
    // A mobile that is not able still takes its roll, but against 0. An able one has 85, or 42
    // when slowed.
    const int chance = able ? MOBILE_EXTRA_CHANCE : 0;
    return random_percent() < (mob.affected_by.has(AFF_SLOW) ? chance / 2 : chance);
}

void mobile_round_extras(character& mob, character& victim, int damage_type)
{
    const fight_watch fight{mob, victim};
    // A second weapon gives a mobile a whole two-handed exchange on top of the extras below, and
    // each extra may bring the second weapon in again through offhand_hit.
    if (get_obj_at_wear_loc(mob, WEAR_LOC_SECONDARY)) {
        both_hands_hit(mob, victim, damage_type);
        if (!fight.engaged())
            return;
    }

    const bool skilled = mob.act.has(ACT_WARRIOR) || mob.hitroll >= 100;
    const bool masterful = mob.hitroll >= 200;
    // The rolls are independent. A hitroll of 100 opens the first two, as ACT_WARRIOR does; the
    // third, and the one after the loop, need 200.
    for (const bool able : {skilled, skilled, masterful}) {
        if (!rolls_mobile_extra(mob, able))
            continue;
        offhand_hit(mob, victim, damage_type);
        if (!fight.engaged())
            return;
    }

    // The fourth extra takes the place of the plain hit.
    if (rolls_mobile_extra(mob, masterful))
        offhand_hit(mob, victim, damage_type);
    else
        one_hit(mob, victim, damage_type, false);
}

// The steps of a player's round. Each begins with the attacker engaged.

void extra_attacks(character& ch, character& victim, int damage_type)
{
    const fight_watch fight{ch, victim};
    for (const extra_attack& extra : EXTRA_ATTACKS) {
        // Multiply before dividing: in whole numbers 3 / 4 alone would be 0.
        int chance = get_skill(ch, extra.sn) * extra.numerator / extra.denominator;
        if (ch.affected_by.has(AFF_SLOW))
            chance = extra.works_when_slow ? chance / 2 : 0;
        if (random_percent() >= chance)
            continue;

        offhand_hit(ch, victim, damage_type);
        improve_skill(ch, extra.sn, true, extra.multiplier);
        if (!fight.engaged())
            return;
    }
}

void divine_right_attack(character& ch, character& victim, int)
{
    if (!ch.affected_by2.has(AFF2_DIVINE_RIGHT))
        return;
    // Level 60 gives a chance of 40. The product is taken in 64 bits, so a huge level cannot
    // overflow it.
    if (random_percent() < int64_t{ch.level} * 2 / 3)
        one_hit(ch, victim, sn_divine_right, false);
    improve_skill(ch, sn_divine_right, true, 6);
}

void burst_of_speed_attacks(character& ch, character& victim, int damage_type)
{
    if (!has_affect_sn(ch, sn_burst_of_speed))
        return;

    const fight_watch fight{ch, victim};
    const int64_t level = ch.level;
    // Three separate rolls, each harder than the last: 40, 30 and 15 at level 60.
    for (const int64_t chance : {level * 2 / 3, level / 2, level / 4}) {
        if (random_percent() >= chance)
            continue;

        act("{W$n's speed is too much for you, as $e{W slips in another attack{x", ch, {}, victim, TO_VICT);
        act("{W$n's speed is too much for $N, as $e{W slips in another attack{x", ch, {}, victim, TO_ROOM_NOT_VICT);
        act("{WYour speed is too much for $N, and you are ableto slip in another attack{x", ch, {}, victim, TO_ACTOR);
        if (fight.ended())
            return;
        offhand_hit(ch, victim, damage_type);
        improve_skill(ch, sn_burst_of_speed, true, 6);
        if (fight.ended())
            return;
    }
}

void fire_shield_burn(character& ch, character& victim, int)
{
    if (!ch.affected_by2.has(AFF2_FIRESHIELD))
        return;

    const fight_watch fight{ch, victim};
    // Level 50 burns for 50 to 150. The tripled level is worked out in 64 bits and brought back
    // into int range by saturate.
    const int amount = random_range(ch.level, saturate(int64_t{ch.level} * 3));
    act("{WYou are burned by $n's fireshield{x", ch, {}, victim, TO_VICT);
    act("{W$N is burned by $n's fireshield{x", ch, {}, victim, TO_ROOM_NOT_VICT);
    act("{WYour fireshield burns $N{x", ch, {}, victim, TO_ACTOR);
    if (!fight.ended())
        damage(ch, victim, amount, sn_fireshield, DAM_FIRE, true);
}

// A gift of level alone: it needs no weapon.
void vorpal_stroke(character& ch, character& victim, int)
{
    // Below level 75 the quotient is 0 and no roll passes. From 75 to 149 only a roll of 0 does,
    // and at 150 a roll of 0 or 1. A victim with a max_hp of 1000000 or more is exempt.
    if (random_range(0, 700) >= ch.level / VORPAL_LEVEL || victim.max_hp >= VORPAL_PROOF_HP)
        return;

    const fight_watch fight{ch, victim};
    act("{R$n's {Wvorpal {Rdecapitates $N{x", ch, {}, victim, TO_ROOM_NOT_VICT);
    act("{RYour {Wvorpal {Rdecapitates $N{x", ch, {}, victim, TO_ACTOR);
    act("{R$n's {Wvorpal {Rdecapitates you{x", ch, {}, victim, TO_VICT);
    if (!fight.ended())
        kill_outright(ch, victim);
}

void try_weapon_spell(character& ch, int location, int sn, int divisor)
{
    // Looked up here and not by the caller, so the second try sees the gear as the first spell
    // left it. A weapon_spell of -1 or 0 both count as none.
    object* weapon = get_obj_at_wear_loc(ch, location);
    if (!weapon || weapon->obj_index->weapon_spell == -1 || weapon->obj_index->weapon_spell == 0)
        return;
    // At level 60 with a weapon skill of 80 the sum is 160: the main hand (divisor 5) must roll
    // under 32, the second (divisor 7) under 22.
    if ((int64_t{ch.level} + weapon_skill_percent(ch, sn) + 20) / divisor > random_range(0, 100))
        weapon_spell(ch, *weapon);
}

void weapon_spells(character& ch, character& victim, int)
{
    const fight_watch fight{ch, victim};
    try_weapon_spell(ch, WEAR_LOC_WIELDED, weapon_sn(ch), 5);
    if (!fight.ended())
        try_weapon_spell(ch, WEAR_LOC_SECONDARY, second_weapon_sn(ch), 7);
}

void player_round(character& ch, character& victim, int damage_type)
{
    const fight_watch fight{ch, victim};
    offhand_hit(ch, victim, damage_type);
    if (fight.engaged() && ch.affected_by.has(AFF_HASTE))
        offhand_hit(ch, victim, damage_type);
    // A backstab gets the opening blow and the one for haste, but none of the steps below.
    if (damage_type == sn_backstab)
        return;

    // The steps share one signature so that they fit in this list; those that need no damage type
    // leave the last parameter unnamed. Weapon spells come last and are lost if an earlier step
    // ends the engagement.
    for (const auto step :
         {extra_attacks, divine_right_attack, burst_of_speed_attacks, fire_shield_burn, vorpal_stroke, weapon_spells}) {
        if (!fight.engaged())
            return;
        step(ch, victim, damage_type);
    }
}

// Only one room in the whole world has its turn in a pass.
void run_fight_triggers(character& ch, character& victim, bool& room_has_fired)
{
    const fight_watch fight{ch, victim};
    if (has_trigger(ch, TRIGGER_FIGHT))
        percent_trigger(ch, &victim, {}, {}, TRIGGER_FIGHT);
    if (!fight.ended() && has_trigger(ch, TRIGGER_HPCNT))
        hpcnt_trigger(ch, victim);

    // Worn things only; what is merely carried stays quiet. The watch is asked for each object,
    // because the program of one may end the fight for the rest.
    for (object& obj : ch.carrying)
        if (!fight.ended() && is_worn(obj) && has_trigger(obj, TRIGGER_FIGHT))
            percent_trigger(obj, &victim, {}, {}, TRIGGER_FIGHT);

    if (!fight.ended() && !room_has_fired && has_trigger(*ch.in_room, TRIGGER_FIGHT)) {
        // The flag belongs to fight_update and lasts for its whole pass, so it is set for all
        // fighters still to come.
        room_has_fired = true;
        percent_trigger(*ch.in_room, &victim, {}, {}, TRIGGER_FIGHT);
    }
}

} // namespace

void fight_update()
{
    bool room_has_fired = false;
    // ch.valid is read after the round, so this relies on a character that dies in it staying
    // readable until the step is over.
    for (character& ch : char_list) {
        if (!ch.fighting || !ch.in_room)
            continue;

        if (is_awake(ch) && ch.in_room == ch.fighting->in_room)
            attack_round(ch, *ch.fighting, ATTACK_TYPE_NONE);
        else
            clear_fighting(ch, false);
        if (!ch.valid || !ch.fighting)
            continue;

        // Read from ch.fighting after the round and not before it, as the round may have changed
        // the opponent.
        character& victim = *ch.fighting;
        const fight_watch fight{ch, victim};
        assist_check(ch, victim);
        if (!fight.ended())
            run_fight_triggers(ch, victim, room_has_fired);
    }
}

void attack_round(character& ch, character& victim, int damage_type)
{
    if (!ch.valid || !victim.valid)
        return;

    // The game loop counts these down only for characters with a connection.
    if (!ch.desc) {
        // Raising the value to PULSE_VIOLENCE first makes a shorter wait end at 0 and not below.
        // This stands before the position test, so the delays also run down for those who cannot
        // strike.
        ch.wait = std::max(ch.wait, PULSE_VIOLENCE) - PULSE_VIOLENCE;
        ch.daze = std::max(ch.daze, PULSE_VIOLENCE) - PULSE_VIOLENCE;
    }
    // fight_update has already passed over sleepers, but strike_back comes here without that test.
    if (ch.position < POSITION_RESTING)
        return;

    if (is_npc(ch))
        mobile_round_extras(ch, victim, damage_type);
    else
        player_round(ch, victim, damage_type);
}

void offhand_hit(character& ch, character& victim, int damage_type)
{
    // At level 60 the roll must be under 30. Without a second weapon there is no roll at all.
    if (get_obj_at_wear_loc(ch, WEAR_LOC_SECONDARY) && random_percent() < ch.level / 2)
        both_hands_hit(ch, victim, damage_type);
    else
        one_hit(ch, victim, damage_type, false);
}

void strike_back(character& victim, character& attacker)
{
    if (&victim == &attacker || victim.fighting || !victim.in_room || victim.in_room != attacker.in_room)
        return;
    // Comes before the round, while victim.fighting is still null, so that the test in
    // check_killer for a fight already under way does not cut it short.
    check_killer(victim, attacker);
    attack_round(victim, attacker, ATTACK_TYPE_NONE);
}

bool can_use_skill(const character& ch, std::string_view skill_name)
{
    const int sn = spell_by_name_for_char(ch, skill_name);
    // A negative sn means that the name was not found, and it must not reach the row lookup.
    return sn >= 0 && knows_skill_row(ch, sn);
}
