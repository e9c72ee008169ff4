/*
 * Executes forms, which are rows of skill_table run by typed name much as spells are cast.
 * do_execute finds the form and its target, opens the fight if the form is an attack, charges wait
 * and mana, and calls the row's handler. Since the opening blow and the handler can both end or
 * part the fighters, their state is checked again after each. At the end an idle victim may be
 * made to fight back.
 */
#include "mechanics/classes/forms.hpp"

#include "core/core.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/fight_commands.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/magic/targeting.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

constexpr targeting_texts FORM_TEXTS{
    .no_opponent = "Execute the form on whom?\n\r",
    .no_opponent_or_object = "Execute this form on whom or what?\n\r",
    .no_object = "Please, specify a visible target\n\r",
    .only_self = "You cannot execute this form on another.\n\r",
    .bad_row = "Do_execute: bad target for sn %d.",
};

// Empty, with the character told why, when the form cannot be executed now. No room is too free of magic for one.
std::optional<int> executable_form(const character& ch, std::string_view name)
{
    if (name.empty())
        return refuse_cast("Execute which what where?\n\r", ch);

    const int sn = spell_by_name_for_char(ch, name);
    // The lower bound is tested first because is_form uses the number as an index into
    // skill_table.
    if (sn < 1 || !is_form(sn) || !knows_skill_row(ch, sn))
        return refuse_cast("You don't know the moves for that form.\n\r", ch);
    if (ch.position < skill_table[sn].min_position)
        return refuse_cast("You can't concentrate enough.\n\r", ch);
    return sn;
}

} // namespace

void form_smiling_death(int, int, character& ch, spell_target target)
{
    // Taken without a check, so this form's row must have a target type that yields a character.
    character& victim = *target.victim;
    text_to_char("You flow into the moves of the Smiling Death Form!\n\r", ch);
    act("Blades held ready you smile a wicked grin, and being the dance of death", ch, {}, victim, TO_ACTOR);
    act("$n swirls around, body tense, a death's head smile on his face as $e begins the dance of death", ch, {},
        victim, TO_ROOM_NOT_VICT);
    act("$n cocks $s blades, he smiles a death's head smile at you, as his weapons flash towards your body", ch, {},
        victim, TO_VICT);
}

void do_execute(character& ch, std::string_view argument)
{
    if ((is_npc(ch) && !ch.desc) || !ch.in_room)
        return;
    // peel_argument cuts the form's name off the front, which leaves the target's name in argument
    // for the copy below.
    const std::optional<int> form = executable_form(ch, peel_argument(argument));
    if (!form)
        return;

    // A copy, because the opening blow lets programs run.
    const std::string target_text{argument};
    const int sn = *form;
    const skill_entry& row = skill_table[sn];
    const int cost = mana_cost(ch, sn);
    const std::optional<spell_target> target = find_typed_target(ch, sn, target_text, FORM_TEXTS);
    if (!target)
        return;

    // An attack opens the fight even when the mana for the form itself is lacking.
    const engagement fighters{ch, target->victim ? *target->victim : ch};
    // A hit for 0 damage, there to start the fight. The victim is used unchecked, so a target
    // found for an attack row has to hold a character.
    if (row.target == TARGET_ATTACK)
        damage(ch, *target->victim, 0, sn, DAM_NONE, false);
    if (!fighters.holds())
        return;
    // Comes before the wait, so a player short of mana loses no time. Characters that are not
    // players are not held to the cost here.
    if (is_player(ch) && ch.mana < cost)
        return text_to_char("You don't have enough mana.\n\r", ch);

    impose_wait(ch, row.beats);
    // Lost concentration skips the handler and the skill gain, but the victim may still answer the
    // attempt below.
    if (concentrate(ch, sn, cost)) {
        cast_target_text = target_text;
        row.form_handler(sn, casting_level(ch), ch, *target);
        // The handler may have been the end of the character, and then there is nobody left to
        // improve.
        if (ch.valid)
            improve_skill(ch, sn, true, 1);
    }
    // The order protects the access: provokes_victim has to agree before the victim, which may be
    // absent, is looked at. A victim already in a fight is left to it.
    if (fighters.holds() && provokes_victim(sn, ch, *target) && !target->victim->fighting)
        invoke_command(*target->victim, do_kill, ch.name);
}
