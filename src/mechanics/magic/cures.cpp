/*
 * Refills a victim's hit points, mana or movement, or lifts an ailment from it. Two constant
 * tables hold what sets the spells apart; each single-target handler picks its row by sn and
 * passes it to restore or cure. Mass healing reuses the heal and refresh handlers on the room's
 * occupants. The handlers name their own spell numbers, so they ignore the sn they are given.
 */
#include "mechanics/magic/cures.hpp"

#include "core/core.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

// Member pointers let one function work on any of the three pairs of current and maximum points.
struct point_pool {
    int character::*points;
    int character::*maximum;
    bool rouses; // a stunned character gets up if its hit points allow
};

constexpr point_pool HIT_POINTS{&character::hp, &character::max_hp, true};
constexpr point_pool MANA{&character::mana, &character::max_mana, true};
constexpr point_pool MOVEMENT{&character::move, &character::max_move, false};

struct restoration {
    int sn;
    point_pool pool;
    // A plain function pointer, so a row's lambda must capture nothing.
    int (*amount)(int level); // null fills the pool
    std::string_view text;
    std::string_view text_unless_full; // empty when `text` always serves
};

// At level 12 cure light gives 5 to 12 points, cure serious 8 to 22 and cure critical 9 to 30.
constexpr restoration RESTORATIONS[] = {
    {sn_cure_light, HIT_POINTS, [](int level) { return roll_dice(1, 8) + level / 3; }, "You feel better!\n\r"},
    {sn_cure_serious, HIT_POINTS, [](int level) { return roll_dice(2, 8) + level / 2; }, "You feel better!\n\r"},
    {sn_cure_critical, HIT_POINTS, [](int level) { return roll_dice(3, 8) + level - 6; }, "You feel better!\n\r"},
    {sn_heal, HIT_POINTS, [](int) { return 100; }, "A warm feeling fills your body.\n\r"},
    {sn_precover, HIT_POINTS, nullptr, "Your feel {BGREAT!{x\n\r"},
    {sn_mrecover, MANA, nullptr, "You feel better!\n\r"},
    {sn_erecover, MOVEMENT, nullptr, "You feel fully refreshed!\n\r"},
    {sn_refresh, MOVEMENT, [](int level) { return level; }, "You feel fully refreshed!\n\r",
     "You feel less tired.\n\r"},
};

void restore(const restoration& spell, int level, character& ch, character& victim)
{
    int& points = victim.*spell.pool.points;
    const int maximum = victim.*spell.pool.maximum;
    // The sum is taken in 64 bits, then capped at the maximum. Refresh at level 20 takes 50 of 100
    // points to 70 and gives the partial text below, while 90 becomes 100 and gives the full one.
    points = spell.amount ? std::min(maximum, saturate(int64_t{points} + spell.amount(level))) : maximum;
    // Position is derived from the new hit points, so this must follow the assignment above.
    if (spell.pool.rouses)
        set_position_from_hp(victim);

    text_to_char(points == maximum || spell.text_unless_full.empty() ? spell.text : spell.text_unless_full, victim);
    confirm_to_caster(ch, victim);
}

// The texts take two views: healthy_other speaks to the caster with the victim as $N, while
// cured_to_room makes the victim the actor, $n.
struct remedy {
    int sn;
    int ailment_sn;
    std::string_view healthy_self;
    act_template healthy_other;
    std::string_view cured;
    act_template cured_to_room;
};

constexpr remedy REMEDIES[] = {
    {sn_cure_blindness, sn_blindness, "You aren't blind.\n\r", "$N doesn't appear to be blinded.",
     "Your vision returns!\n\r", "$n is no longer blinded."},
    {sn_cure_disease, sn_plague, "You aren't ill.\n\r", "$N doesn't appear to be diseased.", "Your sores vanish.\n\r",
     "$n looks relieved as $s sores vanish."},
    {sn_cure_poison, sn_poison, "You aren't poisoned.\n\r", "$N doesn't appear to be poisoned.",
     "A warm feeling runs through your body.\n\r", "$n looks much better."},
};

void cure(const remedy& spell, int level, character& ch, character& victim)
{
    if (!has_affect_sn(victim, spell.ailment_sn))
        return tell_caster(ch, victim, spell.healthy_self, spell.healthy_other);
    // A failed dispel is told to the caster alone; the cured texts must wait until the ailment is
    // really gone.
    if (!try_dispel(level, victim, spell.ailment_sn))
        return text_to_char("Spell failed.\n\r", ch);

    announce(victim, spell.cured, spell.cured_to_room);
}

} // namespace

void spell_cure_light(int, int level, character& ch, spell_target target)
{
    restore(row_for_spell(RESTORATIONS, sn_cure_light), level, ch, *target.victim);
}

void spell_cure_serious(int, int level, character& ch, spell_target target)
{
    restore(row_for_spell(RESTORATIONS, sn_cure_serious), level, ch, *target.victim);
}

void spell_cure_critical(int, int level, character& ch, spell_target target)
{
    restore(row_for_spell(RESTORATIONS, sn_cure_critical), level, ch, *target.victim);
}

void spell_heal(int, int level, character& ch, spell_target target)
{
    restore(row_for_spell(RESTORATIONS, sn_heal), level, ch, *target.victim);
}

void spell_precover(int, int level, character& ch, spell_target target)
{
    restore(row_for_spell(RESTORATIONS, sn_precover), level, ch, *target.victim);
}

void spell_mrecover(int, int level, character& ch, spell_target target)
{
    restore(row_for_spell(RESTORATIONS, sn_mrecover), level, ch, *target.victim);
}

void spell_erecover(int, int level, character& ch, spell_target target)
{
    restore(row_for_spell(RESTORATIONS, sn_erecover), level, ch, *target.victim);
}

void spell_refresh(int, int level, character& ch, spell_target target)
{
    restore(row_for_spell(RESTORATIONS, sn_refresh), level, ch, *target.victim);
}

void spell_cure_blindness(int, int level, character& ch, spell_target target)
{
    cure(row_for_spell(REMEDIES, sn_cure_blindness), level, ch, *target.victim);
}

void spell_cure_disease(int, int level, character& ch, spell_target target)
{
    cure(row_for_spell(REMEDIES, sn_cure_disease), level, ch, *target.victim);
}

void spell_cure_poison(int, int level, character& ch, spell_target target)
{
    cure(row_for_spell(REMEDIES, sn_cure_poison), level, ch, *target.victim);
}

// Players heal players and mobiles heal mobiles. The caster stands in the same list and is healed
// too. Each one helped gets up to 100 hit points and up to the spell's level in movement points,
// with both spells' messages.
void spell_mass_healing(int, int level, character& ch, spell_target)
{
    for (character& occupant : ch.in_room->characters) {
        if (is_npc(occupant) != is_npc(ch))
            continue;
        spell_heal(sn_heal, level, ch, occupant);
        spell_refresh(sn_refresh, level, ch, occupant);
    }
}
