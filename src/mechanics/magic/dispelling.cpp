/*
 * Takes spell affects off a character by walking one table from top to bottom, with a separate
 * attempt for each row it may touch. Dispelling first gives the victim one saving throw against
 * the whole spell; cancellation accepts only the caster as target, has no such throw and works two
 * levels higher. The two share dispel_one and the table, so a new row changes both, and its
 * cancellation field decides what the second one does with it. Sanctuary gets an extra step when
 * dispelling, since it can be present without a spell behind it.
 */
#include "mechanics/magic/dispelling.hpp"

#include "core/core.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/saves.hpp"

namespace {

// Read by cancellation alone: it shows the row's room message, drops the affect without that
// message, or leaves the affect in place.
enum cancellation_rule { CANCELLED_OPENLY, CANCELLED_UNSEEN, NEVER_CANCELLED };

struct dispellable {
    int sn;
    act_template to_room;
    cancellation_rule cancellation = CANCELLED_OPENLY;
};

// In the order in which they are tried.
constexpr dispellable DISPEL_LIST[] = {
    {sn_armor},
    {sn_bless},
    {sn_blindness, "$n is no longer blinded."},
    {sn_calm, "$n no longer looks so peaceful..."},
    {sn_change_sex, "$n looks more like $mself again."},
    {sn_charm_person, "$n regains $s free will."},
    {sn_chill_touch, "$n looks warmer."},
    {sn_curse},
    {sn_detect_evil},
    {sn_detect_good},
    {sn_detect_hidden},
    {sn_detect_invis},
    {sn_detect_magic},
    {sn_faerie_fire, "$n's outline fades."},
    {sn_fly, "$n falls to the ground!"},
    {sn_frenzy, "$n no longer looks so wild."},
    {sn_giant_strength, "$n no longer looks so mighty."},
    {sn_haste, "$n is no longer moving so quickly."},
    {sn_infravision},
    {sn_invisibility, "$n fades into existance."},
    {sn_mass_invis, "$n fades into existance."},
    {sn_pass_door},
    {sn_protection_evil},
    {sn_protection_good},
    {sn_sanctuary, "The white aura around $n's body vanishes."},
    {sn_shield, "The shield protecting $n vanishes."},
    {sn_sleep},
    {sn_slow, "$n is no longer moving so slowly."},
    {sn_stone_skin, "$n's skin regains its normal texture."},
    {sn_weaken, "$n looks stronger."},
    {sn_fireshield, "$n's fiery shield dissapates.", CANCELLED_UNSEEN},
    {sn_holy_armor, "$n is no longer protected by holy armor.", CANCELLED_UNSEEN},
    {sn_burst_of_speed, "$n no longer has superhuman speed.", NEVER_CANCELLED},
    {sn_mystic_sight, "$n no longer has mystic sight.", CANCELLED_UNSEEN},
    {sn_phalanx, "$n shifts out of the phalanx position.", CANCELLED_UNSEEN},
    {sn_elemental_shield, "$n is no longer protected by their elemental shield.", CANCELLED_UNSEEN},
    {sn_repulsar, "$n's rippling pulsar wave dissapates.", CANCELLED_UNSEEN},
    {sn_dragonfury, "$n no longer has the anger of the ancient dragons.", CANCELLED_UNSEEN},
    {sn_divine_right, "$n no longer has the divine right of their god.", CANCELLED_UNSEEN},
    {sn_minsc_power, "Boo no longer likes $n.", CANCELLED_UNSEEN},
    {sn_vise_grip, "$n's grip on their weapon weakens.", CANCELLED_UNSEEN},
};

bool dispel_one(int level, character& victim, int sn, act_template to_room)
{
    if (!try_dispel(level, victim, sn))
        return false;
    act(to_room, victim, {}, {}, TO_ROOM);
    return true;
}

// A sanctuary that no spell laid resists like a permanent affect of its bearer's level.
bool dispel_innate_sanctuary(int level, character& victim)
{
    // The flag may belong to a sanctuary spell that has just held out against its own row; in that
    // case nothing happens here, so the flag is not cleared from under a live affect. A true
    // roll_dispel_save means the magic resisted.
    if (!victim.affected_by.has(AFF_SANCTUARY) || roll_dispel_save(level, victim.level, -1) ||
        has_affect_sn(victim, sn_sanctuary))
        return false;

    victim.affected_by.clear(AFF_SANCTUARY);
    act("The white {Waura{x around $n's body vanishes.", victim, {}, {}, TO_ROOM);
    return true;
}

} // namespace

void spell_dispel_magic(int, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    if (roll_spell_save(level, victim, DAM_MISC)) {
        text_to_char("You feel a brief tingling sensation.\n\r", victim);
        text_to_char("You failed.\n\r", ch);
        return check_killer(victim, ch);
    }

    bool removed = false;
    for (const dispellable& row : DISPEL_LIST) {
        // The operator evaluates its right side each time, so one success does not keep later rows
        // from being tried.
        removed |= dispel_one(level, victim, row.sn, row.to_room);
        if (row.sn == sn_sanctuary)
            removed |= dispel_innate_sanctuary(level, victim);
    }
    text_to_char(removed ? "Ok.\n\r" : "Spell failed.\n\r", ch);
}

void spell_cancellation(int, int level, character& ch, spell_target target)
{
    if (target.victim != &ch)
        return text_to_char("You failed, try dispel magic.\n\r", ch);

    // Taken before any affect goes, so the test below concerns the room in which the spell was
    // cast.
    const room_index& room = *ch.in_room;
    bool removed = false;
    for (const dispellable& row : DISPEL_LIST)
        if (row.cancellation != NEVER_CANCELLED)
            removed |=
                dispel_one(level + 2, ch, row.sn, row.cancellation == CANCELLED_OPENLY ? row.to_room : act_template{});

    // When nothing came off in a no-magic room, the caster gets no closing message from here.
    if (removed)
        text_to_char("Ok.\n\r", ch);
    else if (!room.room_flags.has(ROOM_NOMAGIC))
        text_to_char("Spell failed.\n\r", ch);
}
