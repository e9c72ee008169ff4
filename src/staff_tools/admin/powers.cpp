/*
 * Gives staff power over characters: setting level and trust, healing, ending fights, forcing
 * commands, and hiding or changing the actor's own settings. A command parses its words, finds the
 * victim, checks limits against effective_trust, and hands the work to a helper that assumes these
 * checks are done. Forced commands may end either party or start a shutdown, so the state is
 * tested again around them. The two ways of hiding share one routine, driven by a table of texts
 * and a pointer to the level field.
 */
#include "staff_tools/admin/powers.hpp"

#include "core/core.hpp"
#include "core/storage/player_file.hpp"
#include "gameplay/events/participants.hpp"
#include "mechanics/progression/levels.hpp"
#include "staff_tools/admin/targets.hpp"

namespace {

// Needed to force a single player and for the word `all`. A mobile needs no fixed trust, only that
// the actor outranks it.
constexpr int TRUST_TO_FORCE_PLAYERS = 107;
constexpr int TRUST_TO_RESTORE_ALL = 109;

// What a player's equipment and affects add to one value.
int64_t bonus_to(const character& ch, apply_location location)
{
    // Summed in 64 bits, so callers can add a base value and saturate once at the end. Objects
    // count only while worn: a worn +20, a carried +10 and an affect of -5 give 15.
    int64_t bonus = 0;
    const auto add = [&](const affect& aff) { bonus += aff.location == location ? aff.modifier : 0; };
    for (const object& obj : ch.carrying)
        if (is_worn(obj))
            for_each_affect_of(obj, add);
    for (const affect& aff : ch.affected)
        add(aff);
    return bonus;
}

// Rebuilds a player as of level 1, keeping what equipment and affects add: a base of 10 hit points
// with +25 worn gives a maximum of 35. The victim must have pcdata.
void return_to_first_level(character& ch)
{
    pcdata& data = *ch.pcdata;
    data.perm_hp = 10;
    data.perm_mana = 100;
    data.perm_move = 100;
    ch.hp = ch.max_hp = saturate(data.perm_hp + bonus_to(ch, APPLY_HP));
    ch.mana = ch.max_mana = saturate(data.perm_mana + bonus_to(ch, APPLY_MANA));
    ch.move = ch.max_move = saturate(data.perm_move + bonus_to(ch, APPLY_MOVE));
    ch.level = 1;

    // The gains of level 1 are applied in full except for practices, whose count is put back as it
    // was.
    const int practices = ch.practice;
    apply_level_gains(ch, true);
    ch.practice = practices;
}

// Sets the level by replaying the gains of each level. Lowering first goes back to level 1 and
// climbs from there: from 30 to 10 means a reset and then nine rounds, for levels 2 to 10. Asking
// for the present level takes the same path and so rebuilds the character.
void advance(const character& ch, character& victim, int level)
{
    if (level > victim.level) {
        text_to_char("Raising a player's level!\n\r", ch);
        text_to_char("**** OOOOHHHHHHHHHH  YYYYEEEESSS ****\n\r", victim);
    } else {
        text_to_char("Lowering a player's level!\n\r", ch);
        text_to_char("**** OOOOHHHHHHHHHH  NNNNOOOO ****\n\r", victim);
        return_to_first_level(victim);
    }
    while (victim.level < level) {
        // Raised first, so that apply_level_gains works with the level just reached.
        ++victim.level;
        apply_level_gains(victim, true);
    }

    format_to_char(victim, "You are now level %d.\n\r", level);
    apply_autotitle(victim);
    // Experience is set to match the level: at a cost of 1000 a level, level 10 gets 10000. The
    // product is taken in 64 bits and then saturated, as it may exceed an int.
    victim.exp = saturate(int64_t{level_exp_cost(victim, victim.pcdata->points)} * level);
    victim.trust = 0;
    save_char_obj(victim);
}

void restore(character& ch, character& victim)
{
    // Only these afflictions are lifted; other affects stay. Hold person is cleared as a flag, not
    // through its sn.
    for (const int sn : {sn_plague, sn_poison, sn_blindness, sn_sleep, sn_curse, sn_coat, sn_dagashi_poison})
        affect_remove_sn(victim, sn);
    victim.affected_by2.clear(AFF2_HOLD_PERSON);
    restore_vitals(victim);
    act("$n has restored you.", ch, {}, victim, TO_VICT);
}

void restore_room(character& ch)
{
    // The actor must be in a room. Everyone in it is restored, mobiles and the actor too.
    const room_index& room = *ch.in_room;
    for (character& victim : room.characters)
        restore(ch, victim);
    report_deed(act_format("$N restored room %d.", room.vnum), ch, WIZNET_RESTORE);
    text_to_char("Room restored.\n\r", ch);
}

void restore_all(character& ch)
{
    // This looks at the character a descriptor controls now, so staff switched into a mobile are
    // passed over.
    for (const descriptor& d : descriptor_list)
        if (d.ch && is_player(*d.ch))
            restore(ch, *d.ch);
    text_to_char("All active players restored.\n\r", ch);
}

// The players that one word of `force` stands for.
struct crowd {
    std::string_view name;
    int trust; // that it takes
    // Both bounds are inclusive.
    int lowest_level;
    int highest_level;
};

// `players` and `gods` meet at LEVEL_HERO without overlap, so a player at exactly that level
// belongs to `gods`. INT_MIN and INT_MAX leave an end open.
constexpr crowd crowds[] = {
    {"all", TRUST_TO_FORCE_PLAYERS, INT_MIN, INT_MAX},
    {"players", 108, INT_MIN, LEVEL_HERO - 1},
    {"gods", 108, LEVEL_HERO, INT_MAX},
};

void compel(character& ch, character& victim, std::string_view command)
{
    // Watched from before the message, so the command is not run for a victim that ended while
    // being told.
    const life_watch life{victim};
    act("$n forces you to '$t'.", ch, command, victim, TO_VICT);
    if (!life.ended())
        interpret_for(ch, victim, command);
}

void force_crowd(character& ch, const crowd& whom, std::string_view command)
{
    if (effective_trust(ch) < whom.trust)
        return text_to_char("Not at your level!\n\r", ch);

    // Any forced command may end the actor or request a shutdown, so both are tested before the
    // next victim.
    for (character& victim : char_list) {
        if (!ch.valid || shutdown_requested)
            return;
        if (is_player(victim) && victim.in_room && has_more_trust(ch, victim) &&
            is_between(victim.level, whom.lowest_level, whom.highest_level))
            compel(ch, victim, command);
    }
    text_to_char("Ok.\n\r", ch);
}

// The order decides which refusal is given. With trust 105 an actor can force a mobile it
// outranks, but is stopped by the last test when the victim is a player.
void force_one(character& ch, character& victim, std::string_view command)
{
    if (&victim == &ch)
        return text_to_char("Aye aye, right away!\n\r", ch);
    if (refuse_private_victim(ch, victim))
        return;
    if (!has_more_trust(ch, victim))
        return text_to_char("Do it yourself!\n\r", ch);
    if (is_player(victim) && effective_trust(ch) < TRUST_TO_FORCE_PLAYERS)
        return text_to_char("Not at your level!\n\r", ch);

    compel(ch, victim, command);
    text_to_char("Ok.\n\r", ch);
}

struct concealment {
    // Points to the field of character that this kind of hiding uses, so conceal can serve both.
    int character::*level;
    std::string_view bad_level;
    act_template hidden_to_room;
    std::string_view hidden_to_actor;
    act_template shown_to_room;
    std::string_view shown_to_actor;
};

constexpr concealment INVISIBILITY{
    &character::invis_level,           "Invis level must be between 2 and your level.\n\r",
    "$n slowly fades into thin air.",  "You slowly vanish into thin air.\n\r",
    "$n slowly fades into existence.", "You slowly fade back into existence.\n\r",
};

constexpr concealment INCOGNITO{
    &character::incog_level,    "Incog level must be between 2 and your level.\n\r",
    "$n cloaks $s presence.",   "You cloak your presence.\n\r",
    "$n is no longer cloaked.", "You are no longer cloaked.\n\r",
};

void conceal(character& ch, std::string_view argument, const concealment& kind)
{
    int& level = ch.*kind.level;
    if (const std::string word = first_word(argument); word.empty()) {
        // Without a word this is a switch: at trust 105 the level goes from 0 to 105, and the next
        // call takes it back to 0. A number sets the level whatever it was, and being at least 2
        // it never reveals the actor.
        level = level != 0 ? 0 : effective_trust(ch);
    } else if (is_between(to_number(word), 2, effective_trust(ch))) {
        level = to_number(word);
        ch.reply = nullptr;
    } else {
        return text_to_char(kind.bad_level, ch);
    }

    const bool hidden = level != 0;
    act(hidden ? kind.hidden_to_room : kind.shown_to_room, ch, {}, {}, TO_ROOM);
    text_to_char(hidden ? kind.hidden_to_actor : kind.shown_to_actor, ch);
}

} // namespace

void do_advance(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    const std::string number = first_word(argument);
    if (name.empty() || !is_integer_text(number))
        return text_to_char("Syntax: advance <char> <level>.\n\r", ch);
    character* victim = find_player_victim(ch, name, "That player is not here.\n\r");
    if (!victim)
        return;

    const int level = to_number(number);
    // Unlike trust, a level of 0 is refused, because the climb in advance starts from 1.
    if (!is_between(level, 1, MAX_LEVEL))
        return format_to_char(ch, "Level must be 1 to %d.\n\r", MAX_LEVEL);
    if (level > effective_trust(ch))
        return text_to_char("Limited to your trust level.\n\r", ch);
    advance(ch, *victim, level);
}

void do_trust(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    const std::string number = first_word(argument);
    if (name.empty() || !is_integer_text(number))
        return text_to_char("Syntax: trust <char> <level>.\n\r", ch);
    character* victim = find_victim(ch, name, "That player is not here.\n\r");
    if (!victim)
        return;

    const int trust = to_number(number);
    if (!is_between(trust, 0, MAX_LEVEL))
        return format_to_char(ch, "Level must be 0 (reset) or 1 to %d.\n\r", MAX_LEVEL);
    if (trust > effective_trust(ch))
        return text_to_char("Limited to your trust.\n\r", ch);
    // Mobiles can be given trust too, and nothing is saved here; advance later sets the value back
    // to 0.
    victim->trust = trust;
}

void do_restore(character& ch, std::string_view argument)
{
    const std::string name = first_word(argument);
    if (name.empty() || name == "room")
        return restore_room(ch);
    // With less trust, `all` is not refused but falls through and is looked up as a name.
    if (name == "all" && effective_trust(ch) >= TRUST_TO_RESTORE_ALL)
        return restore_all(ch);

    if (character* victim = find_victim(ch, name)) {
        restore(ch, *victim);
        report_deed(act_format("$N restored %s", display_name(*victim)), ch, WIZNET_RESTORE);
        text_to_char("Ok.\n\r", ch);
    }
}

void do_peace(character& ch, std::string_view)
{
    for (character& occupant : ch.in_room->characters) {
        if (occupant.fighting)
            clear_fighting(occupant, true);
        // For players the same field holds PLR_ flags, so ACT_ flags may be cleared on mobiles
        // only.
        if (is_npc(occupant))
            occupant.act.clear(ACT_AGGRESSIVE);
    }
    text_to_char("Ok.\n\r", ch);
}

void do_force(character& ch, std::string_view argument)
{
    const std::string name = peel_argument(argument);
    if (name.empty() || argument.empty())
        return text_to_char("Force whom to do what?\n\r", ch);
    // Tested before anyone is looked up, so it holds for crowds as well. Any beginning of `mob` is
    // caught: `m`, `mo` and `mob`.
    if (const std::string verb = first_word(argument); verb == "delete" || is_prefix(verb, "mob"))
        return text_to_char("That will NOT be done.\n\r", ch);

    // The crowd words win over a character who bears such a name.
    if (const auto whom = std::ranges::find(crowds, name, &crowd::name); whom != std::end(crowds))
        force_crowd(ch, *whom, argument);
    else if (character* victim = find_victim(ch, name))
        force_one(ch, *victim, argument);
}

void do_invis(character& ch, std::string_view argument)
{
    conceal(ch, argument, INVISIBILITY);
}

void do_incognito(character& ch, std::string_view argument)
{
    conceal(ch, argument, INCOGNITO);
}

void do_holylight(character& ch, std::string_view)
{
    if (is_npc(ch))
        return;
    ch.act.toggle(PLR_HOLYLIGHT);
    text_to_char(ch.act.has(PLR_HOLYLIGHT) ? "Holy light mode on.\n\r" : "Holy light mode off.\n\r", ch);
}

void do_prefi(character& ch, std::string_view)
{
    // Leaves the prefix alone, whereas `prefix` without an argument clears it.
    text_to_char("You cannot abbreviate the prefix command.\r\n", ch);
}

void do_prefix(character& ch, std::string_view argument)
{
    // The prefix that is put before the lines of switched staff is that of their own character.
    shared_text& prefix = ch.desc ? own_character(*ch.desc)->prefix : ch.prefix;
    // The reply depends on the old prefix, so it is chosen before the assignment below. An empty
    // argument then clears the prefix.
    if (argument.empty())
        text_to_char(prefix.empty() ? "You have no prefix to clear.\r\n" : "Prefix removed.\r\n", ch);
    else if (prefix.empty())
        format_to_char(ch, "Prefix set to %s.\r\n", argument);
    else
        format_to_char(ch, "Prefix changed to %s.\r\n", argument);
    prefix = argument;
}
