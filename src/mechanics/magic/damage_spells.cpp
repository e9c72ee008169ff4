/*
 * Deals the damage of attack spells, and the side effects some of them carry. Regular spells are
 * table rows: a handler picks its row by sn and hands it to cast_table_spell, cast_dice_spell or
 * dispel_alignment, while the irregular ones are written out at the end. Either way the damage
 * goes through the hurt of an engagement between caster and victim, after the saving throw where
 * the spell allows one. Some spells turn on a caster of the wrong alignment, which makes caster
 * and victim the same character.
 */
#include "mechanics/magic/damage_spells.hpp"

#include "core/core.hpp"
#include "mechanics/magic/maledictions.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"
#include "mechanics/progression/levels.hpp"

namespace {

void chill(int level, character&, character& victim)
{
    act("$n turns blue and shivers.", victim, {}, {}, TO_ROOM);
    // The victim must still exist after the message before an affect is put on it.
    if (victim.valid)
        affect_merge(victim,
                     {.sn = sn_chill_touch, .level = level, .duration = 6, .location = APPLY_STRENGTH, .modifier = -1});
}

void dazzle(int level, character& ch, character& victim)
{
    // The level received is already capped at 50, so the blindness is cast at 25 at most.
    spell_blindness(sn_blindness, level / 2, ch, victim);
}

constexpr int TOP_TABLE_LEVEL = 50;

// Deals from half to twice its base damage, and stops growing, saves included, at the table's last level.
struct table_spell {
    int sn;
    int damage_class;
    // Indexed by level, hence the extra entry for level 0. A zero means no damage at that level.
    std::array<int, TOP_TABLE_LEVEL + 1> base_by_level;
    // Null for a row with no side effect; run only when the save fails, before the damage is
    // dealt.
    void (*on_failed_save)(int level, character& ch, character& victim) = nullptr;
};

constexpr table_spell TABLE_SPELLS[] = {
    {sn_burning_hands, DAM_FIRE, {0,  0,  0,  0,  0,  14, 17, 20, 23, 26, 29, 29, 29, 30, 30, 31, 31,
                                  32, 32, 33, 33, 34, 34, 35, 35, 36, 36, 37, 37, 38, 38, 39, 39, 40,
                                  40, 41, 41, 42, 42, 43, 43, 44, 44, 45, 45, 46, 46, 47, 47, 48, 48}},
    {sn_chill_touch,
     DAM_COLD,
     {0,  0,  0,  6,  7,  8,  9,  12, 13, 13, 13, 14, 14, 14, 15, 15, 15, 16, 16, 16, 17, 17, 17, 18, 18, 18,
      19, 19, 19, 20, 20, 20, 21, 21, 21, 22, 22, 22, 23, 23, 23, 24, 24, 24, 25, 25, 25, 26, 26, 26, 27},
     chill},
    {sn_colour_spray,
     DAM_LIGHT,
     {0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  0,  30, 35, 40, 45, 50, 55, 55, 55, 56, 57, 58, 58, 59, 60, 61,
      61, 62, 63, 64, 64, 65, 66, 67, 67, 68, 69, 70, 70, 71, 72, 73, 73, 74, 75, 76, 76, 77, 78, 79, 79},
     dazzle},
    {sn_fireball, DAM_FIRE, {0,  0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   0,   30,  35,
                             40, 45,  50,  55,  60,  65,  70,  75,  80,  82,  84,  86,  88,  90,  92,  94,  96,
                             98, 100, 102, 104, 106, 108, 110, 112, 114, 116, 118, 120, 122, 124, 126, 128, 130}},
    {sn_lightning_bolt, DAM_LIGHTNING, {0,  0,  0,  0,  0,  0,  0,  0,  0,  25, 28, 31, 34, 37, 40, 40, 41,
                                        42, 42, 43, 44, 44, 45, 46, 46, 47, 48, 48, 49, 50, 50, 51, 52, 52,
                                        53, 54, 54, 55, 56, 56, 57, 58, 58, 59, 60, 60, 61, 62, 62, 63, 64}},
    {sn_magic_missile, DAM_ENERGY, {0,  3,  3,  4,  4,  5,  6,  6,  6,  6,  6,  7,  7,  7,  7,  7,  8,
                                    8,  8,  8,  8,  9,  9,  9,  9,  9,  10, 10, 10, 10, 10, 11, 11, 11,
                                    11, 11, 12, 12, 12, 12, 12, 13, 13, 13, 13, 13, 14, 14, 14, 14, 14}},
    {sn_shocking_grasp, DAM_LIGHTNING, {0,  0,  0,  0,  0,  0,  0,  20, 25, 29, 33, 36, 39, 39, 39, 40, 40,
                                        41, 41, 42, 42, 43, 43, 44, 44, 45, 45, 46, 46, 47, 47, 48, 48, 49,
                                        49, 50, 50, 51, 51, 52, 52, 53, 53, 54, 54, 55, 55, 56, 56, 57, 57}},
};

void cast_table_spell(const table_spell& spell, int level, character& ch, character& victim)
{
    // Without the clamp a level above 50 or below 0 would read outside the row. Colour spray at
    // level 80 uses the last base, 79, and rolls 39 to 158; a save makes that 19 to 79.
    level = std::clamp(level, 0, TOP_TABLE_LEVEL);
    const int base = spell.base_by_level[level];
    int amount = random_range(base / 2, 2 * base);

    const engagement fight{ch, victim};
    if (roll_spell_save(level, victim, spell.damage_class))
        amount /= 2;
    else if (spell.on_failed_save)
        spell.on_failed_save(level, ch, victim);
    fight.hurt(amount, spell.sn, spell.damage_class);
}

enum save_rule { NO_SAVE, SAVE_HALVES };

struct dice_spell {
    int sn;
    int damage_class;
    save_rule save;
    int (*roll)(int level);
};

// The level isn't capped here, so the dice keep growing past 50. At level 20 acid blast rolls
// 20d12, 20 to 240, and flamestrike 16d8, 16 to 128. The last two rows ignore the level for
// damage, though it still counts in the save.
constexpr dice_spell DICE_SPELLS[] = {
    {sn_acid_blast, DAM_ACID, SAVE_HALVES, [](int level) { return roll_dice(level, 12); }},
    {sn_flamestrike, DAM_FIRE, SAVE_HALVES, [](int level) { return roll_dice(6 + level / 2, 8); }},
    {sn_cause_light, DAM_HARM, NO_SAVE, [](int level) { return roll_dice(1, 8) + level / 3; }},
    {sn_cause_serious, DAM_HARM, NO_SAVE, [](int level) { return roll_dice(2, 8) + level / 2; }},
    {sn_cause_critical, DAM_HARM, NO_SAVE, [](int level) { return roll_dice(3, 8) + level - 6; }},
    {sn_general_purpose, DAM_PIERCE, SAVE_HALVES, [](int) { return random_range(25, 100); }},
    {sn_high_explosive, DAM_PIERCE, SAVE_HALVES, [](int) { return random_range(30, 120); }},
};

void cast_dice_spell(const dice_spell& spell, int level, character& ch, character& victim)
{
    int amount = spell.roll(level);
    if (spell.save == SAVE_HALVES)
        amount = halved_by_save(amount, level, victim, spell.damage_class);
    engagement{ch, victim}.hurt(amount, spell.sn, spell.damage_class);
}

// Hurts only one end of the alignment scale, and turns on a player who belongs there.
struct alignment_dispel {
    int sn;
    int damage_class;
    bool (*is_prey)(const character&);
    act_template opposite_is_protected;
};

constexpr alignment_dispel ALIGNMENT_DISPELS[] = {
    {sn_dispel_evil, DAM_HOLY, is_evil, "Admin protects $N."},
    {sn_dispel_good, DAM_NEGATIVE, is_good, "$N is protected by $S evil."},
};

void dispel_alignment(const alignment_dispel& spell, int level, character& ch, character& aimed_at)
{
    // Only a player suffers this reversal; a mobile of the hunted alignment still strikes its
    // target.
    character& victim = is_player(ch) && spell.is_prey(ch) ? ch : aimed_at;
    // This test comes before the next one because a neutral victim that isn't prey would otherwise
    // be announced as protected.
    if (is_neutral(victim))
        return act("$N does not seem to be affected.", ch, {}, victim, TO_ACTOR);
    if (!spell.is_prey(victim))
        return act(spell.opposite_is_protected, ch, {}, victim, TO_ROOM);

    int amount = roll_dice(level, 4);
    // Weakness is measured by the caster's own level, not the spell's. With both at level 30, a
    // victim at 100 hit points is under the limit of 120: a first roll of 75 is raised to 100, all
    // it has, while a first roll of 100 or more is thrown again. The save can still halve the
    // result.
    const bool is_weakened = victim.hp <= 4 * int64_t{ch.level};
    if (is_weakened)
        amount = victim.hp > amount ? victim.hp : roll_dice(level, 4);
    engagement{ch, victim}.hurt(halved_by_save(amount, level, victim, spell.damage_class), spell.sn,
                                spell.damage_class);
}

// Grows with the square of the victim's distance from goodness; past 1000 the distance counts a third.
int scaled_by_wickedness(int amount, const character& victim)
{
    // Alignment 0 gives a distance of 350, and an amount of 100 becomes 12. Alignment -1000 gives
    // 1350, cut to 1116, and 100 becomes 124.
    int64_t distance = 350 - int64_t{victim.alignment};
    if (distance > 1000)
        distance = 1000 + (distance - 1000) / 3;
    // Saturating the square to int first keeps its product with another int within 64 bits.
    return saturate(int64_t{amount} * saturate(distance * distance) / 1'000'000);
}

} // namespace

void spell_burning_hands(int, int level, character& ch, spell_target target)
{
    cast_table_spell(row_for_spell(TABLE_SPELLS, sn_burning_hands), level, ch, *target.victim);
}

void spell_chill_touch(int, int level, character& ch, spell_target target)
{
    cast_table_spell(row_for_spell(TABLE_SPELLS, sn_chill_touch), level, ch, *target.victim);
}

// Below level 11 the base is 0, yet a failed save still dazzles: level 10 rolls no damage and
// casts blindness at 5.
void spell_colour_spray(int, int level, character& ch, spell_target target)
{
    cast_table_spell(row_for_spell(TABLE_SPELLS, sn_colour_spray), level, ch, *target.victim);
}

void spell_fireball(int, int level, character& ch, spell_target target)
{
    cast_table_spell(row_for_spell(TABLE_SPELLS, sn_fireball), level, ch, *target.victim);
}

void spell_lightning_bolt(int, int level, character& ch, spell_target target)
{
    cast_table_spell(row_for_spell(TABLE_SPELLS, sn_lightning_bolt), level, ch, *target.victim);
}

void spell_magic_missile(int, int level, character& ch, spell_target target)
{
    cast_table_spell(row_for_spell(TABLE_SPELLS, sn_magic_missile), level, ch, *target.victim);
}

void spell_shocking_grasp(int, int level, character& ch, spell_target target)
{
    cast_table_spell(row_for_spell(TABLE_SPELLS, sn_shocking_grasp), level, ch, *target.victim);
}

void spell_acid_blast(int, int level, character& ch, spell_target target)
{
    cast_dice_spell(row_for_spell(DICE_SPELLS, sn_acid_blast), level, ch, *target.victim);
}

void spell_flamestrike(int, int level, character& ch, spell_target target)
{
    cast_dice_spell(row_for_spell(DICE_SPELLS, sn_flamestrike), level, ch, *target.victim);
}

void spell_cause_light(int, int level, character& ch, spell_target target)
{
    cast_dice_spell(row_for_spell(DICE_SPELLS, sn_cause_light), level, ch, *target.victim);
}

void spell_cause_serious(int, int level, character& ch, spell_target target)
{
    cast_dice_spell(row_for_spell(DICE_SPELLS, sn_cause_serious), level, ch, *target.victim);
}

void spell_cause_critical(int, int level, character& ch, spell_target target)
{
    cast_dice_spell(row_for_spell(DICE_SPELLS, sn_cause_critical), level, ch, *target.victim);
}

void spell_general_purpose(int, int level, character& ch, spell_target target)
{
    cast_dice_spell(row_for_spell(DICE_SPELLS, sn_general_purpose), level, ch, *target.victim);
}

void spell_high_explosive(int, int level, character& ch, spell_target target)
{
    cast_dice_spell(row_for_spell(DICE_SPELLS, sn_high_explosive), level, ch, *target.victim);
}

void spell_dispel_evil(int, int level, character& ch, spell_target target)
{
    dispel_alignment(row_for_spell(ALIGNMENT_DISPELS, sn_dispel_evil), level, ch, *target.victim);
}

void spell_dispel_good(int, int level, character& ch, spell_target target)
{
    dispel_alignment(row_for_spell(ALIGNMENT_DISPELS, sn_dispel_good), level, ch, *target.victim);
}

void spell_harm(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    // The aim is to leave 1 to 4 hit points, within limits. The two dice are separate rolls, and a
    // victim below the first sum takes a flat 20. From 60 hit points a second roll of 3 asks for
    // 57, or 28 after a save; from 500 the caps give 100, or 50.
    int amount = victim.hp < 20 + roll_dice(1, 4) ? 20 : victim.hp - roll_dice(1, 4);
    if (roll_spell_save(level, victim, DAM_HARM))
        amount = std::min(amount / 2, 50);
    engagement{ch, victim}.hurt(std::min(amount, 100), sn, DAM_HARM);
}

void spell_energy_drain(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    // A save here cancels the whole spell instead of halving it.
    if (roll_spell_save(level, victim, DAM_NEGATIVE))
        return text_to_char("You feel a momentary chill.\n\r", victim);

    const engagement fight{ch, victim};
    // This amount stands for victims of level 2 and below, who lose no experience, mana or
    // movement.
    int amount = saturate(int64_t{ch.hp} + 1);
    if (victim.level > 2) {
        add_experience(victim, -random_range(level / 2, 3 * level / 2));
        victim.mana /= 2;
        victim.move /= 2;
        // One roll serves twice: the caster gains it as hit points and the victim is hurt by it
        // below.
        amount = roll_dice(1, level);
        add_saturating(ch.hp, amount);
    }

    text_to_char("You feel your life slipping away!\n\r", victim);
    text_to_char("Wow....what a rush!\n\r", ch);
    fight.hurt(amount, sn, DAM_NEGATIVE);
}

void spell_demonfire(int sn, int level, character& ch, spell_target target)
{
    const bool backfires = is_player(ch) && !is_evil(ch);
    character& victim = backfires ? ch : *target.victim;
    const engagement fight{ch, victim};

    if (backfires)
        text_to_char("The demons turn upon you!\n\r", ch);
    if (&victim != &ch) {
        act("$n calls forth the demons of Hell upon $N!", ch, {}, victim, TO_ROOM);
        act("$n has assailed you with the demons of Hell!", ch, {}, victim, TO_VICT);
        text_to_char("You conjure forth the demons of hell!\n\r", ch);
    }

    fight.hurt(halved_by_save(roll_dice(level, 10), level, victim, DAM_NEGATIVE), sn, DAM_NEGATIVE);
    // The damage may have killed the victim, so the curse waits for this check. A level 40 spell
    // casts it at 30.
    if (fight.both_live())
        spell_curse(sn_curse, 3 * level / 4, ch, victim);
}

void spell_ray_of_truth(int sn, int level, character& ch, spell_target target)
{
    // Unlike demonfire, this spares no mobile: an evil one is struck by its own spell just as an
    // evil player is.
    character& victim = is_evil(ch) ? ch : *target.victim;
    const engagement fight{ch, victim};

    if (is_evil(ch))
        text_to_char("The energy explodes inside you!\n\r", ch);
    if (&victim != &ch)
        announce(ch, "You raise your hand and a blinding ray of light shoots forth!\n\r",
                 "$n raises $s hand, and a blinding ray of light shoots forth!");
    // Good victims leave before the save, the damage and the blindness. This also keeps them out
    // of the scaling, where squaring drops the sign and an alignment above 350 would raise the
    // damage again.
    if (is_good(victim))
        return announce(victim, "The light seems powerless to affect you.\n\r", "$n seems unharmed by the light.");

    const int amount = halved_by_save(roll_dice(level, 10), level, victim, DAM_HOLY);
    fight.hurt(scaled_by_wickedness(amount, victim), sn, DAM_HOLY);
    if (fight.both_live())
        spell_blindness(sn_blindness, 3 * level / 4, ch, victim);
}

void spell_spectral_hand(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};

    if (random_percent() <= 30 && !victim.affected_by.has(AFF_FAERIE_FIRE))
        affect_add(victim, {.sn = sn,
                            .level = level,
                            .duration = level / 10,
                            .location = APPLY_AC,
                            .modifier = level * 6,
                            .bitvector = AFF_BLIND});

    announce(ch, "You summon a giant spectral hand to crush your enemy's ribs!{x\n\r",
             "$n {Dsummons a spectral hand to crush their enemy!{x.");
    // No save applies, and the caster's level counts, not the spell's: level 30 gives 150 and 100
    // plus 20 to 600, so 270 to 850.
    fight.hurt(saturate(int64_t{ch.level} * 5 + roll_dice(20, 30) + 100), sn, DAM_NEGATIVE);
}
