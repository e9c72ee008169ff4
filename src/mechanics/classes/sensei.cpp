/*
 * Runs four abilities as short chains in which a failed gate stops whatever follows it. Haduken
 * and the fingertips form aim at one victim, while triple kick hands sweep_room a table holding
 * both its texts and its strike function. Shadowslip deals no blow and puts a timed affect on the
 * character itself. The blows go out through one_hit or strike_with_form, and since a blow can end
 * a fight, the code takes what it needs beforehand.
 */
#include "mechanics/classes/sensei.hpp"

#include "core/core.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/hits.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// The watch is made before the first kick and asked before each one, so a victim lost to the first
// kick is not kicked twice more.
void kick_three_times(character& ch, character& victim)
{
    const fight_watch fight{ch, victim};
    for (int kick = 0; kick < 3 && !fight.ended(); ++kick)
        one_hit(ch, victim, sn_triple_kick, false);
    improve_skill(ch, sn_triple_kick, false, 1);
}

// The strike member holds the function that deals with one victim, so a change to the kicks
// belongs there and not in do_triple_kick.
constexpr sweeping_attack TRIPLE_KICK{
    .start_to_actor = "{WYou jump into the air and launch a rapid barage of snap-kicks!{x",
    .start_to_room = "{W$n jumps into the air, and launches a rapid barage of snap-kicks!{x",
    .to_victim = "$n kicks out at YOU!",
    .strike = kick_three_times,
    .nobody_to_actor = "You land on the ground, having no one to attack with your Triple Kick move",
    .nobody_to_room = "$n has no one to attack with his patented Triple Kick move",
};

constexpr attack_texts FINGERTIPS_GLOW{
    .to_actor = "Gathering your chi, your body flows into the Deadly Fingertips form, your{x\n\r"
                "  hands flash towards $N, fingertips glowing a fierce red{x",
    .to_victim = "$n's eyes begin to flash a vivid turqoise, $s body tenses,\n\r"
                 "  and suddenly $s glowing red fingertips streak towards your vital organs{x",
    .to_others = "$n's eyes begin to flash a vivid turqoise, $s body tenses,\n\r"
                 "  and uncoils in a blast of violent action, streaking towards $N{x",
};

// This sets others to TO_ROOM by hand, where the glow above keeps the member's default.
constexpr attack_texts FINGERTIPS_STRIKE{
    .to_actor = "Your fingertips pulse with arcane energy as they blast through $N's\n\r"
                "  armor and skin like paper, wreaking horrible carnage on $S body",
    .to_victim = "$n's glowing fingertips tear through your armor and skin, blasting\n\r"
                 "  jagged holes in your body, and ripping your innards asunder!",
    .to_others = "$n's glowing fingertips embed themselves in $N, wrenching a\n\r"
                 "  scream of agony from $N's lips as $S lifeblood flows from the eight wounds",
    .others = TO_ROOM,
};

} // namespace

void do_haduken(character& ch, std::string_view argument)
{
    character* victim = victim_of_skill(ch, argument, sn_haduken);
    if (!victim || !attempt_skill_attack(ch, *victim, sn_haduken, ch.level))
        return;

    // The room is fetched before the hit, so the sound plays where the blow was thrown and the
    // loop need not read ch afterwards.
    const room_index& room = *ch.in_room;
    one_hit(ch, *victim, sn_haduken, false);
    for (const character& listener : room.characters)
        play_sound(listener, SOUND_EFFECT, "sounds/hadoken.wav", 100, 100);
}

void do_triple_kick(character& ch, std::string_view)
{
    // The is_player test must come first, because pcdata is read only for players; mobiles skip
    // the check.
    if (is_player(ch) && ch.pcdata->learned[sn_triple_kick] <= 0)
        return text_to_char("You don't know how to do that...\n\r", ch);
    // The wait is charged before the sweep, so a kick that finds nobody still costs it.
    impose_skill_wait(ch, sn_triple_kick);
    sweep_room(TRIPLE_KICK, ch);
}

void do_shadowslip(character& ch, std::string_view)
{
    text_to_char("You attempt to slide into the shadows\n\r", ch);
    // The old affect goes first, so a failed attempt also loses the cover the character had. If
    // the bit is still set after that, something other than this skill's affect holds it, and no
    // roll is made.
    affect_remove_sn(ch, sn_shadowslip);
    if (ch.affected_by2.has(AFF2_SHADOW_SLIP))
        return;
    if (random_percent() > get_skill(ch, sn_shadowslip))
        return improve_skill(ch, sn_shadowslip, false, 3);

    text_to_char("{WYour attempt was succsessful!{x\n\r", ch);
    improve_skill(ch, sn_shadowslip, true, 3);
    // The duration is a whole-number division: level 120 gives 120 / 50 = 2.
    affect_add(ch, {.where = WHERE_AFFECTS2,
                    .sn = sn_shadowslip,
                    .level = ch.level,
                    .duration = ch.level / 50,
                    .bitvector = AFF2_SHADOW_SLIP});
}

void form_deadly_fingertips(int, int, character& ch, spell_target target)
{
    // Either weapon slot being filled refuses the form, and clear_fighting runs before the
    // message. The victim is not looked at on this path; past it, the caller must have supplied
    // one.
    if (get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED) || get_obj_at_wear_loc(ch, WEAR_LOC_SECONDARY)) {
        clear_fighting(ch, true);
        return text_to_char("The Deadly Fingertips attack can only be performed unarmed\n\r", ch);
    }

    character& victim = *target.victim;
    // The order matters: each narration must return true before the next step, so a false from
    // either one means no strike.
    if (narrate(FINGERTIPS_GLOW, ch, victim) && narrate(FINGERTIPS_STRIKE, ch, victim))
        strike_with_form(ch, victim, sn_deadly_fingertips);
}
