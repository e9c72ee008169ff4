/*
 * Carries out the commands and the one form of a dagger fighter: a burst of speed, a poison coat
 * for weapons, a circling strike, an eye gouge and a two-dagger dance. The commands run their
 * refusals first and only then roll, attach affects or strike. State passes between them through
 * affects: the burst leaves one on the character that a later circle looks for to earn a second
 * strike, and the coat marks the weapon so that it cannot be coated twice. Where a blow may end
 * the fight, a watch is set up before it and asked afterwards.
 */
#include "mechanics/classes/dagashi.hpp"

#include "core/core.hpp"
#include "gameplay/information/look.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/hits.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

constexpr int GOUGE_TICKS = 3;
// Negative because it is handed over as a modifier to be added.
constexpr int GOUGE_PENALTY = -20;

constexpr attack_texts SECOND_CIRCLE{
    .to_actor = "{WYour speed is too much for $N{W, and you are able to circle $M once again!{x",
    .to_victim = "{W$n's speed is too much for you, as $e circles you once again!{x",
    .to_others = "{W$n's speed is too much for $N{W, as $e circles you once again{x",
};

constexpr attack_texts GOUGE{
    .to_actor = "You lunge forward, rage burning in your mind, as you rip ferociously at $N's eyes!",
    .to_victim = "$n lunges forward, $s clawed hands gouging at your eyes!",
    .to_others = "$n lunges forward, $s clawed hands gouging at $N's eyes!",
};

// With TO_ROOM the last text reaches the victim too, who therefore reads its own line and then the
// one for the room.
constexpr attack_texts MANTIS_DANCE{
    .to_actor =
        "Stepping into the {GM{ga{Dnt{gi{Gs {DD{wa{Gn{wc{Ge{x form, your blades slam into $N's body, shearing flesh and bone",
    .to_victim =
        "$n flows into the {GM{ga{Dnt{gi{Gs {DD{wa{Gn{wc{Ge{x form, $s blades shearing through your skin to rip into your internal organs",
    .to_others =
        "$n flows into the {GM{ga{Dnt{gi{Gs {DD{wa{Gn{wc{Ge{x form, the epitome of deadly grace, as $s blades bite deep in $N's body",
    .others = TO_ROOM,
};

// The closer the roll comes to failing, the stronger and the longer the poison.
void coat_weapon(character& ch, object& weapon, int roll)
{
    // At level 50 a roll of 80 gives level 50 * 80 / 100 = 40 and duration 25 * 80 / 100 = 20. The
    // duration halves the level first, so level 51 also starts from 25. The products are taken in
    // 64 bits and narrowed by saturate, so a huge level cannot overflow.
    affect_add_object(weapon, {.where = WHERE_WEAPON,
                               .sn = sn_coat,
                               .level = saturate(int64_t{ch.level} * roll / 100),
                               .duration = saturate(int64_t{ch.level} / 2 * roll / 100),
                               .bitvector = WTYPE_DAGASHI});
    act("$n coats $p with a lethal poison, using ancient {BD{ra{Bg{ra{Bs{rh{Bi{x techniques", ch, weapon, {}, TO_ROOM);
    act("You coat $p with lethal poisons, using ancient {BD{ra{Bg{ra{Bs{rh{Bi{x techniques", ch, weapon, {}, TO_ACTOR);
}

void circle_behind(character& ch, character& victim)
{
    // Has to exist before the first strike, which may already end the fight.
    const fight_watch fight{ch, victim};
    offhand_hit(ch, victim, sn_circle);
    // The ended test comes first, so nothing more is asked of the character once the fight is
    // over. At level 60 the limit is 2 * 60 / 3 = 40: a roll of 39 earns the second strike and a
    // roll of 40 does not.
    if (fight.ended() || !has_affect_sn(ch, sn_burst_of_speed) || random_percent() >= int64_t{2} * ch.level / 3)
        return;

    if (narrate(SECOND_CIRCLE, ch, victim))
        offhand_hit(ch, victim, sn_circle);
    // This is where burst of speed improves; do_burst_of_speed itself gives no practice. It is
    // reached whenever the roll succeeds, even if narrate returned false and no second strike
    // fell.
    improve_skill(ch, sn_burst_of_speed, true, 6);
}

const object* dagger_at(const character& ch, int location)
{
    const object* weapon = get_obj_at_wear_loc(ch, location);
    // The first value of a weapon is its class. An empty slot and a weapon of another class both
    // give null, so callers need a single test.
    return weapon && weapon->value[0] == WCLASS_DAGGER ? weapon : nullptr;
}

bool twirl_daggers(character& ch, character& victim, std::string_view main, std::string_view second)
{
    // Two passes fill the texts: act_format puts the weapon names in for %s, and the $ codes stay
    // for narrate. Formatting inside the call keeps any temporary strings alive until narrate
    // returns.
    return narrate(
        {.to_actor =
             act_format("Twirling your %s and your %s into an overhand grip, you prepare to slam them into $N's flesh!",
                        main, second),
         .to_victim = act_format(
             "$n suddenly shifts $s %s and %s, $s body launches towards you, deadly intent obvious in $s lightning fast lunge",
             main, second),
         .to_others = act_format(
             "$n suddenly shifts $s %s and %s, $s body launching towards $N, deadly intent obvious in $s lightning fast lunge",
             main, second)},
        ch, victim);
}

} // namespace

void do_burst_of_speed(character& ch, std::string_view)
{
    if (!can_use_skill(ch, "burst of speed"))
        return text_to_char("Your class cannot mentally increase their speed\n\r", ch);
    const int percent = get_skill(ch, sn_burst_of_speed);
    if (percent < 1)
        return text_to_char("You don't have nearly enough training to mentally increase your speed\n\r", ch);
    // Refusing here keeps a second affect from being stacked on the first.
    if (has_affect_sn(ch, sn_burst_of_speed))
        return text_to_char("If you pumped any more adrenaline into your system, you would die.\n\r", ch);
    // A skill of 75 succeeds on 74 and fails on 75. Failure ends the command without a message or
    // an affect.
    if (random_percent() >= percent)
        return;

    affect_add(ch, {.where = WHERE_AFFECTS2,
                    .sn = sn_burst_of_speed,
                    .level = ch.level,
                    .duration = 1,
                    .bitvector = AFF2_BURST_OF_SPEED});
    announce(ch, "Adreneline pumps through your system as you begin moving at superhuman speeds\n\r",
             "$n's movements begin to blur as his burst of speed takes affect.");
}

void do_coat(character& ch, std::string_view argument)
{
    if (argument.empty())
        return text_to_char("Coat what weapon with poison?\n\r", ch);
    object* weapon = get_obj_in_list(ch, argument, ch.carrying);
    if (!weapon)
        return text_to_char("You don't have that weapon\n\r", ch);
    const int percent = get_skill(ch, sn_coat);
    if (percent < 1)
        return text_to_char("Are you crazy? You'd poison yourself!\n\r", ch);
    if (weapon->item_type != ITEM_WEAPON)
        return act("You can't poison $p.", ch, weapon, {}, TO_ACTOR);
    // This is the flag that the affect from coat_weapon carries, so one coat has to go before the
    // next can be applied.
    if (has_weapon_flag(*weapon, WTYPE_DAGASHI))
        return act("$p has already been coated with lethal poisons", ch, weapon, {}, TO_ACTOR);

    // One roll serves three purposes: it decides success, sets the strength of the poison and
    // tells improve_skill how it went. Rolling again for any of them would break the link between
    // skill and strength.
    const int roll = random_percent();
    if (roll < percent)
        coat_weapon(ch, *weapon, roll);
    else
        act("You fail to envenom $p.", ch, weapon, {}, TO_ACTOR);
    improve_skill(ch, sn_coat, roll < percent, 3);
    // Paid on success and failure alike, while the refusals above return before it.
    impose_skill_wait(ch, sn_coat);
}

// Whoever is named has to be blind and fair game, but the blow falls on the opponent.
void do_circle(character& ch, std::string_view argument)
{
    character* named = victim_or_opponent(ch, argument);
    if (!named || is_safe(ch, *named) || !can_use_skill(ch, "circle"))
        return;
    if (check_sight(*named))
        return text_to_char("{RThey'd see you sneaking up from a mile away, best to blind them first{x", ch);
    if (refuse_kill_stealing(ch, *named))
        return;
    if (!get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED))
        return text_to_char("You need to wield a weapon to circle.\n\r", ch);
    // Naming a target can get this far without a fight, so this test is what makes the dereference
    // below valid.
    if (!ch.fighting)
        return text_to_char("You must be fighting in order to circle.\n\r", ch);

    character& victim = *ch.fighting;
    if (attempt_skill_attack(ch, victim, sn_circle))
        circle_behind(ch, victim);
}

void do_gouge(character& ch, std::string_view argument)
{
    // Two skill numbers are in play: sn_gouge_taught holds what the character has learned and is
    // what improves, while sn_gouge labels the affect, the hit and the wait. There is no success
    // roll here, so any nonzero skill goes on to the checks.
    if (get_skill(ch, sn_gouge_taught) == 0)
        return text_to_char("You suck at gouging, but nice try.\n\r", ch);
    character* victim = victim_or_opponent(ch, argument, "But you aren't in combat!\n\r");
    if (!victim || refuse_blinding(ch, *victim))
        return;
    if (is_safe(ch, *victim))
        return text_to_char("Not on that target.\n\r", ch);
    if (refuse_kill_stealing(ch, *victim))
        return;
    if (is_charmed_by(ch, *victim))
        return act("But $N is such a good friend!", ch, {}, victim, TO_ACTOR);

    const fight_watch fight{ch, *victim};
    if (narrate(GOUGE, ch, *victim)) {
        const affect wound{.where = WHERE_AFFECTS2,
                           .sn = sn_gouge,
                           .level = ch.level,
                           .duration = GOUGE_TICKS,
                           .bitvector = AFF2_GOUGED};
        // The wound goes on before the hit, so the penalty is already in place when one_hit runs.
        affect_add_hit_and_damage(*victim, wound, GOUGE_PENALTY);
        one_hit(ch, *victim, sn_gouge, false);
    }
    improve_skill(ch, sn_gouge_taught, true, 2);
    impose_skill_wait(ch, sn_gouge);
    // The hit may have ended the fight, and the victim must not be touched after that.
    if (!fight.ended())
        check_killer(ch, *victim);
}

void form_mantis_dance(int, int, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const object* main = dagger_at(ch, WEAR_LOC_WIELDED);
    const object* second = dagger_at(ch, WEAR_LOC_SECONDARY);
    if (!main || !second)
        return text_to_char("You must be wielding 2 daggers to perform the {GM{ga{Dnt{gi{Gs {DD{wa{Gn{wc{De{x\n\r", ch);

    // The && chain runs in order, so the strike falls only if both narrations return true. Both
    // daggers were tested for null above, which the two dereferences rely on.
    if (twirl_daggers(ch, victim, main->short_descr, second->short_descr) && narrate(MANTIS_DANCE, ch, victim))
        strike_with_form(ch, victim, sn_mantis_dance);
}
