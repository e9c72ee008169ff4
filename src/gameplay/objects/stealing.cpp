/*
 * Resolves one attempt to take coins or an object from another character in the same room.
 * do_steal checks the request, imposes the wait, then lets goes_unnoticed decide between the theft
 * and get_caught. Coins are taken as a random share of each purse, while an object must pass
 * limits on level, hands and weight. Being caught ends the thief's stealth, raises the alarm, and
 * leads to a thief flag when the victim is a player or to a fight when it is not.
 */
#include "gameplay/objects/stealing.hpp"

#include "core/core.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/movement/positions.hpp"
#include "gameplay/objects/handling.hpp"
#include "gameplay/talk/speech.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// Between two players.
constexpr int WIDEST_LEVEL_GAP = 7;

bool goes_unnoticed(const character& ch, const character& victim)
{
    const int roll = random_percent();
    // The skill must reach the roll plus this handicap. With a skill of 80, an awake victim that
    // sees the thief calls for a roll of 30 or less, one that does not see the thief 55, and a
    // sleeping one 90.
    const int wariness = !is_awake(victim) ? -10 : !sees_char(victim, ch) ? 25 : 50;
    if (is_npc(ch))
        return true;
    // A gap of 7 levels still leaves a chance, a gap of 8 does not, whatever the roll. The wider
    // type keeps the subtraction from overflowing.
    if (is_player(victim) && std::abs(int64_t{ch.level} - victim.level) > WIDEST_LEVEL_GAP)
        return false;
    return roll + wariness <= get_skill(ch, sn_steal) && is_in_guild(ch);
}

std::string outcry_against(const character& thief)
{
    switch (random_range(0, 3)) {
    case 0:
        return format_text("%s is a lousy thief!", thief.name);
    case 1:
        return format_text("%s couldn't rob %s way out of a paper bag!", thief.name,
                           thief.sex == SEX_FEMALE ? "her" : "his");
    case 2:
        return format_text("%s tried to rob me!", thief.name);
    default:
        return format_text("Keep your hands out of there, %s!", thief.name);
    }
}

// Mobiles are made with COMM_NOSHOUT, so few of them get the outcry out.
void raise_alarm(character& ch, character& victim)
{
    // A message or command can end the encounter, so the scene is asked again before each
    // following step.
    const engagement scene{ch, victim};
    act("$n tried to steal from you.\n\r", ch, {}, victim, TO_VICT);
    if (scene.holds())
        act("$n tried to steal from $N.\n\r", ch, {}, victim, TO_ROOM_NOT_VICT);
    if (scene.holds() && !is_awake(victim))
        do_wake(victim, "");
    if (scene.holds() && is_awake(victim))
        do_yell(victim, outcry_against(ch));
}

void brand_thief(character& ch, const character& victim)
{
    // Sent even when the thief is flagged already; the flag, the notice and the save are for the
    // first time only.
    wiznet_broadcast(act_format("$N tried to steal from %s.", victim.name), &ch, nullptr, WIZNET_FLAGS, {}, 0);
    if (ch.act.has(PLR_THIEF))
        return;
    ch.act.set(PLR_THIEF);
    text_to_char("*** You are now a THIEF!! ***\n\r", ch);
    save_char_obj(ch);
}

// Only players are ever caught.
void get_caught(character& ch, character& victim)
{
    text_to_char("Oops.\n\r", ch);
    // Affect and flag are removed separately, so a flag that does not come from the affect goes as
    // well.
    affect_remove_sn(ch, sn_sneak);
    ch.affected_by.clear(AFF_SNEAK);
    affect_remove_sn(ch, sn_shadowslip);
    ch.affected_by2.clear(AFF2_SHADOW_SLIP);

    const engagement scene{ch, victim};
    raise_alarm(ch, victim);
    // The alarm may have cost either of them their life, and the victim is read next.
    if (!scene.both_live())
        return;
    if (is_player(victim))
        return brand_thief(ch, victim);
    improve_skill(ch, sn_steal, false, 2);
    if (scene.holds())
        attack_round(victim, ch, ATTACK_TYPE_NONE);
}

// Moves a random share of one kind of coin, and answers how many.
int pilfer(int& from, int& into, int thief_level)
{
    // The share grows with level: at half of MAX_LEVEL the highest roll takes half the purse.
    // Rounding down can leave nothing from a small one.
    const int64_t share = int64_t{random_range(1, thief_level)} * from / MAX_LEVEL;
    // No more is moved than the purse holds, nor more than the other can take without passing
    // INT_MAX. A negative purse yields 0.
    const int64_t most = std::min<int64_t>(from, int64_t{INT_MAX} - into);
    const int coins = std::max(saturate(std::min(share, most)), 0);
    from -= coins;
    into += coins;
    return coins;
}

void steal_coins(character& ch, character& victim)
{
    const int gold = pilfer(victim.gold, ch.gold, ch.level);
    const int silver = pilfer(victim.silver, ch.silver, ch.level);
    if (gold == 0 && silver == 0)
        return text_to_char("You couldn't get any coins.\n\r", ch);

    if (silver == 0)
        format_to_char(ch, "Bingo!  You got %d gold coins.\n\r", gold);
    else if (gold == 0)
        format_to_char(ch, "Bingo!  You got %d silver coins.\n\r", silver);
    else
        format_to_char(ch, "Bingo!  You got %d silver and %d gold coins.\n\r", silver, gold);
    improve_skill(ch, sn_steal, true, 2);
}

void steal_object(character& ch, character& victim, std::string_view name)
{
    object* obj = get_obj_inventory(victim, name, &ch);
    if (!obj)
        return text_to_char("You can't find it.\n\r", ch);
    if (!may_drop_obj(ch, *obj) || obj->extra_flags.has(EXTRA_INVENTORY) || obj->level > ch.level)
        return text_to_char("You can't pry it away.\n\r", ch);
    if (!has_hands_for(ch, *obj))
        return text_to_char("You have your hands full.\n\r", ch);
    if (int64_t{ch.carry_weight} + obj_carry_weight(*obj) > carry_weight_max(ch))
        return text_to_char("You can't carry that much weight.\n\r", ch);

    obj_into_char(*obj, ch);
    act("You pocket $p.", ch, obj, {}, TO_ACTOR);
    improve_skill(ch, sn_steal, true, 2);
    text_to_char("Got it!\n\r", ch);
}

} // namespace

void do_steal(character& ch, std::string_view argument)
{
    const std::string what = peel_argument(argument);
    const std::string whom = peel_argument(argument);
    if (what.empty() || whom.empty())
        return text_to_char("Steal what from whom?\n\r", ch);

    character* victim = get_char_room(ch, whom);
    if (!victim)
        return text_to_char("They aren't here.\n\r", ch);
    if (victim == &ch)
        return text_to_char("That's pointless.\n\r", ch);
    if (is_safe(ch, *victim) || ch.in_room->room_flags.has(ROOM_SAFE))
        return text_to_char("{RThey're in a safe room you piece of crap!{x", ch);
    if (is_npc(*victim) && victim->position == POSITION_FIGHTING)
        return text_to_char("Kill stealing is not permitted.\n\rYou'd better not -- you might get hit.\n\r", ch);

    // The wait is imposed before the outcome is known, so success and failure cost the same; a
    // request refused above costs none.
    impose_wait(ch, skill_table[sn_steal].beats);
    if (!goes_unnoticed(ch, *victim))
        get_caught(ch, *victim);
    else if (name_match_exact(what, "coin coins gold silver"))
        steal_coins(ch, *victim);
    else
        steal_object(ch, *victim, what);
}
