/*
 * Turns a raw amount into a wound and follows it through to death or flight. `damage` opens the
 * fight, lets weapon blows be deflected, reduces the amount and shows the message; `wound` then
 * takes the hit points, derives the new position from them and either kills the victim or lets it
 * try to escape. Messages and triggers along the way may remove either fighter, so the watches are
 * asked again before each stage that follows.
 */
#include "mechanics/combat/damage.hpp"

#include "core/core.hpp"
#include "gameplay/movement/recall.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/combat/damage_messages.hpp"
#include "mechanics/combat/death.hpp"
#include "mechanics/combat/defences.hpp"
#include "mechanics/combat/fight_commands.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/safety.hpp"

namespace {

// No honest weapon deals more.
constexpr int DAMAGE_CAP = 1000000;
// What is left of a weapon blow above DAMAGE_CAP.
constexpr int CAPPED_DAMAGE = 1200;

// A victim that has been idle for longer is not brought to its feet.
constexpr int ALERT_IDLE_TICKS = 4;

// Immortals are only logged; others also lose the weapon they wield.
void punish_impossible_blow(character& ch, int amount)
{
    log_bug("Damage: %d: more than 1000000 points!", amount);
    if (is_immortal(ch))
        return;
    text_to_char("You really shouldn't cheat.\n\r", ch);
    if (object* weapon = get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED))
        extract_obj(*weapon);
}

// False when the attack is not allowed, or the victim's kill program has removed one of the two.
bool open_hostilities(character& ch, character& victim)
{
    if (is_safe(ch, victim))
        return false;
    check_killer(ch, victim);

    // The trigger and the follower's release below can both change who is left, so the final
    // answer comes from this watch.
    const fight_watch fight{ch, victim};
    // A victim that is stunned or worse does not fight back, and the attacker is not set to
    // fighting either.
    if (victim.position > POSITION_STUNNED) {
        // The kill trigger belongs to the moment a victim enters a fight, so later blows do not
        // fire it again.
        if (!victim.fighting) {
            set_fighting(victim, ch);
            if (has_trigger(victim, TRIGGER_KILL))
                percent_trigger(victim, &ch, {}, {}, TRIGGER_KILL);
            if (fight.ended())
                return false;
        }
        if (victim.timer <= ALERT_IDLE_TICKS)
            victim.position = POSITION_FIGHTING;
        if (!ch.fighting)
            set_fighting(ch, victim);
    }
    // An attack by the master ends the victim's following.
    if (victim.master == &ch)
        stop_follower(victim);
    return !fight.ended();
}

// The flags are cleared separately after the spells, so that none stays behind when it came from
// another source.
void reveal_attacker(character& ch)
{
    if (ch.affected_by.has(AFF_INVISIBLE)) {
        affect_remove_sn(ch, sn_invisibility);
        affect_remove_sn(ch, sn_mass_invis);
        ch.affected_by.clear(AFF_INVISIBLE);
        act("$n fades into existence.", ch, {}, {}, TO_ROOM);
    }
    if (ch.affected_by2.has(AFF2_SHADOW_SLIP)) {
        affect_remove_sn(ch, sn_shadowslip);
        ch.affected_by2.clear(AFF2_SHADOW_SLIP);
        act("$n suddenly appears out of the shadows", ch, {}, {}, TO_ROOM);
    }
}

// Each reduction needs more than 1 point, so a blow of 1 is not rounded away to 0. For 100 points
// against a drunk, sanctuaried and warded player: 90, then 45, then 45 - 11 = 34.
int64_t after_protections(int64_t amount, const character& ch, const character& victim)
{
    if (amount > 1 && is_player(victim) && victim.pcdata->condition[CONDITION_DRUNK] > 10)
        amount = amount * 9 / 10;
    if (amount > 1 && victim.affected_by.has(AFF_SANCTUARY))
        amount /= 2;

    const bool warded = (victim.affected_by.has(AFF_PROTECT_EVIL) && is_evil(ch)) ||
                        (victim.affected_by.has(AFF_PROTECT_GOOD) && is_good(ch));
    return amount > 1 && warded ? amount - amount / 4 : amount;
}

// Of 100 points a resistant victim takes 67 and a vulnerable one 150.
int64_t after_immunity(int64_t amount, immunity_level immunity)
{
    switch (immunity) {
    case IMMUNITY_FULL:
        return 0;
    case IMMUNITY_RESISTANT:
        return amount - amount / 3;
    case IMMUNITY_VULNERABLE:
        return amount + amount / 2;
    default:
        return amount;
    }
}

// A resistance above 100 percent makes the amount negative.
int64_t after_resistance(int64_t amount, const character& victim, int damage_class)
{
    // With 30 percent, 100 points become 70; with 120 percent they become -20, which `damage`
    // treats as no wound.
    return has_vres(victim, damage_class) ? amount - amount * vres_percent(victim, damage_class) / 100 : amount;
}

// In a safe room the hit points stay as they are. Immortal players are raised to 1 before the
// position is derived, so the wound cannot leave them dying.
void take_hit_points(character& victim, int amount)
{
    if (!victim.in_room->room_flags.has(ROOM_SAFE))
        add_saturating(victim.hp, -amount);
    if (is_immortal_player(victim))
        victim.hp = std::max(victim.hp, 1);
    set_position_from_hp(victim);
}

struct wound_texts {
    act_template to_room;
    std::string_view to_victim;
};

// By position.
constexpr wound_texts WOUND_TEXTS[] = {
    {"$n is DEAD!!", "You have been KILLED!!\n\r\n\r"},
    {"$n is mortally wounded, and will die soon, if not aided.",
     "You are mortally wounded, and will die soon, if not aided.\n\r"},
    {"$n is incapacitated and will slowly die, if not aided.",
     "You are incapacitated and will slowly die, if not aided.\n\r"},
    {"$n is stunned, but will probably recover.", "You are stunned, but will probably recover.\n\r"},
};

void tell_of_wounds(character& victim, int amount)
{
    // The table covers only the lowest positions, so anyone better off falls through to the
    // remarks on pain. With a maximum of 100, those need a blow above 25 or fewer than 25 hit
    // points left, and both may appear.
    if (has_row(WOUND_TEXTS, victim.position)) {
        const wound_texts& texts = WOUND_TEXTS[victim.position];
        act(texts.to_room, victim, {}, {}, TO_ROOM);
        return text_to_char(texts.to_victim, victim);
    }
    if (amount > victim.max_hp / 4)
        text_to_char("That really did HURT!\n\r", victim);
    if (victim.hp < victim.max_hp / 4 && !is_immortal(victim))
        text_to_char("You sure are BLEEDING!\n\r", victim);
}

// Lag of half a round or more rules out flight. Players go by their own wimpy limit, wimpy mobiles
// below a fifth of their health also need two random bits to be zero, and charmed ones run when
// their master is elsewhere.
bool wants_to_flee(const character& victim)
{
    if (victim.wait >= PULSE_VIOLENCE / 2)
        return false;
    if (is_player(victim))
        return victim.hp > 0 && victim.hp <= victim.wimpy;
    if (victim.act.has(ACT_WIMPY) && random_bits(2) == 0 && victim.hp < victim.max_hp / 5)
        return true;
    return victim.affected_by.has(AFF_CHARM) && victim.master && victim.master->in_room != victim.in_room;
}

void try_to_escape(character& victim)
{
    // A player without a connection recalls for certain when there is no lag, and less often the
    // longer the lag is. When the roll fails, the ordinary reasons to flee still apply.
    if (is_player(victim) && !victim.desc && random_range(0, victim.wait) == 0)
        invoke_command(victim, do_recall, "");
    else if (wants_to_flee(victim))
        invoke_command(victim, do_flee, "");
}

void wound(character& ch, character& victim, int amount)
{
    // Set before the telling, whose listeners may already have finished the victim; it must not
    // die twice.
    const life_watch life{victim};
    take_hit_points(victim, amount);
    tell_of_wounds(victim, amount);
    if (life.ended())
        return;

    if (!is_awake(victim))
        clear_fighting(victim, false);
    // An onlooker's script may have taken the attacker away, and still the victim has to die.
    if (victim.position == POSITION_DEAD)
        die_of_wounds(ch.valid ? ch : victim, victim);
    else if (&victim != &ch)
        try_to_escape(victim);
}

} // namespace

// True only when a wound was dealt. A blow of 0 answers false, yet it has already opened the fight
// and revealed the attacker.
bool damage(character& ch, character& victim, int amount, int damage_type, int damage_class, bool shown)
{
    if (!ch.valid || !victim.in_room || victim.position == POSITION_DEAD || is_dying(victim))
        return false;

    const bool is_weapon_blow = damage_type >= TYPE_ATTACK_BASE;
    // The exchange hands the original amount to the log and leaves the capped one for the rest of
    // the blow.
    if (is_weapon_blow && amount > DAMAGE_CAP)
        punish_impossible_blow(ch, std::exchange(amount, CAPPED_DAMAGE));

    const fight_watch fight{ch, victim};
    // Harm done to oneself skips the safety test, the start of a fight and deflection.
    if (&victim != &ch && !open_hostilities(ch, victim))
        return false;
    reveal_attacker(ch);
    if (fight.ended() || (is_weapon_blow && &victim != &ch && blow_is_deflected(ch, victim)))
        return false;

    // The order affects rounding. For 300 points between players, with sanctuary, resistance and
    // 20 percent class resistance: 150, then 100, then 80, then 40.
    const immunity_level immunity = damage_immunity(victim, damage_class);
    amount = saturate(after_immunity(after_protections(amount, ch, victim), immunity));
    amount = saturate(after_resistance(amount, victim, damage_class));
    if (is_player(ch) && is_player(victim))
        amount /= 2;

    // Shown before the hit points change, and for blows of 0 as well; the watch is asked again
    // afterwards because of who may hear it.
    if (shown)
        dam_message(ch, victim, amount, damage_type, immunity == IMMUNITY_FULL);
    if (amount <= 0 || fight.ended())
        return false;

    wound(ch, victim, amount);
    return true;
}

// Mobiles die at 0. Players are stunned from 0 to -2, incapacitated from -3 to -5, mortally
// wounded from -6 to -10 and dead below that. With hit points above 0, only someone stunned or
// worse is stood up; other positions stay as they are.
void set_position_from_hp(character& ch)
{
    if (ch.hp > 0) {
        if (ch.position <= POSITION_STUNNED)
            ch.position = POSITION_STANDING;
    } else if (is_npc(ch) || ch.hp < -10) {
        ch.position = POSITION_DEAD;
    } else {
        ch.position = ch.hp < -5 ? POSITION_MORTAL : ch.hp < -2 ? POSITION_INCAP : POSITION_STUNNED;
    }
}
