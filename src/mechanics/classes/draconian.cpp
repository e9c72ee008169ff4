/*
 * Implements a set of spells: several attacks, a blast that hits a whole room, and two blessings.
 * Constant tables and text sets hold what varies, such as damage by level, elements, summoned
 * warriors and their afflictions, and the spell functions roll, pick rows and apply them. The
 * attacks on a single victim open an engagement first and deal their damage through it, asking it
 * whether both sides still live before they touch the victim in other ways. The blessings hand a
 * constant description to grant_blessing.
 */
#include "mechanics/classes/draconian.hpp"

#include "core/core.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/safety.hpp"
#include "mechanics/magic/blessings.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

// By level.
constexpr int venom_lance_damage[] = {0,   10,  10,  15,  20,  20,  20,  25,  28,  30,  32,  34,  36,
                                      38,  40,  45,  48,  50,  52,  56,  60,  64,  66,  70,  72,  75,
                                      78,  82,  86,  91,  97,  102, 108, 111, 118, 121, 123, 128, 130,
                                      132, 136, 138, 140, 145, 150, 155, 160, 170, 175, 180, 200};

// Has no text for the victim, because spell_venom_lance sends that line itself and only after a
// successful save.
constexpr attack_texts VENOM_LANCE{
    .to_actor = "{WYou conjure a spear of {Gp{Bu{Gr{Be {Gv{Be{Gn{Bo{Gm{W and launch it at $N{x",
    .to_others = "{W$n conjures a spear of {Gp{Bu{Gr{Be {Gv{Be{Gn{Bo{Gm{W and launches it at $N{x",
};

// At level 50 the duration is 50 / 7 = 7 and the modifier 50 / 3 = 16, both rounded down.
constexpr blessing DRAGONFURY{
    .sn = sn_dragonfury,
    .refused_by_skill = true,
    .already_self = "You already have the dragons fury running in your blood\n\r",
    .effect = [](int level) { return affect{.duration = level / 7, .location = APPLY_HITROLL, .modifier = level / 3}; },
    .twin_location = APPLY_DAMROLL,
    .to_target = "The rage of all the ancient dragons begins to pound in your veins\n\r",
};

// The bit that refuses the blessing is the same one that its effect sets, so the two must change
// together. Below level 10 the duration comes out as 0.
constexpr blessing MYSTIC_SIGHT{
    .sn = sn_mystic_sight,
    .refused_by2 = AFF2_MYSTIC_SIGHT,
    .already_self = "You already have mystic sight.\n\r",
    .already_other = "$N already has mystic sight",
    .effect =
        [](int level) {
            return affect{.where = WHERE_AFFECTS2, .duration = level / 10, .bitvector = AFF2_MYSTIC_SIGHT};
        },
    .to_target = "The shadows around you begin to take on new meaning....\n\r",
    .says_ok = true,
};

// The victim reads it twice: once for itself, and once with the room.
constexpr attack_texts invocation(act_template to_actor, act_template to_all_others)
{
    return {.to_actor = to_actor, .to_victim = to_all_others, .to_others = to_all_others, .others = TO_ROOM};
}

constexpr attack_texts WRATH_INVOCATION =
    invocation("{WYou weave patterns of magic and call upong the wrath of the elements!{x",
               "{W$n's hands move in intricate patterns, as he chants in the language of the elder wyrms{x");

struct wrath_element {
    int sn; // for its damage noun
    int damage_class;
    // A row with this set takes the amount of the row before it, so the first row of the table
    // must not set it: the amount would still be 0.
    bool repeats_last_amount = false;
};

// Order matters: negative and holy both strike with the amount rolled for acid.
constexpr wrath_element WRATH_ELEMENTS[] = {
    {sn_wrath_fire, DAM_FIRE},
    {sn_wrath_cold, DAM_COLD},
    {sn_wrath_lightning, DAM_LIGHTNING},
    {sn_wrath_acid, DAM_ACID},
    {sn_wrath_negative, DAM_NEGATIVE, true},
    {sn_wrath_holy, DAM_HOLY, true},
};

constexpr attack_texts SKELETON_INVOCATION = invocation("{DYou summon dark warriors from the depths of hell!  !{x",
                                                        "{D$n summons dark warriors from the depths of hell!  {x");

// What a dark warrior's blow leaves in a victim that does not have the bit yet.
struct affliction {
    int warrior;
    // Serves both as the test that skips a victim who already has it and as the bit that the new
    // affect sets.
    affect_flag bit;
    int location;
    int (*modifier)(int level);
    std::string_view text;
    bool joins = false; // an earlier affect of the spell is folded into it
};

// One warrior may own several rows, and each is tested on its own: a mage can both weaken and
// blind, or only blind a victim who is already weak. The lambdas capture nothing, which lets them
// convert to plain function pointers in a constant table.
constexpr affliction AFFLICTIONS[] = {
    {sn_skeletal_mage, AFF_WEAKEN, APPLY_STRENGTH, [](int level) { return -level / 4; },
     "You feel your muscles deteriorating! \n\r"},
    {sn_skeletal_mage, AFF_BLIND, APPLY_HITROLL, [](int) { return -50; }, "Everything suddenly goes dark! \n\r"},
    {sn_skeletal_archer, AFF_SLOW, APPLY_DEXTERITY, [](int level) { return -level / 5; },
     "You feel yourself slowing d o w n...\n\r"},
    {sn_skeletal_warrior, AFF_WEAKEN, APPLY_CONSTITUTION, [](int level) { return -level / 4; },
     "You feel your defenses dropping! \n\r"},
    {sn_phantasmal_wraith, AFF_POISON, APPLY_DAMROLL, [](int) { return -50; },
     "You are seized by a fit of coughing.\n\r", true},
    {sn_phantasmal_wraith, AFF_FAERIE_FIRE, APPLY_AC, [](int level) { return level * 10; },
     "You are surrounded by a bright pink outline.\n\r"},
};

struct dark_warrior {
    int highest_roll; // of 1 to 100
    int sn;
    int dice; // of 120 sides
};

// Rows must stay sorted by highest_roll, because they are found by binary search, and the last
// must cover 100, or a high roll would run off the end.
constexpr dark_warrior DARK_WARRIORS[] = {
    {30, sn_skeletal_mage, 40},
    {60, sn_skeletal_archer, 45},
    {90, sn_skeletal_warrior, 50},
    {100, sn_phantasmal_wraith, 55},
};

struct exodus_burn {
    attack_texts texts;
    std::string_view to_caster;
    // A pointer to member, so one line of code can empty either mana or move.
    int character::*points;
};

// The texts leave out the caster, who gets to_caster as plain text instead.
constexpr exodus_burn EXODUS_BURNS[] = {
    {{.to_victim = "Suddenly a gut wrenching pain flashes through you, and you are left void of mental energies!",
      .to_others = "$N's eyes suddenly go dark, as if $S very life has been forcefully ripped from $S body!"},
     "{WManaburn{x\n\r",
     &character::mana},
    {{.to_victim = "Suddenly all your muscles go flacid, and you collapse to the ground like a sack of bricks",
      .to_others = "$N crumples to the ground in a heap, as $n's exodus spell reduces $N to a spasming wretch!"},
     "{BMoveburn{x\n\r",
     &character::move},
};

void afflict(character& victim, const affliction& harm, int sn, int level)
{
    // Divisions round toward zero: at level 50 a weakening of -level / 4 is -12, and the duration
    // is 50 / 50 = 1. Below level 50 the duration is 0.
    const affect aff{.sn = sn,
                     .level = level,
                     .duration = level / 50,
                     .location = harm.location,
                     .modifier = harm.modifier(level),
                     .bitvector = harm.bit};
    if (harm.joins)
        affect_merge(victim, aff);
    else
        affect_add(victim, aff);
    text_to_char(harm.text, victim);
}

} // namespace

// A saving throw only lets the victim see it coming.
void spell_venom_lance(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    // The table ends at index 50, so a level of 60 is read as 50 and a negative one as 0. The
    // saving throw below uses the clamped level too.
    level = std::clamp<int>(level, 0, std::size(venom_lance_damage) - 1);
    if (roll_spell_save(level, victim, DAM_ENERGY))
        act("{W$n conjures a spear of {Gp{Bu{Gr{Be {Gv{Be{Gn{Bo{Gm{W and launches it at you!{x", ch, {}, victim,
            TO_VICT);
    if (!fight.both_live() || !narrate(VENOM_LANCE, ch, victim))
        return;

    const int base = venom_lance_damage[level];
    // Makes 1 to 13 hits, each rolled afresh: at level 50 the base is 200 and a hit does 600 to
    // 1400. The engagement is asked again before each hit, since the one before may have ended it.
    for (int hits = random_range(0, 12) + 1; hits > 0 && fight.holds(); --hits)
        fight.hurt(random_range(3 * base, 7 * base), sn, DAM_POISON);
}

void spell_thermonuclear_blast(int sn, int, character& ch, spell_target)
{
    const room_index& room = *ch.in_room;
    if (room.room_flags.has(ROOM_ARENA | ROOM_HON_CIRC))
        return text_to_char("Not in the Arena or in the Honor Circle", ch);

    // Set up before any damage, because hurting others may also bring about the death of the
    // caster.
    const life_watch caster_life{ch};
    // Rolled once, so everyone in the room and the caster face the same amount.
    const int amount = roll_per_level(ch, 900'000, 1'000'000);
    act("{W$n prepares to destroy EVERYTHING in a thermonuclear detonation{x", ch, {}, {}, TO_ROOM);
    act("{WYou prepare to destroy EVERYTHING in a thermonuclear detonation{x", ch, {}, {}, TO_ACTOR);
    // The caster is left out here and struck last, so that this blow cannot cut the others short.
    // Testing the watch first keeps a dead caster from being used by is_safe or damage.
    for (character& occupant : room.characters)
        if (!caster_life.ended() && &occupant != &ch && !is_safe(ch, occupant))
            damage(ch, occupant, amount, sn, DAM_NONE, true);
    if (!caster_life.ended())
        damage(ch, ch, amount, sn, DAM_NONE, true);
}

void spell_dragonfury(int, int level, character& ch, spell_target target)
{
    // Comparing addresses also refuses a null target.
    if (target.victim != &ch)
        return text_to_char("You may only cast DragonFury on yourself\n\r", ch);
    if (ch.fighting)
        return text_to_char(DRAGONFURY.already_self, ch);
    grant_blessing(DRAGONFURY, level, ch, ch);
}

void spell_mystic_sight(int, int level, character& ch, spell_target target)
{
    grant_blessing(MYSTIC_SIGHT, level, ch, *target.victim);
}

void spell_elemental_wrath(int, int, character& ch, spell_target target)
{
    const engagement fight{ch, *target.victim};
    narrate(WRATH_INVOCATION, ch, *target.victim);

    int amount = 0;
    for (const wrath_element& element : WRATH_ELEMENTS) {
        if (!element.repeats_last_amount) {
            const int64_t force = int64_t{ch.level} * random_range(1, 3);
            // At level 50 with rolls of 2 and 5 this is (100 + 50) * 5 / 2 = 375. Multiplying
            // before dividing loses at most the final half.
            amount = saturate((force + random_range(4, 7) * 10) * 5 / 2);
        }
        fight.hurt(amount, element.sn, element.damage_class);
    }
}

void spell_skeleton_dance(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    narrate(SKELETON_INVOCATION, ch, victim);

    // Finds the first row whose highest_roll is not below the roll: 30 gives the mage, 31 the
    // archer, 90 the warrior and 91 the wraith.
    const dark_warrior& warrior =
        *std::ranges::lower_bound(DARK_WARRIORS, random_percent(), {}, &dark_warrior::highest_roll);
    int64_t amount = int64_t{ch.level} * random_range(1, 3);
    amount += roll_dice(warrior.dice, 120);
    // For a mage at level 50 the total runs from 50 + 40 + 200 = 290 to 150 + 4800 + 400 = 5350.
    // The damage goes under the warrior's number, while the afflictions below are recorded under
    // that of the spell.
    fight.hurt(saturate(amount + random_range(200, 400)), warrior.sn, DAM_NEGATIVE);

    // Life is tested again for each row, after the damage and before the victim's flags are read.
    for (const affliction& harm : AFFLICTIONS)
        if (harm.warrior == warrior.sn && fight.both_live() && !victim.affected_by.has(harm.bit))
            afflict(victim, harm, sn, level);
}

void spell_exodus(int sn, int, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    // Gives -2, -1, 0 or 1. The two negative results match no row, so two of the four rolls burn
    // nothing, one empties mana and one empties move.
    const int burn_row = random_range(1, 4) - 3;
    narrate({.to_actor = "You mentally grasp hold of $N's life force and rip it forcefully out of $S body",
             .to_others = "$n clenches $s fist as $s eyes flash a deep crimson.",
             .others = TO_ROOM},
            ch, victim);
    fight.hurt(roll_per_level(ch, 15, 30), sn, DAM_NONE);
    // The row test has to come before the indexing below, as a negative row would read outside the
    // table.
    if (!fight.both_live() || !has_row(EXODUS_BURNS, burn_row))
        return;

    const exodus_burn& burn = EXODUS_BURNS[burn_row];
    victim.*burn.points = 0;
    narrate(burn.texts, ch, victim);
    text_to_char(burn.to_caster, ch);
}
