/*
 * Runs a set of battle stances and one weapon attack. The stance commands build a timed affect
 * with stance() and attach it together with changes to the hit and damage rolls. The affect's
 * skill number and its bit in affected_by2 are the shared state by which other commands tell
 * whether cover is on, and leave_cover removes both. A shield wall costs striking power, whereas a
 * fort adds to it. Forts are ordinary objects in a room, built by one command and entered by
 * another.
 */
#include "mechanics/classes/legionare.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/information/settings.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/progression/improvement.hpp"

namespace {

// Starts an affect that carries just the bit and no modifier. A larger levels_per_tick means a
// shorter stay: at level 50, 30 gives about 1 tick and 5 gives about 10.
affect stance(const character& ch, int sn, affect2_flag bit, int levels_per_tick)
{
    return {.where = WHERE_AFFECTS2,
            .sn = sn,
            .level = ch.level,
            .duration = fuzz_number(ch.level / levels_per_tick),
            .bitvector = bit};
}

// Adds the rolls first and then reuses the same affect for armor, so the three changes share one
// duration and skill number.
void join_phalanx(character& ch)
{
    affect formation = stance(ch, sn_phalanx, AFF2_PHALANX, 30);
    // Two thirds of the level, 33 at level 50. At level 1 the division gives 0, which is raised to
    // 1.
    affect_add_hit_and_damage(ch, formation, std::max(1, saturate(int64_t{ch.level} * 2 / 3)));
    formation.location = APPLY_AC;
    // Lower armor is better. Level 50 gives 16 * -15 = -240, and levels 1 and 2, whose third is 0,
    // still get -10.
    formation.modifier = ch.level / 3 == 0 ? -10 : saturate(int64_t{ch.level} / 3 * -15);
    affect_add(ch, formation);
    announce(ch, "You shift into the Phalanx position, ready for attack\n\r",
             "$n moves into a phalanx position, readying for attack");
}

// Cover changes hit roll and damage roll by half the level: `sign` tells which way.
void take_cover(character& ch, const affect& cover, int sign)
{
    affect_add(ch, cover);
    // The minimum of 1 is applied before the sign, so even at level 1 cover changes the rolls by 1
    // either way.
    affect_add_hit_and_damage(ch, cover, sign * std::max(1, ch.level / 2));
}

// Removing by skill number takes the bare affect and its roll changes together. The bit is then
// cleared on its own, so it is gone even if something else had set it too.
void leave_cover(character& ch, int sn, affect2_flag bit)
{
    affect_remove_sn(ch, sn);
    ch.affected_by2.clear(bit);
}

} // namespace

void do_strike(character& ch, std::string_view argument)
{
    character* victim = victim_of_skill(ch, argument, sn_strike);
    if (!victim)
        return;
    if (!get_obj_at_wear_loc(ch, WEAR_LOC_WIELDED))
        return text_to_char("You must wield a weapon to strike your enemy.\n\r", ch);
    // The extra off-hand hit follows only when the strike itself reports success.
    if (attempt_skill_attack(ch, *victim, sn_strike))
        offhand_hit(ch, *victim, sn_strike);
}

void do_phalanx(character& ch, std::string_view)
{
    const int percent = get_skill(ch, sn_phalanx);
    if (percent == 0)
        return text_to_char("You are unable to join the phalanx formation, and you hang your head in shame\n\r", ch);
    if (ch.affected_by.has(AFF_CALM))
        return text_to_char("You're feeling to mellow to move int a phalanx.\n\r", ch);
    if (has_affect_sn(ch, sn_phalanx))
        return text_to_char("You're already in the Phalanx formation dummy.", ch);
    if (ch.mana < RALLY_MANA)
        return text_to_char("You can't get up enough energy.\n\r", ch);

    // The outcome is kept because it decides both the stance and how the skill improves. The wait
    // follows either way.
    const bool joined = attempt_rally(ch, percent);
    impose_skill_wait(ch, sn_phalanx);
    if (joined)
        join_phalanx(ch);
    else
        text_to_char("Your movements are to slow, and the phalanx moves off without you\n\r", ch);
    improve_skill(ch, sn_phalanx, joined, 2);
}

void do_shield_wall(character& ch, std::string_view)
{
    if (ch.affected_by2.has(AFF2_SHIELD_WALL))
        return text_to_char("You are already protected by your shield\n\r", ch);
    if (!get_obj_at_wear_loc(ch, WEAR_LOC_SHIELD))
        return text_to_char("You can't very well hide behind something you aren't using now can you\n\r", ch);
    if (get_skill(ch, sn_shield_wall) == 0)
        return text_to_char("You can't hide behind your shield because you are to oafish.\n\r", ch);
    if (ch.position < POSITION_STANDING)
        return text_to_char("How do you expect to hide behind your shield when you're sleeping?\n\r", ch);

    // There is no roll: whoever passes the checks gets the cover. The -1 makes the shield cost
    // half the level in hit and damage rolls.
    take_cover(ch, stance(ch, sn_shield_wall, AFF2_SHIELD_WALL, 30), -1);
    announce(ch, "You sucsessfully protect your entire body behind your shield\n\r",
             "$n hunkers down behind $s shield");
    improve_skill(ch, sn_shield_wall, true, 2);
}

void do_emerge(character& ch, std::string_view)
{
    // Needs the skill's affect as well as the bit, so a shield wall bit from another source cannot
    // be dropped here.
    if (!has_affect_sn(ch, sn_shield_wall) || !ch.affected_by2.has(AFF2_SHIELD_WALL))
        return text_to_char("You moron, you arent hiding behind a shield right now\n\r", ch);

    leave_cover(ch, sn_shield_wall, AFF2_SHIELD_WALL);
    announce(ch, "You emerge from behind your shield, ready once again to battle at your fullest potential\n\r",
             "$n pops out from behind $s shield, ready to fight you man to man\n\r");
}

void do_fortify(character& ch, std::string_view argument)
{
    if (get_skill(ch, sn_fortify) == 0)
        return text_to_char("You are totally lost when it comes to building fortifications\n\r", ch);

    // The two calls must stay in this order, since each takes the next word or quoted text off the
    // argument: the first becomes the short description, the second the long one. Tildes are
    // replaced because a tilde ends a string in the text files of this family of games.
    const std::string short_text = replace_tildes(peel_argument_keep_case(argument));
    const std::string long_text = replace_tildes(peel_argument_keep_case(argument));
    // Fixed before the messages go out, so the fort rises where the work began even if the builder
    // is moved meanwhile.
    room_index& site = *ch.in_room;
    announce(ch, "You begin building a protective wooden fort\n\r", "$n begins to build a wooden fort\n\r");
    improve_skill(ch, sn_fortify, true, 2);
    impose_skill_wait(ch, sn_fortify);

    object* fort = conjure_into_room(OBJ_VNUM_FORT, site);
    // Custom texts are used as a pair. With just one given, the fort keeps both texts of its
    // prototype.
    if (fort && !short_text.empty() && !long_text.empty()) {
        fort->short_descr = short_text;
        fort->description = long_text;
    }
    improve_skill(ch, sn_fortify, true, 2);
}

void do_enterfort(character& ch, std::string_view argument)
{
    if (first_word(argument).empty())
        return text_to_char("Which fort would you like to enter?", ch);
    const object* fort = get_obj_in_list(ch, argument, ch.in_room->contents);
    if (!fort)
        return text_to_char("You don't see that here.\n\r", ch);
    if (ch.affected_by2.has(AFF2_FORTIFY))
        return text_to_char("You are already in a fort you bastard\n\r", ch);
    if (fort->item_type != ITEM_FORT)
        return;

    // Here the sign is positive: at level 50 the fort adds 25 to the hit and damage rolls, for
    // about 10 ticks.
    take_cover(ch, stance(ch, sn_fortify, AFF2_FORTIFY, 5), +1);
    announce(ch, "{WYou enter the fort, prepared to defend it with your life{x\n\r", "{W$n enters the fortification{x");
}

void do_exitfort(character& ch, std::string_view)
{
    // Asks for the affect alone, not the bit; leave_cover clears both in any case.
    if (!has_affect_sn(ch, sn_fortify))
        return text_to_char("You aren't in a fortified position at the moment.\n\r", ch);

    leave_cover(ch, sn_fortify, AFF2_FORTIFY);
    set_long_descr(ch, format_text("%s is here.\n\r", ch.name));
    announce(ch, "{WYou exit the fort, once again able to move freely{x\n\r",
             "{W$n exits the fort $e was hiding in{x\n\r");
}
