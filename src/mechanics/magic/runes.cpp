/*
 * Etches runes that wear off onto weapons and armor. Both handlers check the item, turn the
 * caster's skill and level into a table row through achieved_rune, add that row as affects to the
 * item and its wearer, and then announce it. A failed attempt takes the same path with a scratch
 * row, so it too leaves a mark that blocks another rune until it fades.
 */
#include "mechanics/magic/runes.hpp"

#include "core/core.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

// The tables below begin at this tier. A tier outside them, on either side, scratches the item.
constexpr int LOWEST_TIER = 18;

// A length in ticks that by default gains one tick for each ten full levels: {4} lasts 4 + 5 = 9
// ticks at level 51.
struct rune_duration {
    int ticks;
    bool grows_with_level = true;

    int at(int level) const { return ticks + (grows_with_level ? level / 10 : 0); }
};

// Switches the growth off, so fixed_ticks(200) lasts 200 ticks at level 10 and at level 100 alike.
constexpr rune_duration fixed_ticks(int ticks)
{
    return {ticks, false};
}

struct weapon_rune {
    int damroll;
    int hitroll;
    rune_duration duration;
    act_template text;
    // Empty when a row leaves it out; the rune then adds no edge.
    flags<weapon_flag> edges;
};

// A row is picked by its position, tier 18 first and tier 31 last, so inserting or moving a row
// shifts the rune of the tiers after it. The rank is spelled out in the row's text and has to move
// with the numbers.
constexpr weapon_rune WEAPON_RUNES[] = {
    {1, 1, {0}, "$p is enscribed with a level {Gone{x runic\tinscription!"},
    {2, 2, {0}, "$p is enscribed with a level {Gtwo{x runic\tinscription!"},
    {3, 3, {0}, "$p is enscribed with a level {Gthree{x runic inscription!"},
    {4, 5, {1}, "$p is enscribed with a level {Gfour{x runic inscription!"},
    {5, 7, {1}, "$p is enscribed with a level {Gfive{x runic inscription!"},
    {6, 10, {2}, "$p is enscribed with a level {Gsix{x runic inscription!"},
    {7, 13, {2}, "$p is enscribed with a level {Gseven{x runic inscription!"},
    {8, 16, {2}, "$p is enscribed with a level {Geight{x runic inscription!"},
    {9, 20, {3}, "$p is enscribed with a level {Gnine{x runic inscription!"},
    {10, 24, {4}, "$p is enscribed with a level {Gten{x runic inscription!"},
    {12, 28, {4}, "$p is enscribed with a level {Geleven{x runic inscription!"},
    {14, 32, {4}, "$p is enscribed with a level {Gtwelve{x runic inscription!"},
    {15, 40, {6}, "$p is enscribed with a {Ghero level{x runic inscription!", WTYPE_SHARP},
    {50, 50, fixed_ticks(200), "$p is enscribed with an {Gimmortal level{x runic inscription!",
     WTYPE_SHARP | WTYPE_VORPAL},
};

// Applied like any other row, so the weapon carries WTYPE_RUNED for one tick and cannot be tried
// again until that has passed.
constexpr weapon_rune SCRATCHED_WEAPON{-5, -5, fixed_ticks(1),
                                       "$p is scratched by your failed attempts to enscribe runes on it."};

struct warding_rune {
    // Negative numbers are the protection: the runes run from -4 to -100, while a scratch adds 5.
    int armor;
    rune_duration duration;
    act_template text;
};

// Indexed by tier in the same way as WEAPON_RUNES. The bound comes from each array's own size, so
// the two tables may differ in length.
constexpr warding_rune WARDING_RUNES[] = {
    {-4, {10}, "$p is enscribed with a level {Gone{x rune of warding!"},
    {-5, {10}, "$p is enscribed with a level {Gtwo{x rune of warding!"},
    {-6, {10}, "$p is enscribed with a level {Gthree{x rune of arding!"},
    {-7, {12}, "$p is enscribed with a level {Gfour{x rune of warding!"},
    {-8, {12}, "$p is enscribed with a level {Gfive{x rune of warding!"},
    {-9, {14}, "$p is enscribed with a level {Gsix{x rune of warding!"},
    {-10, {14}, "$p is enscribed with a level {Gseven{x rune of warding!"},
    {-12, {14}, "$p is enscribed with a level {Geight{x rune of warding!"},
    {-14, {20}, "$p is enscribed with a level {Gnine{x rune of warding!"},
    {-16, {20}, "$p is enscribed with a level {Gten{x rune of warding!"},
    {-18, {20}, "$p is enscribed with a level {Geleven{x rune of warding!"},
    {-20, {20}, "$p is enscribed with a level {Gtwelve{x rune of warding!"},
    {-25, {25}, "$p is enscribed with a {Ghero level{x rune of warding!"},
    {-100, fixed_ticks(200), "$p is enscribed with an {Gimmortal level{x rune of warding!"},
};

// The positive modifier makes the armor worse for one tick, whatever the level.
constexpr warding_rune SCRATCHED_ARMOR{5, fixed_ticks(1),
                                       "$p is scratched by $n's failed attempts to enscribe runes on it."};

// Works for both tables, as Count is deduced from the array. The result refers to a row or to the
// failure that was passed in, so neither may be a temporary.
template <class Rune, std::size_t Count>
const Rune& achieved_rune(const Rune (&runes)[Count], const Rune& failure, const character& ch, int sn)
{
    // Each division drops its own remainder. Skill 100 at level 51 gives 20 + 5 = 25, the eighth
    // row; skill 74 at level 39 gives 14 + 3 = 17, which is below the first row and fails.
    const int tier = get_skill(ch, sn) / 5 + ch.level / 10;
    // The bounds test has to come first, because a tier under 18 makes the index negative.
    return has_row(runes, tier - LOWEST_TIER) ? runes[tier - LOWEST_TIER] : failure;
}

} // namespace

// The cast level is ignored here: the row and the duration go by the caster's own level, and the
// affects are stored at level 1.
void spell_runic_scribing(int sn, int, character& ch, spell_target target)
{
    if (!target.obj)
        return;

    object& weapon = *target.obj;
    if (weapon.item_type != ITEM_WEAPON)
        return act("$p is not a weapon.", ch, weapon, {}, TO_ACTOR);
    // Tested before any tier is worked out, so a weapon that still bears a rune can be neither
    // improved nor scratched.
    if (has_weapon_flag(weapon, WTYPE_RUNED))
        return act("$p already has an enchantment, wait until it wears off.", ch, weapon, {}, TO_ACTOR);

    const weapon_rune& rune = achieved_rune(WEAPON_RUNES, SCRATCHED_WEAPON, ch, sn);
    // An affect holds one location and one modifier, so a rune takes two to four of them. They
    // share one duration and therefore run out together.
    const auto inscribe = [&](int location, int modifier, weapon_flag mark) {
        affect_add_object_and_wearer(weapon, {.where = WHERE_WEAPON,
                                              .sn = sn,
                                              .level = 1,
                                              .duration = rune.duration.at(ch.level),
                                              .location = location,
                                              .modifier = modifier,
                                              .bitvector = mark});
    };
    // Both affects carry WTYPE_RUNED, the flag that the check above looks for.
    inscribe(APPLY_DAMROLL, rune.damroll, WTYPE_RUNED);
    inscribe(APPLY_HITROLL, rune.hitroll, WTYPE_RUNED);

    // An edge that the weapon has of itself would be lost when the rune fades.
    for (const weapon_flag edge : {WTYPE_SHARP, WTYPE_VORPAL})
        if (rune.edges.has(edge) && !has_weapon_flag(weapon, edge))
            inscribe(APPLY_NONE, 0, edge);
    act(rune.text, ch, weapon, {}, TO_ALL);
}

// Here the cast level sets the strength and the duration of the affect, while achieved_rune still
// reads the caster's own level for the tier.
void spell_rune_of_warding(int sn, int level, character& ch, spell_target target)
{
    if (!target.obj)
        return;

    object& armor = *target.obj;
    if (armor.item_type != ITEM_ARMOR)
        return act("$p is not armor, and therefore cannot be protected by your rune.", ch, armor, {}, TO_ACTOR);
    // The same bit that the affect below sets, so the rune itself is what keeps a second one off.
    if (armor.extra_flags.has(EXTRA_RUNED))
        return act("$p already is already etched with a rune, wait until it wears off.", ch, armor, {}, TO_ACTOR);

    const warding_rune& rune = achieved_rune(WARDING_RUNES, SCRATCHED_ARMOR, ch, sn);
    affect_add_object_and_wearer(armor, {.where = WHERE_OBJECT,
                                         .sn = sn,
                                         .level = level,
                                         .duration = rune.duration.at(level),
                                         .location = APPLY_AC,
                                         .modifier = rune.armor,
                                         .bitvector = EXTRA_RUNED});
    act(rune.text, ch, armor, {}, TO_ALL);
}
