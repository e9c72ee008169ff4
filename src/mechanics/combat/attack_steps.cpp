/*
 * Holds the shared steps of a physical attack: finding a victim, refusing it, charging the lag,
 * rolling the skill, telling the onlookers and dealing a miss. A command picks its victim first,
 * then rolls, and strikes only on a true answer. Since telling the room can run programs that
 * remove a fighter, the steps that speak set up a watch beforehand and ask it before they touch
 * either character again.
 */
#include "mechanics/combat/attack_steps.hpp"

#include "core/core.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/movement/arrival.hpp"
#include "gameplay/talk/groups.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// Percentage that the roll must stay below for a sweep without victims to stun the attacker.
constexpr int TOPPLE_CHANCE = 25;

// A war fighter on its own has no team mates, even where the team test would match.
bool is_team_mate(const character& ch, const character& other)
{
    return is_player(other) && is_same_war_team(ch, other) && !is_single_war_fighter(other);
}

// The watch starts before the first message, because hearing either pair of texts may be the end
// of the attacker, and the position must not be written after that.
void sweep_at_nothing(const sweeping_attack& attack, character& ch)
{
    const life_watch life{ch};
    act(attack.nobody_to_room, ch, {}, {}, TO_ROOM);
    act(attack.nobody_to_actor, ch, {}, {}, TO_ACTOR);
    if (life.ended() || random_percent() >= TOPPLE_CHANCE)
        return;

    act("$n loses $s balance and falls into a heap.", ch, {}, {}, TO_ROOM);
    act("You lose your balance and fall into a heap.", ch, {}, {}, TO_ACTOR);
    if (!life.ended())
        ch.position = POSITION_STUNNED;
}

} // namespace

character* named_victim(character& ch, std::string_view name)
{
    character* victim = get_char_room(ch, name);
    if (!victim)
        text_to_char("They aren't here.\n\r", ch);
    return victim;
}

// A name takes precedence over the current opponent, so a fighter can turn on somebody else.
// Without a name the answer is `ch.fighting`, which is null after the refusal.
character* victim_or_opponent(character& ch, std::string_view argument, std::string_view no_opponent)
{
    if (const std::string name = first_word(argument); !name.empty())
        return named_victim(ch, name);
    if (!ch.fighting)
        text_to_char(no_opponent, ch);
    return ch.fighting;
}

// The kill stealing test comes last, so its message is given only for a victim that passed the
// safety and skill tests.
character* victim_of_skill(character& ch, std::string_view argument, int sn)
{
    character* victim = victim_or_opponent(ch, argument);
    if (!victim || is_safe(ch, *victim) || !can_use_skill(ch, skill_table[sn].name))
        return nullptr;
    return refuse_kill_stealing(ch, *victim) ? nullptr : victim;
}

// The null test on the opponent must stay first, since the group test uses it.
bool refuse_interference(const character& ch, const character& victim)
{
    if (!victim.fighting || in_same_group(&ch, victim.fighting) || is_arena(victim))
        return false;
    text_to_char("Kill stealing is not permitted.\n\r", ch);
    return true;
}

// The mobile test runs first, so that no refusal is told about a player victim.
bool refuse_kill_stealing(const character& ch, const character& victim)
{
    return is_npc(victim) && refuse_interference(ch, victim);
}

bool refuse_blinding(character& ch, character& victim)
{
    const bool blind = victim.affected_by.has(AFF_BLIND);
    if (blind)
        act("$E's already been blinded.", ch, {}, victim, TO_ACTOR);
    else if (&victim == &ch)
        text_to_char("Very funny.\n\r", ch);
    return blind || &victim == &ch;
}

bool is_charmed_by(const character& ch, const character& master)
{
    return ch.affected_by.has(AFF_CHARM) && ch.master == &master;
}

bool has_level_for(const character& ch, int sn)
{
    return is_npc(ch) || ch.level >= row_of(skill_table[sn].skill_level, ch.char_class);
}

// Widened so that the product cannot overflow, and divided by at least 1 so that a maximum of 0
// does no harm. With 50 of 200 hit points the result is 25.
int64_t hp_percent(const character& ch)
{
    return int64_t{ch.hp} * 100 / std::max(ch.max_hp, 1);
}

void impose_skill_wait(character& ch, int sn)
{
    impose_wait(ch, skill_table[sn].beats);
}

// The victim and the others are told only while both fighters remain, and the answer also covers
// programs run by the last text.
bool narrate(const attack_texts& texts, character& ch, character& victim, object* obj)
{
    const fight_watch fight{ch, victim};
    act(texts.to_actor, ch, obj, victim, TO_ACTOR);
    if (!fight.ended())
        act(texts.to_victim, ch, obj, victim, TO_VICT);
    if (!fight.ended())
        act(texts.to_others, ch, obj, victim, texts.others);
    return !fight.ended();
}

// With skill 60 and bonus 10 a roll below 70 hits. Against a sleeper, skill 2 is enough whatever
// the roll, while skill 1 still depends on it.
bool rolls_skill_attack(const character& ch, const character& victim, int sn, int bonus)
{
    const int percent = get_skill(ch, sn);
    return random_percent() < int64_t{percent} + bonus || (percent >= 2 && !is_awake(victim));
}

// The lesson precedes the blow, since even a blow of 0 can set off the victim's kill program.
void miss_with_skill(character& ch, character& victim, int sn)
{
    improve_skill(ch, sn, false, 1);
    damage(ch, victim, 0, sn, DAM_NONE, true);
}

bool attempt_skill_attack(character& ch, character& victim, int sn, int bonus)
{
    check_killer(ch, victim);
    impose_skill_wait(ch, sn);
    if (!rolls_skill_attack(ch, victim, sn, bonus)) {
        miss_with_skill(ch, victim, sn);
        return false;
    }
    improve_skill(ch, sn, true, 1);
    return true;
}

// Rolls against the bare skill, without the rule for sleeping victims in `rolls_skill_attack`.
void strike_with_form(character& ch, character& victim, int sn)
{
    if (random_percent() < get_skill(ch, sn))
        offhand_hit(ch, victim, sn);
    else
        damage(ch, victim, 0, sn, DAM_NONE, true);
}

void sweep_room(const sweeping_attack& attack, character& ch)
{
    // Taken before anything is said, so the loop keeps to the room where the sweep began.
    const room_index& room = *ch.in_room;
    const presence_watch presence{ch};
    object* weapon = get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED);
    act(attack.start_to_room, ch, weapon, {}, TO_ROOM);
    act(attack.start_to_actor, ch, weapon, {}, TO_ACTOR);

    bool struck = false;
    for (character& victim : room.characters) {
        if (presence.ended())
            return;
        if (&victim == &ch || is_safe(ch, victim) || is_team_mate(ch, victim))
            continue;
        // Set before the telling, so a victim lost to a program still counts and the attacker does
        // not go on to sweep at nothing.
        struck = true;
        if (narrate({.to_victim = attack.to_victim}, ch, victim))
            attack.strike(ch, victim);
    }
    if (!struck && !presence.ended())
        sweep_at_nothing(attack, ch);
}

// The caller must have checked for RALLY_MANA already. With percent 75, in a fight and at half
// health, the chance is 75 + 10 + 25 - 25 = 85; at full health it falls to 60. Success heals twice
// the level, up to the maximum.
bool attempt_rally(character& ch, int percent)
{
    const int64_t chance = percent + (ch.position == POSITION_FIGHTING ? 10 : 0) + 25 - hp_percent(ch) / 2;
    if (random_percent() >= chance) {
        ch.mana -= RALLY_MANA / 2;
        return false;
    }
    ch.mana -= RALLY_MANA;
    ch.hp = std::min(saturate(ch.hp + int64_t{2} * ch.level), ch.max_hp);
    return true;
}

// Works on its own copy of the affect, so the caller can go on using the one it passed.
void affect_add_hit_and_damage(character& ch, affect aff, int modifier)
{
    aff.location = APPLY_HITROLL;
    aff.modifier = modifier;
    affect_add_twins(ch, aff, APPLY_DAMROLL, modifier);
}
