/*
 * Works out what a character's stored numbers amount to in play: skill percentages, immunities,
 * trust, age, stats and limits on what it carries. Mobiles get their skills from level and flags,
 * players from what they have learned. Sums are mostly made in 64 bits and then cut to a
 * percentage or to the range of int. The rebuild of a player starts from the permanent values and
 * adds equipment and affects once; where permanent values are absent, they are first derived from
 * the loaded totals.
 */
#include "core/world/character_rules.hpp"

#include "core/core.hpp"

namespace {

constexpr int SECONDS_PER_YEAR_OF_AGE = 20 * 60 * 60;

// What guards against each damage class in particular.
struct damage_guard {
    flags<imm_flag> bit;
    // Null for a class that no resistance value guards against; vres_percent then answers 0.
    int character::*vres = nullptr;
};

// The damage class is the row number, so the rows must follow the order of the DAM_ constants.
constexpr damage_guard damage_guards[] = {
    {}, // none
    {IMM_BASH, &character::vres_bash},
    {IMM_PIERCE, &character::vres_pierce},
    {IMM_SLASH, &character::vres_slash},
    {IMM_FIRE, &character::vres_fire},
    {IMM_COLD, &character::vres_cold},
    {IMM_LIGHTNING, &character::vres_lightning},
    {IMM_ACID, &character::vres_acid},
    {IMM_POISON, &character::vres_poison},
    {IMM_NEGATIVE, &character::vres_negative},
    {IMM_HOLY, &character::vres_holy},
    {IMM_ENERGY, &character::vres_energy},
    {IMM_MENTAL, &character::vres_mental},
    {IMM_DISEASE, &character::vres_disease},
    {IMM_DROWNING},
    {IMM_LIGHT, &character::vres_light},
    {}, // misc
    {}, // harm
    {IMM_CHARM},
    {IMM_SOUND, &character::vres_sound},
};
// Catches a row too many or too few, but not two rows that changed places.
static_assert(std::size(damage_guards) == DAM_SOUND + 1);

immunity_level immunity_by_bit(const character& ch, flags<imm_flag> bit)
{
    // Immunity outranks resistance, and resistance outranks vulnerability, when a character has
    // several for the same bit.
    if (ch.imm_flags.has(bit))
        return IMMUNITY_FULL;
    if (ch.res_flags.has(bit))
        return IMMUNITY_RESISTANT;
    return ch.vuln_flags.has(bit) ? IMMUNITY_VULNERABLE : IMMUNITY_NORMAL;
}

// The result may lie outside 0 to 100: a third attack at level 5 gives -20. get_skill cuts it to
// range after its own reductions.
int64_t mobile_skill(const character& mob, int sn)
{
    const int64_t level = mob.level;
    const auto given = [](bool able, int64_t percent) { return able ? percent : 0; };

    if (is_spell(sn))
        return 40 + 2 * level;
    if (std::ranges::count(weapon_table, sn, &weapon_entry::sn) > 0)
        return 40 + level * 5 / 2;

    switch (sn) {
    case sn_sneak:
    case sn_hide:
        return 20 + 2 * level;
    case sn_dodge:
        return given(mob.off_flags.has(OFF_DODGE), 2 * level);
    case sn_parry:
        return given(mob.off_flags.has(OFF_PARRY), 2 * level);
    case sn_shield_block:
        return 10 + 2 * level;
    case sn_second_attack:
        return given(mob.act.has(ACT_WARRIOR | ACT_THIEF), 10 + 3 * level);
    case sn_third_attack:
        return given(mob.act.has(ACT_WARRIOR), 4 * level - 40);
    case sn_hand_to_hand:
        return 40 + 2 * level;
    case sn_trip:
        return given(mob.off_flags.has(OFF_TRIP), 10 + 3 * level);
    case sn_bash:
        return given(mob.off_flags.has(OFF_BASH), 10 + 3 * level);
    case sn_disarm:
        return given(mob.off_flags.has(OFF_DISARM) || mob.act.has(ACT_WARRIOR | ACT_THIEF), 20 + 3 * level);
    case sn_berserk:
        return given(mob.off_flags.has(OFF_BERSERK), 3 * level);
    case sn_kick:
        return 10 + 3 * level;
    case sn_backstab:
        return given(mob.act.has(ACT_THIEF), 20 + 2 * level);
    case sn_rescue:
    case sn_recall:
        return 40 + level;
    default:
        return 0;
    }
}

int player_skill(const character& ch, int sn)
{
    // What was learned counts only from the level at which the class gets the skill.
    return ch.level < row_of(skill_table[sn].skill_level, ch.char_class) ? 0 : ch.pcdata->learned[sn];
}

int as_percent(int64_t value)
{
    return static_cast<int>(std::clamp<int64_t>(value, 0, 100));
}

int weapon_sn_at(const character& ch, int location, int for_exotic)
{
    // An empty hand, or a thing in it that is no weapon, counts as hand to hand. `for_exotic` is
    // the answer for a weapon whose class has no row.
    const object* weapon = get_obj_at_wear_loc(ch, location);
    if (!weapon || weapon->item_type != ITEM_WEAPON)
        return sn_hand_to_hand;
    const auto row = std::ranges::find(weapon_table, weapon->value[0], &weapon_entry::weapon_class);
    return row != weapon_table.end() ? row->sn : for_exotic;
}

bool is_pet(const character& ch)
{
    return is_npc(ch) && ch.act.has(ACT_PET);
}

bool is_real_sex(int sex)
{
    // Affects add to `sex` as to any number, so it can leave this range.
    return is_between(sex, SEX_NEUTRAL, SEX_FEMALE);
}

bool changes_a_maximum(const affect& aff)
{
    return aff.location == APPLY_HP || aff.location == APPLY_MANA || aff.location == APPLY_MOVE;
}

// For a player file from before the permanent values were kept, and for one that has not played an hour yet.
void derive_permanent_values(character& ch)
{
    pcdata& player = *ch.pcdata;
    for (const object& obj : ch.carrying) {
        if (!is_worn(obj))
            continue;
        // The loaded maxima include what worn things added, so that is taken off: 120 hit points
        // with a +20 ring leave 100 as the permanent value.
        for_each_affect_of(obj, [&](const affect& aff) {
            if (changes_a_maximum(aff) || aff.location == APPLY_SEX)
                apply_affect_modifier(ch, aff, false);
            if (aff.location == APPLY_SEX && !obj.affects.contains(aff) && !is_real_sex(ch.sex))
                ch.sex = player.true_sex;
        });
    }
    for (const affect& aff : ch.affected)
        if (changes_a_maximum(aff))
            apply_affect_modifier(ch, aff, false);

    player.perm_hp = ch.max_hp;
    player.perm_mana = ch.max_mana;
    player.perm_move = ch.max_move;
    // Whole hours: 7200 seconds give 2, but 3599 give 0, and a 0 makes recalc_char_stats derive
    // everything again next time.
    player.last_level = saturate(ch.played / 3600);
    if (!is_real_sex(player.true_sex))
        player.true_sex = is_real_sex(ch.sex) ? ch.sex : SEX_NEUTRAL;
}

} // namespace

int get_skill(const character& ch, int sn)
{
    // The number is used as an index further on, so one without a row must stop here; -1 is let
    // through as "no skill".
    if (sn != -1 && !has_row(skill_table, sn)) {
        log_bug("Bad sn %d in get_skill.", sn);
        return 0;
    }

    int64_t skill = sn == -1 ? int64_t{ch.level} * 5 / 2 : is_npc(ch) ? mobile_skill(ch, sn) : player_skill(ch, sn);
    // Daze turns 75 into 37 for a spell or no skill, and into 50 for other skills. These cuts come
    // before the limit of 100: a level 50 mobile's spell stands at 140, and dazed at 70.
    if (ch.daze > 0)
        skill = sn == -1 || is_spell(sn) ? skill / 2 : skill * 2 / 3;
    if (is_player(ch) && ch.pcdata->condition[CONDITION_DRUNK] > 10)
        skill = skill * 9 / 10;
    return as_percent(skill);
}

int weapon_sn(const character& ch)
{
    return weapon_sn_at(ch, WEAR_LOC_WIELDED, sn_hand_to_hand);
}

int second_weapon_sn(const character& ch)
{
    return weapon_sn_at(ch, WEAR_LOC_SECONDARY, -1);
}

int weapon_skill_percent(const character& ch, int sn)
{
    // Unlike get_skill, this heeds neither daze, drink nor the class's level for the skill, and
    // does not check `sn`. A level 20 mobile has 80 for hand to hand and 90 for a weapon.
    const int64_t level = ch.level;
    if (sn == -1)
        return as_percent(3 * level);
    if (is_player(ch))
        return as_percent(ch.pcdata->learned[sn]);
    return as_percent(40 + (sn == sn_hand_to_hand ? 2 * level : level * 5 / 2));
}

immunity_level damage_immunity(const character& ch, int damage_class)
{
    if (damage_class == DAM_NONE)
        return IMMUNITY_NONE;
    // The particular guard decides unless it is normal. A character resistant to weapons but
    // vulnerable to slashing is therefore vulnerable to a slash.
    if (const immunity_level own = immunity_by_bit(ch, row_of(damage_guards, damage_class).bit); own != IMMUNITY_NORMAL)
        return own;
    return immunity_by_bit(ch, is_between(damage_class, DAM_BASH, DAM_SLASH) ? IMM_WEAPON : IMM_MAGIC);
}

int vres_percent(const character& ch, int damage_class)
{
    const auto vres = row_of(damage_guards, damage_class).vres;
    return vres ? ch.*vres : 0;
}

bool has_vres(const character& ch, int damage_class)
{
    return vres_percent(ch, damage_class) > 0;
}

int effective_trust(const character& ch)
{
    // While switched, a connection keeps the trust of its original character. Nonzero trust
    // replaces the level, whether higher or lower.
    const character& person = ch.desc && ch.desc->original ? *ch.desc->original : ch;
    if (person.trust != 0)
        return person.trust;
    return is_npc(person) ? std::min(person.level, LEVEL_HERO - 1) : person.level;
}

int char_age(const character& ch)
{
    // Two years' worth, 144,000 seconds, counting the present session, makes a character 19.
    return saturate(17 + (ch.played + time_now - ch.logon_time) / SECONDS_PER_YEAR_OF_AGE);
}

int effective_stat(const character& ch, int stat)
{
    return std::clamp(saturate(int64_t{ch.perm_stat[stat]} + ch.mod_stat[stat]), MIN_STAT, MAX_STAT);
}

int stat_train_max(const character&, int)
{
    return MAX_STAT;
}

int carry_count_max(const character& ch)
{
    if (is_immortal_player(ch))
        return 1000;
    return is_pet(ch) ? 0 : saturate(WEAR_LOC_COUNT + 2 * effective_stat(ch, STAT_DEX) + int64_t{ch.level});
}

int carry_weight_max(const character& ch)
{
    if (is_immortal_player(ch))
        return 10'000'000;
    // With `carry` 10 at level 20 the limit is 100 + 500 = 600.
    return is_pet(ch) ? 0 : saturate(10 * str_bonus_of(ch).carry + 25 * int64_t{ch.level});
}

void impose_wait(character& ch, int pulses)
{
    // Lags do not add up: 8 pulses on top of a running 12 leave 12.
    if (!is_immortal(ch))
        ch.wait = std::max(ch.wait, pulses);
}

void recalc_char_stats(character& ch)
{
    if (is_npc(ch))
        return;

    pcdata& player = *ch.pcdata;
    // A 0 in any of these means that the permanent values are not known yet. This has to precede
    // the resets below, since they overwrite the totals it works from.
    if (player.perm_hp == 0 || player.perm_mana == 0 || player.perm_move == 0 || player.last_level == 0)
        derive_permanent_values(ch);
    if (!is_real_sex(player.true_sex))
        player.true_sex = SEX_NEUTRAL;

    ch.sex = player.true_sex;
    ch.max_hp = player.perm_hp;
    ch.max_mana = player.perm_mana;
    ch.max_move = player.perm_move;
    ch.mod_stat.fill(0);
    ch.armor.fill(100);
    ch.hitroll = ch.damroll = ch.saving_throw = 0;

    // Modifiers only: flag words stay as they are, and no weapon is dropped while strength is half
    // rebuilt.
    const auto apply = [&](const affect& aff) { apply_affect_modifier(ch, aff, true); };
    for (const object& obj : ch.carrying) {
        if (!is_worn(obj))
            continue;
        for (int type = 0; type < ARMOR_TYPE_COUNT; ++type)
            add_saturating(ch.armor[type], -int64_t{obj_armor_value(obj, obj.wear_loc, type)});
        for_each_affect_of(obj, apply);
    }
    for (const affect& aff : ch.affected)
        apply(aff);

    // Tested after all modifiers are in, because one may bring back into range what another took
    // out of it.
    if (!is_real_sex(ch.sex))
        ch.sex = player.true_sex;
}
