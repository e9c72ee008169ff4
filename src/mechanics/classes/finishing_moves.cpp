/*
 * Carries out two finishing moves that share one path. begin_move picks the opponent, imposes the
 * wait and decides whether the victim is weak enough; then comes a skill roll, a narration, and
 * deal_final_blow with the real hit. Each of those steps can end a character, so the next is taken
 * only when the one before reports that it may be. Trophies come last and need a surviving
 * attacker.
 */
#include "mechanics/classes/finishing_moves.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/information/rankings.hpp"
#include "mechanics/classes/fatalities.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/hits.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

constexpr int SEVERED_LEGS_TICKS = 5;

// What sets one finishing move apart from the other, so that begin_move can serve both.
struct finishing_move {
    int sn;
    std::string_view not_fighting;
    std::string_view on_self;
    std::string_view too_early;
    bool has_luck = false; // up to 10 points on top of the chance
};

constexpr finishing_move SEVER{
    .sn = sn_sever,
    .not_fighting = "You must be fighting in order to sever.\n\r",
    .on_self = "You reach your neck fine, but cant' get your ankles.\n\r",
    .too_early = "{WYou didnt manage to rip them in half, best wait till they're more damgaged.{x\n\r",
};

constexpr finishing_move FATALITY{
    .sn = sn_fatality,
    .not_fighting = "You must be fighting in order to enact a fatality.\n\r",
    .on_self = "Self-Fatalities may be fun in your mind, but not for the rest of us\n\r",
    .too_early = "{WYou weren't able to snuff their life just yet, hurt them some more first.{x\n\r",
    .has_luck = true,
};

// In effect: whether the victim is below 10 percent of its health, plus a tenth of the skill.
bool is_beaten_enough(const finishing_move& move, const character& ch, const character& victim)
{
    // With skill 75 and a victim at 16 percent health, (7 + 10 - 16) * 100 gives 100. At 17
    // percent it gives 0, so luck alone can still help, and at 18 percent it gives -100, which no
    // luck makes up for.
    const int64_t chance =
        (get_skill(ch, move.sn) / 10 + 10 - hp_percent(victim)) * 100 + (move.has_luck ? random_percent() / 10 : 0);
    return random_percent() < chance;
}

// Whoever is named has to be fair game, but the move is made on the opponent. Null when it is refused or comes too
// early.
character* begin_move(const finishing_move& move, character& ch, std::string_view argument)
{
    // Serves as a check only; the character it finds is not kept.
    if (!victim_of_skill(ch, argument, move.sn))
        return nullptr;
    character* victim = ch.fighting;
    if (!victim || victim == &ch) {
        text_to_char(victim ? move.on_self : move.not_fighting, ch);
        return nullptr;
    }

    // Comes before the health check, so striking too early costs the full wait too.
    impose_skill_wait(ch, move.sn);
    if (!is_beaten_enough(move, ch, *victim)) {
        text_to_char(move.too_early, ch);
        // Trying too early counts as a missed attack on the victim, not as a harmless refusal.
        miss_with_skill(ch, *victim, move.sn);
        return nullptr;
    }
    check_killer(ch, *victim);
    return victim;
}

// False when the attacker did not survive it. A victim that did not can still be named until the pulse ends.
bool deal_final_blow(character& ch, character& victim, int sn)
{
    // Set up before the skill gain and the hit, so that it covers both.
    const life_watch life{ch};
    // Done before the blow, so the gain does not depend on how the blow turns out.
    improve_skill(ch, sn, true, 1);
    one_hit(ch, victim, sn, true);
    return !life.ended();
}

// Takes the owner's name as text, not as a character, so it does not need the victim to be there
// any more.
void take_legs(character& ch, std::string_view owner)
{
    object* legs = create_object(get_obj_index(OBJ_VNUM_SEVERED_LEGS), 0);
    if (!legs)
        return;
    legs->timer = SEVERED_LEGS_TICKS;
    legs->description = format_text("A pair of %s's legs are here, twitching.", owner);
    legs->short_descr = format_text("A pair of %s's legs", owner);
    obj_into_char(*legs, ch);
}

} // namespace

void do_rip(character& ch, std::string_view argument)
{
    character* victim = begin_move(SEVER, ch, argument);
    if (!victim || !rolls_skill_attack(ch, *victim, sn_sever))
        return;

    // Only a player is told of being ripped in half; for other victims that text stays empty.
    const attack_texts ripping{
        .to_victim =
            is_player(*victim) ? act_template{"{W$n picks you up and rips you in half! Oh no!{x"} : act_template{},
        .to_others = "{W$n picks up $N and rips $S legs off!{x",
    };
    if (!narrate(ripping, ch, *victim))
        return;
    text_to_char("{WYou grab them by the neck and legs and viciously rip them in half!{x\n\r", ch);

    // A copy of the name as it was before the blow, for use on the legs afterwards.
    const std::string owner{display_name(*victim)};
    if (!deal_final_blow(ch, *victim, sn_sever))
        return;
    add_sever_trophy(ch, *victim);
    take_legs(ch, owner);
}

void do_fatality(character& ch, std::string_view argument)
{
    character* victim = begin_move(FATALITY, ch, argument);
    if (!victim)
        return;
    if (!rolls_skill_attack(ch, *victim, sn_fatality)) {
        text_to_char("{WYou were about to crush them, but your form was off at the last moment, and you missed!{x\n\r",
                     ch);
        return miss_with_skill(ch, *victim, sn_fatality);
    }
    // The order is binding: a telling that ended either character rules out the blow, and a blow
    // that the attacker did not survive rules out the trophy.
    if (narrate_fatality(ch, *victim) && deal_final_blow(ch, *victim, sn_fatality))
        add_fatality_trophy(ch, *victim);
}
