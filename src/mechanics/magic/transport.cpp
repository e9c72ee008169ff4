/*
 * Moves characters between rooms, raises portals, and handles two spells that move nobody,
 * ventriloquism and weather control. Gate, portal, nexus and summon take their target from the
 * shared cast_target_text rather than from the spell_target argument, and so must run while that
 * text still belongs to this cast. They narrow it through reachable_target, and the first three
 * also through portal_destination. Whoever is moved goes through travel, whose result tells
 * whether the traveller is still there to be used afterwards.
 */
#include "mechanics/magic/transport.hpp"

#include "core/core.hpp"
#include "core/world/vnums.hpp"
#include "gameplay/information/look.hpp"
#include "gameplay/movement/portals.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

// Nobody is reached in such a room, whether to travel there or to be fetched.
constexpr flags<room_flag> WARDED_ROOMS = ROOM_ARENA | ROOM_SAFE | ROOM_PRIVATE | ROOM_SOLITARY | ROOM_NO_RECALL;

// Applied only to the room where a teleport would end, after that room has been chosen.
constexpr flags<room_flag> SHIELDED_FROM_TELEPORT =
    ROOM_NO_RECALL | ROOM_HON_CIRC | ROOM_ARENA | ROOM_PRIVATE | ROOM_SOLITARY | ROOM_PET_SHOP | ROOM_IMP_ONLY |
    ROOM_GODS_ONLY | ROOM_HEROES_ONLY | ROOM_NOWHERE | ROOM_CLAN | ROOM_BANK | ROOM_MORGUE;

bool is_reserved(const room_index& room)
{
    return is_between(room.vnum, ROOM_VNUM_FIRST_RESERVED, ROOM_VNUM_LAST_RESERVED);
}

void fail(const character& ch)
{
    text_to_char("You failed.\n\r", ch);
}

// The character that the caster named, when magic can reach it at all.
character* reachable_target(character& ch)
{
    character* target = get_char_anywhere(&ch, cast_target_text);
    // The order matters: the target and its room are tested for null before the room's flags are
    // read.
    if (!target || target == &ch || !target->in_room || target->in_room->room_flags.has(WARDED_ROOMS) ||
        ch.in_room->room_flags.has(ROOM_ARENA))
        return nullptr;

    // Mobs are shielded by an immunity flag, players by being immortal.
    const bool is_beyond_reach = is_npc(*target) ? target->imm_flags.has(IMM_SUMMON) : is_immortal(*target);
    return is_beyond_reach ? nullptr : target;
}

// The room of the named character, when the caster may open a way there.
room_index* portal_destination(character& ch)
{
    const character* target = reachable_target(ch);
    // Only a target that belongs to a guild is closed to outsiders; one without a guild can be
    // reached by any caster who meets the other conditions.
    if (!target || !can_access_room(ch, *target->in_room) || ch.in_room->room_flags.has(ROOM_NO_RECALL) ||
        (is_in_guild(*target) && !is_same_guild(ch, *target)))
        return nullptr;
    return target->in_room;
}

// A gate and a nexus ask more of the room they start from than a portal does.
bool may_depart(const character& ch)
{
    return can_access_room(ch, *ch.in_room) && !ch.in_room->room_flags.has(ROOM_SAFE);
}

// Looks for the target afresh, so one who sneaks has a second chance of being missed.
bool gate_target_allowed(character& ch)
{
    // The room found here serves only as a yes or no. The caller keeps the destination from its
    // own earlier search.
    const bool allowed = portal_destination(ch) && may_depart(ch);
    if (!allowed)
        fail(ch);
    return allowed;
}

// False when a program that saw the traveller leave or arrive did away with it.
bool travel(character& traveller, room_index& destination, act_template leaving, act_template arriving)
{
    // Starts before the first message, because that message can already set off a program.
    const life_watch life{traveller};
    act(leaving, traveller, {}, {}, TO_ROOM);
    if (life.ended())
        return false;

    // Sits between the two messages, so the old room sees the departure and the new room the
    // arrival.
    relocate_char(traveller, &destination);
    act(arriving, traveller, {}, {}, TO_ROOM);
    return !life.ended();
}

void look_around(character& ch)
{
    // The commands that come before this may have done away with the character, so it is tested
    // before it is used.
    if (ch.valid)
        invoke_command(ch, do_look, "auto");
}

// Serves the caster and the pet alike. The result is that of travel, so false means that the
// traveller must not be touched again.
bool step_through_gate(character& traveller, room_index& destination)
{
    text_to_char("You step through a gate and vanish.\n\r", traveller);
    if (!travel(traveller, destination, "$n steps through a gate and vanishes.", "$n has arrived through a gate."))
        return false;
    look_around(traveller);
    return true;
}

object* raise_portal(room_index& room, const room_index& destination, int ticks)
{
    object* portal = conjure_into_room(OBJ_VNUM_PORTAL, room);
    if (portal) {
        portal->timer = ticks;
        // The vnum of the destination goes into slot 3 of the portal's values.
        portal->value[3] = destination.vnum;
    }
    return portal;
}

void raise_portal_before(character& ch, const room_index& destination, int ticks)
{
    // Without a portal neither the room nor the caster is told anything.
    if (object* portal = raise_portal(*ch.in_room, destination, ticks)) {
        act("$p rises up from the ground.", ch, portal, {}, TO_ROOM);
        act("$p rises up before you.", ch, portal, {}, TO_ACTOR);
    }
}

bool resists_summons(int level, character& target)
{
    // A spell of level 40 can fetch a target of level 42, but not one of level 43. Anyone in a
    // fight stays put.
    if (target.level >= level + 3 || target.fighting)
        return true;
    // The act flags mean different things for players and mobs, so the two are kept apart. A
    // player gets no saving throw and relies on the flag alone.
    if (is_player(target))
        return target.act.has(PLR_NOSUMMON);
    // The roll stands last and is made only for a mob that nothing else protects.
    return target.act.has(ACT_AGGRESSIVE) || target.mob_index->shop || roll_spell_save(level, target, DAM_MISC);
}

bool may_teleport(int level, const character& ch, character& victim)
{
    // A player cannot teleport anyone out of a fight, not even themselves; a mob can.
    if (victim.in_room->room_flags.has(ROOM_NO_RECALL | ROOM_ARENA) || ch.in_room->room_flags.has(ROOM_ARENA) ||
        (is_player(ch) && victim.fighting))
        return false;
    // The caster needs no roll. Anyone else saves against a spell five levels weaker, which is
    // worth 25 points: at equal levels the save stands at 75 instead of 50.
    return &victim == &ch || (!victim.imm_flags.has(IMM_SUMMON) && !roll_spell_save(level - 5, victim, DAM_MISC));
}

} // namespace

void spell_gate(int, int, character& ch, spell_target)
{
    room_index* destination = portal_destination(ch);
    if (!destination)
        return fail(ch);
    if (!gate_target_allowed(ch))
        return;

    // Picked before anyone moves, since afterwards the caster's room is the destination. It is
    // held in a ref and tested again after the caster's step, during which programs may have run.
    const ref<character> pet = ch.pet && ch.pet->in_room == ch.in_room ? ch.pet : nullptr;
    if (step_through_gate(ch, *destination) && pet)
        step_through_gate(*pet.get(), *destination);
}

void spell_portal(int, int level, character& ch, spell_target)
{
    const room_index* destination = portal_destination(ch);
    if (!destination)
        return fail(ch);
    // Level 50 gives 50 / 25 + 2 = 4 ticks.
    raise_portal_before(ch, *destination, level / 25 + 2);
}

void spell_nexus(int, int level, character& ch, spell_target)
{
    // The departure room is kept, as the second portal has to lead back to it.
    const room_index& origin = *ch.in_room;
    room_index* destination = portal_destination(ch);
    if (!destination || !may_depart(ch))
        return fail(ch);

    // Both portals get the same time: level 50 gives 6 ticks.
    const int ticks = level / 10 + 1;
    raise_portal_before(ch, *destination, ticks);
    // A target in the caster's own room needs no way back, so only one portal is raised.
    if (destination == &origin)
        return;

    object* way_back = raise_portal(*destination, origin, ticks);
    // The message needs an actor, so the first character in the far room lends itself. In an empty
    // room the portal appears unannounced.
    if (character* witness = destination->characters.first(); witness && way_back)
        show_object_event("$p rises up from the ground.", *witness, *way_back);
}

void spell_summon(int, int level, character& ch, spell_target)
{
    room_index& here = *ch.in_room;
    character* target = reachable_target(ch);
    if (!target || here.room_flags.has(ROOM_SAFE) || is_reserved(here) || resists_summons(level, *target))
        return fail(ch);

    // When this fails the target may be gone, so nothing more is sent to it.
    if (!travel(*target, here, "$n disappears suddenly.", "$n arrives suddenly."))
        return;
    act("$n has summoned you!", ch, {}, target, TO_VICT);
    look_around(*target);
}

void spell_teleport(int, int level, character& ch, spell_target target)
{
    // Dereferenced without a test, so the skill's row has to be of a kind that supplies a victim.
    character& victim = *target.victim;
    room_index* destination = may_teleport(level, ch, victim) ? random_room(victim) : nullptr;
    // A random room in the reserved range is swapped for the temple, which then faces the shield
    // test below like any other destination.
    if (destination && is_reserved(*destination))
        destination = get_room_index(ROOM_VNUM_TEMPLE);
    if (!destination)
        return fail(ch);
    if (destination->room_flags.has(SHIELDED_FROM_TELEPORT))
        return text_to_char(
            "Your teleportation spell fizzles and sparks, apparently your destination was shielded...\n\r", ch);

    if (&victim != &ch)
        text_to_char("You have been teleported!\n\r", victim);
    if (travel(victim, *destination, "$n vanishes!", "$n slowly fades into existence."))
        look_around(victim);
}

void spell_ventriloquate(int, int level, character& ch, spell_target)
{
    std::string_view speech = cast_target_text;
    // Cuts the first word off speech and leaves the rest: "guard hello there" makes guard the
    // speaker and "hello there" the words. Both texts below depend on this having run.
    const std::string speaker = peel_argument(speech);
    const std::string illusion = capitalize_first(format_text("%s says '%s'.\n\r", speaker, speech));
    const std::string truth = format_text("Someone makes %s say '%s'.\n\r", speaker, speech);

    // The one who seems to speak and those asleep hear nothing. Each of the others rolls
    // separately, so some may see through the trick while others in the same room believe it.
    for (character& listener : ch.in_room->characters)
        if (!name_match_exact(speaker, listener.name) && is_awake(listener))
            text_to_char(roll_spell_save(level, listener, DAM_MISC) ? truth : illusion, listener);
}

void spell_control_weather(int, int level, character& ch, spell_target)
{
    if (same_text(cast_target_text, "better"))
        add_saturating(weather_state.pressure_trend, roll_dice(level / 3, 4));
    else if (same_text(cast_target_text, "worse"))
        add_saturating(weather_state.pressure_trend, -roll_dice(level / 3, 4));
    else
        text_to_char("Do you want it to get better or worse?\n\r", ch);
    text_to_char("Ok.\n\r", ch);
}
