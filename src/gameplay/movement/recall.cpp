/*
 * Takes characters home by prayer and stores the route of a speedwalk. Both recall commands only
 * choose a destination and a refusal text; recall does the checks, breaks off a fight if there is
 * one, moves the character and then repeats itself for the pet. do_speedwalk takes no step itself,
 * but leaves a checked route in the connection's run_buffer.
 */
#include "gameplay/movement/recall.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/information/look.hpp"
#include "mechanics/progression/improvement.hpp"
#include "mechanics/progression/levels.hpp"

namespace {

// The better the skill, the likelier this fails.
bool break_off_fight(character& ch)
{
    constexpr int FAILURE_LAG = 4;
    constexpr int EXP_LOSS = 25;
    constexpr int LINK_DEAD_EXP_LOSS = 50;

    // Multiplied before it is divided, to keep the integer result: a skill of 75 gives 60, and a
    // roll below 60 fails.
    if (random_percent() < get_skill(ch, sn_recall) * 80 / 100) {
        improve_skill(ch, sn_recall, false, 6);
        impose_wait(ch, FAILURE_LAG);
        text_to_char("You failed!.\n\r", ch);
        return false;
    }

    // Losing the connection doubles the price from 25 to 50.
    const int loss = ch.desc ? EXP_LOSS : LINK_DEAD_EXP_LOSS;
    add_experience(ch, -loss);
    improve_skill(ch, sn_recall, true, 4);
    format_to_char(ch, "You recall from combat!  You lose %d exps.\n\r", loss);
    clear_fighting(ch, true);
    return true;
}

void recall(character& ch, int vnum, std::string_view forsaken_text)
{
    // Pets are let through because the call at the end of this function brings them here.
    if (is_npc(ch) && !ch.act.has(ACT_PET))
        return text_to_char("Only players can recall.\n\r", ch);

    // Messages to the room can start programs that kill the character, so life is checked after
    // each one before ch is used again.
    const life_watch life{ch};
    act("$n prays for transportation!", ch, {}, {}, TO_ROOM);
    if (life.ended())
        return;

    room_index* home = get_room_index(vnum);
    if (!home)
        return text_to_char("You are completely lost.\n\r", ch);
    if (ch.in_room == home)
        return;
    if (ch.in_room->room_flags.has(ROOM_NO_RECALL) || ch.affected_by.has(AFF_CURSE))
        return text_to_char(forsaken_text, ch);
    if (ch.in_room->room_flags.has(ROOM_ARENA | ROOM_HON_CIRC))
        return text_to_char("You can't recall while in the Honor Circle or the Arena, that's cheating", ch);
    // Comes after all the refusals, so that no experience is lost on a recall that could not
    // happen.
    if (ch.fighting && !break_off_fight(ch))
        return;

    act("$n disappears.", ch, {}, {}, TO_ROOM);
    if (life.ended())
        return;

    relocate_char(ch, home);
    act("$n appears in the room.", ch, {}, {}, TO_ROOM);
    if (life.ended())
        return;

    do_look(ch, "auto");
    // The pet gets its owner's vnum, so it follows to a clan hall too, but it passes the same
    // checks from the room it stands in and may be left behind.
    if (ch.pet)
        recall(*ch.pet, vnum, forsaken_text);
}

} // namespace

void do_recall(character& ch, std::string_view)
{
    recall(ch, ROOM_VNUM_TEMPLE,
           "{WMorvek has forsaken you.{x\n\r"
           "{WRetard Note: This means you're either cursed, or in a no recall room{x\n\r");
}

void do_clanrecall(character& ch, std::string_view)
{
    recall(ch, get_guild(ch.clan).hall, "The Gods have forsaken you.\n\r");
}

void do_speedwalk(character& ch, std::string_view argument)
{
    if (!ch.desc || argument.empty())
        return text_to_char("You run in place!\n\r", ch);

    // Joining the words lets "3n 2e" and "3n2e" mean the same.
    std::string run;
    while (!argument.empty())
        run += peel_argument(argument);

    // An "o" opens the door in the direction after it.
    if (run.find_first_not_of("neswudo0123456789") != run.npos)
        return text_to_char("Invalid direction!\n\r", ch);

    const std::size_t last_step = run.find_last_of("neswud");
    if (last_step == run.npos)
        return text_to_char("No directions specified!\n\r", ch);

    // A count after the last direction has nothing to repeat.
    ch.desc->run_buffer = run.substr(0, run.find_first_of("0123456789", last_step));
    text_to_char("You start running...\n\r", ch);
}
