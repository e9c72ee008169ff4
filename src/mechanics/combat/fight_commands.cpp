/*
 * Turns typed combat commands into fights, escapes, surrenders and outright kills. The two that
 * open a fight, do_kill and do_murder, work through their refusals first, then impose a wait and
 * reach attack_round through open_fight. do_flee tries random doors until the room changes, and
 * finish_flight then settles the price and ends the fight. Narration, yelling and moving can end a
 * character's stay in the world, so a watch or a returned flag is checked before the next step
 * relies on the characters.
 */
#include "mechanics/combat/fight_commands.hpp"

#include "core/core.hpp"
#include "core/net/distant_act.hpp"
#include "gameplay/events/wars.hpp"
#include "gameplay/movement/walking.hpp"
#include "gameplay/talk/speech.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/death.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/progression/levels.hpp"
#include "staff_tools/admin/slay_messages.hpp"

namespace {

constexpr int FLEE_ATTEMPTS = 6;
// The message in pay_for_fleeing spells this number out, so the two must change together.
constexpr int FLEE_EXPERIENCE_LOSS = 10;
constexpr int SLAY_TYPES_PER_LINE = 4;

constexpr attack_texts SURRENDER{
    .to_actor = "You surrender to $N!",
    .to_victim = "$n surrenders to you!",
    .to_others = "$n tries to surrender to $N!",
};

constexpr attack_texts COLD_BLOODED_SLAYING{
    .to_actor = "{1You slay $M in cold blood!{x",
    .to_victim = "{1$n slays you in cold blood!{x",
    .to_others = "{1$n slays $N in cold blood!{x",
};

// True when the plain kill command must be refused because both sides are players. Arena fighters,
// victims in a ROOM_HON_CIRC room and victims already flagged as killer or thief are exempt.
bool takes_murder(const character& ch, const character& victim)
{
    return is_player(ch) && is_player(victim) && !is_arena(victim) && !victim.in_room->room_flags.has(ROOM_HON_CIRC) &&
           !victim.act.has(PLR_KILLER | PLR_THIEF);
}

void open_fight(character& ch, character& victim)
{
    // The killer check comes before the round, because the round can leave either party dead.
    check_killer(ch, victim);
    attack_round(ch, victim, ATTACK_TYPE_NONE);
}

void yell_for_help(character& victim, const character& attacker)
{
    invoke_command(victim, do_yell,
                   is_npc(attacker) ? format_text("Help! I am being attacked by %s!", attacker.short_descr)
                                    : format_text("Help!  I am being attacked by %s!", attacker.name));
}

// Tests one exit for one attempt. The null checks must stay first, since the later terms read
// through the pointers. Daze lowers the odds: at 0 the roll passes every time, at 3 about one try
// in four does. Mobiles are also kept out of ROOM_NO_MOB rooms.
bool finds_way_out(const character& ch, const room_exit* exit)
{
    return exit && exit->to_room && !exit->flags.has(EXIT_CLOSED) && random_range(0, ch.daze) == 0 &&
           !(is_npc(ch) && exit->to_room->room_flags.has(ROOM_NO_MOB));
}

void pay_for_fleeing(character& ch)
{
    text_to_char("You flee from combat!\n\r", ch);
    // The level is halved in whole numbers first, so a level 25 thief needs a roll below 3 * 12 =
    // 36 to lose nothing, and a level 1 thief has no chance.
    if (ch.char_class == CLASS_THIEF && random_percent() < 3 * (ch.level / 2))
        return text_to_char("You snuck away safely.\n\r", ch);
    text_to_char("You lost 10 exp.\n\r", ch);
    add_experience(ch, -FLEE_EXPERIENCE_LOSS);
}

// Runs once ch already stands in another room, which is why the room left behind is passed in for
// the message.
void finish_flight(character& ch, room_index& battlefield)
{
    const life_watch life{ch};
    act_in_room("$n has fled!", ch, battlefield);
    if (life.ended())
        return;
    if (is_player(ch))
        pay_for_fleeing(ch);
    // Passing true also releases those who were attacking ch, not just ch.
    clear_fighting(ch, true);
}

// A type without an owner is open to everyone; otherwise the owner's name must match.
bool may_use_slay_type(const character& ch, const slay_message& type)
{
    return type.owner.empty() || same_text(type.owner, ch.name);
}

void list_slay_types(const character& ch)
{
    std::string text = "Available slay types to you are:\n\r";
    int listed = 0;
    for (const slay_message& type : slay_message_list) {
        if (!may_use_slay_type(ch, type))
            continue;
        append_format(text, "%s ", type.name);
        // The count covers the names shown, not the rows skipped, so lines break after the fourth
        // and eighth permitted name.
        if (++listed % SLAY_TYPES_PER_LINE == 0)
            text += "\n\r";
    }
    text_to_char(text + "\n\r", ch);
}

// Uses the first row that both matches the name and is open to ch. An unknown type, or one that
// belongs to somebody else, falls back to the cold-blooded texts without a complaint. The result
// tells do_slay whether to go on with the kill.
bool narrate_slaying(character& ch, character& victim, std::string_view type_name)
{
    for (const slay_message& type : slay_message_list)
        if (!type_name.empty() && same_text(type.name, type_name) && may_use_slay_type(ch, type))
            return narrate({.to_actor = slay_template(type.char_msg),
                            .to_victim = slay_template(type.victim_msg),
                            .to_others = slay_template(type.room_msg)},
                           ch, victim);
    return narrate(COLD_BLOODED_SLAYING, ch, victim);
}

} // namespace

void do_kill(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Kill whom?\n\r", ch);
    character* victim = named_victim(ch, name);
    if (!victim)
        return;
    if (takes_murder(ch, *victim))
        return text_to_char("You must MURDER a player.\n\r", ch);
    if (victim == &ch) {
        text_to_char("You hit yourself.  Ouch!\n\r", ch);
        return attack_round(ch, ch, ATTACK_TYPE_NONE);
    }
    if (is_safe(ch, *victim) || refuse_interference(ch, *victim))
        return;
    if (is_charmed_by(ch, *victim))
        return act("$N is your beloved master.", ch, {}, victim, TO_ACTOR);
    // Naming a new victim in mid-fight does not switch opponents.
    if (ch.position == POSITION_FIGHTING)
        return text_to_char("You do the best you can!\n\r", ch);

    // The wait is set before the round, after which ch may no longer be alive.
    impose_wait(ch, PULSE_VIOLENCE);
    open_fight(ch, *victim);
}

// Attacks nobody, so a shortened word gets a hint instead of a murder.
void do_murde(character& ch, std::string_view)
{
    text_to_char("If you want to MURDER, spell it out.\n\r", ch);
}

// Unlike do_kill, this accepts unflagged players as victims, refuses the character itself
// outright, and lets the victim call for help before the first round.
void do_murder(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty())
        return text_to_char("Murder whom?\n\r", ch);
    // Charmed characters and pets are turned away without a message, so they can't be ordered to
    // murder.
    if (ch.affected_by.has(AFF_CHARM) || (is_npc(ch) && ch.act.has(ACT_PET)))
        return;
    character* victim = named_victim(ch, name);
    if (!victim)
        return;
    if (victim == &ch)
        return text_to_char("Suicide is a mortal sin.\n\r", ch);
    if (is_safe(ch, *victim) || refuse_kill_stealing(ch, *victim))
        return;
    if (ch.position == POSITION_FIGHTING)
        return text_to_char("You do the best you can!\n\r", ch);

    // The watch must exist before the yell, which runs as a full command of the victim and may end
    // either side. The round is skipped if it did.
    const fight_watch fight{ch, *victim};
    impose_wait(ch, PULSE_VIOLENCE);
    yell_for_help(*victim, ch);
    if (!fight.ended())
        open_fight(ch, *victim);
}

void do_flee(character& ch, std::string_view)
{
    if (!ch.fighting) {
        // Repairs a fighting position that has outlived its opponent, so the character isn't stuck
        // in it.
        if (ch.position == POSITION_FIGHTING)
            ch.position = POSITION_STANDING;
        return text_to_char("You aren't fighting anyone.\n\r", ch);
    }
    if (ch.affected_by2.has(AFF2_FORTIFY) || has_affect_sn(ch, sn_fortify))
        return announce(ch, "You cant flee while holed up in a fort\n\r",
                        "$n attempts to flee, but realizes at the last moment that they're stuck in a fort");
    if (ch.affected_by2.has(AFF2_HOLD_PERSON))
        return announce(ch, "You cant flee becuase your legs are stuck to the ground!\n\r",
                        "$n tries to flee, but is held to firmly to run anywhere");

    // Kept by reference because a successful move changes ch.in_room, and both the success test
    // and the farewell message need the old room.
    room_index& battlefield = *ch.in_room;
    const life_watch life{ch};
    // Each attempt draws one direction, and a useless door uses the attempt up. Fleeing can
    // therefore fail even where an open exit exists.
    for (int attempt = 0; attempt < FLEE_ATTEMPTS; ++attempt) {
        const int door = random_direction();
        if (!finds_way_out(ch, battlefield.exits[door]))
            continue;
        do_move(ch, door, false);
        if (life.ended())
            return;
        // The change of room is the sole sign of success: a move that was refused, or that led
        // back here, counts as a failed attempt.
        if (ch.in_room != &battlefield)
            return finish_flight(ch, battlefield);
    }
    text_to_char("PANIC! You couldn't escape!\n\r", ch);
}

void do_surrender(character& ch, std::string_view)
{
    if (!ch.fighting)
        return text_to_char("But you're not fighting!\n\r", ch);

    // Taken before clear_fighting, which resets ch.fighting to null.
    character& victor = *ch.fighting;
    if (!narrate(SURRENDER, ch, victor))
        return;
    clear_fighting(ch, true);
    // The surrender of a mobile, or to a player, ends here. What follows is the answer of a mobile
    // victor to a player.
    if (is_npc(ch) || is_player(victor))
        return;
    // A surrender trigger that fires takes over the victor's response. Without one, or when its
    // chance fails, the victor strikes again.
    if (has_trigger(victor, TRIGGER_SURRENDER) && percent_trigger(victor, &ch, {}, {}, TRIGGER_SURRENDER))
        return;

    act("$N seems to ignore your cowardly act!", ch, {}, victor, TO_ACTOR);
    attack_round(victor, ch, ATTACK_TYPE_NONE);
}

void do_sla(character& ch, std::string_view)
{
    text_to_char("If you want to SLAY, spell it out.\n\r", ch);
}

void do_slay(character& ch, std::string_view argument)
{
    // Peeling the name off the argument leaves the slay type as the next word.
    const std::string name = peel_argument(argument);
    const std::string type_name = first_word(argument);
    if (name.empty())
        return text_to_char("Slay whom?\n\r", ch);
    // At MAX_LEVEL the victim is sought throughout the world, below it just in the room.
    character* victim = ch.level == MAX_LEVEL ? get_char_anywhere(&ch, name) : get_char_room(ch, name);
    if (!victim)
        return text_to_char("They aren't here.\n\r", ch);
    if (victim == &ch)
        return text_to_char("Suicide is a mortal sin.\n\r", ch);
    // Trust protects players of equal or higher level; mobiles get no such check.
    if (is_player(*victim) && victim->level >= effective_trust(ch))
        return text_to_char("You failed.\n\r", ch);
    // The list is reached only after a valid victim has been named, and asking for it kills
    // nobody.
    if (type_name == "list")
        return list_slay_types(ch);

    if (!narrate_slaying(ch, *victim, type_name))
        return;
    // Counted before finish_kill, after which the victim may be gone.
    if (is_player(*victim))
        add_saturating(victim->pcdata->times_slain, 1);
    finish_kill(ch, *victim);
}
