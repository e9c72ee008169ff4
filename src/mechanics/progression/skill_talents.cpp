/*
 * Maps each listed skill to one talent slot, whose bonus then counts for that skill.
 * skills_by_talent() spells the pairs out by talent path, slots_by_skill() turns them round into
 * an array indexed by skill number, and skill_talent_slot() reads that array. The array is built
 * on the first lookup and kept for the rest of the run. Nothing here looks at a character:
 * talent_bonus_for_skill() takes the slot from here and reads the player's own bonus with it.
 */
#include "mechanics/progression/talents.hpp"

#include "core/core.hpp"
#include "core/world/talent_paths.hpp"

namespace {

// One row of the table: a talent and the skills that draw on it. A path may name a branch as well
// as a leaf, so a row is not tied to the lowest storey of a tree.
struct talent_skills {
    // A view of a string literal, so it stays good however the row is copied.
    std::string_view path;
    std::vector<int> skills;
};

// The talent that stands behind each skill.
std::vector<talent_skills> skills_by_talent()
{
    // A skill under a branch follows that branch's average. With maces raised to 3 and flails and
    // staves at 0, combat.offense.bashing averages 1, and sn_bash goes by that 1 while sn_mace
    // goes by the 3. Nothing is added up along the path: sn_mace gets no extra share from
    // combat.offense. The order of rows matters only for a skill named twice, where the later row
    // would win.
    return {
        {"combat", {sn_forging}},
        {"combat.offense", {sn_disarm, sn_kick}},
        {"combat.offense.slashing.swords", {sn_sword}},
        {"combat.offense.slashing.axes", {sn_axe}},
        {"combat.offense.slashing.polearms", {sn_polearm}},
        {"combat.offense.bashing", {sn_bash}},
        {"combat.offense.bashing.maces", {sn_mace}},
        {"combat.offense.bashing.flails", {sn_flail}},
        {"combat.offense.piercing.daggers", {sn_dagger}},
        {"combat.offense.piercing.spears", {sn_spear}},
        {"combat.offense.piercing.missiles", {sn_bow}},
        {"combat.offense.unarmed", {sn_dirt_kicking, sn_hand_to_hand, sn_trip, sn_whip}},
        {"combat.defense", {sn_rescue}},
        {"combat.defense.parrying", {sn_parry}},
        {"combat.defense.dodging", {sn_dodge}},
        {"combat.defense.countering", {sn_counter}},
        {"combat.defense.shield", {sn_shield_block}},
        {"combat.special", {sn_fast_healing, sn_haggle}},
        {"combat.special.multihit", {sn_second_attack, sn_third_attack, sn_fourth_attack, sn_fifth_attack}},
        {"combat.special.mastery",
         {sn_berserk, sn_burst_of_speed, sn_enhanced_damage, sn_fatality, sn_fortify, sn_gouge, sn_haduken, sn_phalanx,
          sn_precision, sn_sever, sn_shield_wall, sn_smite, sn_strike, sn_triple_kick, sn_whirlwind}},
        {"covert.stealth.stalking", {sn_backstab}},
        {"covert.stealth.hiding", {sn_hide}},
        {"covert.stealth.sneaking", {sn_peek, sn_shadowslip, sn_sneak}},
        {"covert.stealth.agility", {sn_circle}},
        {"covert.manipulation.stealing", {sn_steal}},
        {"covert.manipulation.lockpicking", {sn_pick_lock}},
        {"covert.manipulation.poisons", {sn_coat, sn_dagashi_poison, sn_envenom}},
        {"arcane", {sn_second_cast, sn_third_cast}},
        {"arcane.necromancy.summoning", {sn_create_golem, sn_find_dragon}},
        {"arcane.necromancy.reanimation", {sn_skeleton_dance, sn_spectral_hand}},
        {"arcane.greater_elemental", {sn_elemental_wrath}},
        {"arcane.greater_elemental.fire", {sn_fireball, sn_fireshield, sn_fire_breath}},
        {"arcane.greater_elemental.wind", {sn_lightning_bolt, sn_gas_breath}},
        {"arcane.greater_elemental.water", {sn_frost_breath}},
        {"arcane.greater_elemental.earth", {sn_venom_lance, sn_acid_breath}},
        {"arcane.greater_elemental.ether", {sn_giga_blast, sn_magic_missile, sn_supernova, sn_lightning_breath}},
        {"arcane.alteration", {sn_dispel_magic, sn_remove_curse}},
        {"arcane.alteration.object", {sn_runic_scribing, sn_rune_of_warding, sn_vise_grip}},
        {"arcane.alteration.person",
         {sn_blindness, sn_cancellation, sn_charm_person, sn_curse, sn_dragonfury, sn_hold_person, sn_plague,
          sn_phase}},
        {"arcane.protection.magical", {sn_elemental_shield}},
        {"arcane.protection.physical", {sn_repulsar, sn_stone_skin}},
        {"worship", {sn_meditation}},
        {"worship.benediction.protection", {sn_shield}},
        {"worship.benediction.protection.physical", {sn_armor, sn_holy_armor, sn_sanctuary}},
        {"worship.benediction.protection.spiritual", {sn_protection_evil, sn_protection_good}},
        {"worship.benediction.healing", {sn_holy_word}},
        {"worship.benediction.healing.restoration",
         {sn_cure_critical, sn_cure_light, sn_cure_poison, sn_greater_healing, sn_heal, sn_mass_healing}},
        {"worship.benediction.healing.curative", {sn_cure_blindness, sn_cure_disease, sn_cure_serious, sn_refresh}},
        {"worship.benediction.enhancement", {sn_fanatics_flame}},
        {"worship.benediction.enhancement.body", {sn_bless, sn_frenzy}},
        {"sorcery.heraldic",
         {sn_cause_critical, sn_cause_light, sn_cause_serious, sn_demonfire, sn_dispel_evil, sn_dispel_good,
          sn_divine_right, sn_exodus, sn_flamestrike, sn_judgement, sn_harm, sn_heavenly_justice, sn_ray_of_truth}},
        {"sorcery.heraldic.detection", {sn_lore, sn_scrolls, sn_staves, sn_wands, sn_recall}},
        {"sorcery.heraldic.conjuration",
         {sn_detect_evil, sn_detect_good, sn_detect_hidden, sn_detect_invis, sn_detect_magic, sn_detect_poison,
          sn_discern_weakness, sn_identify, sn_infravision, sn_mystic_sight}},
        {"sorcery.heraldic.enchantment.person", {sn_gate, sn_nexus, sn_pass_door, sn_portal, sn_summon, sn_teleport}},
        {"sorcery.heraldic.enchantment.object", {sn_poison}},
        {"sorcery.wizardry",
         {sn_reserved, sn_calm, sn_change_sex, sn_fly, sn_giant_strength, sn_haste, sn_invisibility, sn_mass_invis,
          sn_sleep, sn_slow, sn_ventriloquate, sn_weaken}},
        {"sorcery.wizardry.elemental",
         {sn_continual_light, sn_create_food, sn_create_rose, sn_create_spring, sn_create_water, sn_enchant_armor,
          sn_enchant_weapon, sn_floating_disc, sn_heat_metal, sn_recharge}},
        {"sorcery.wizardry.psionic",
         {sn_acid_blast, sn_burning_hands, sn_call_lightning, sn_chill_touch, sn_colour_spray, sn_earthquake,
          sn_energy_drain, sn_faerie_fire, sn_fireproof, sn_shocking_grasp}},
    };
}

// Inverts the table. Each path must be one that match_skill() resolves to a row of the talent
// arrays, because talent_bonus_for_skill() rules out only -1 before it indexes with the result.
std::array<int, SKILL_TABLE_SIZE> slots_by_skill()
{
    // The array starts with indeterminate values, so the fill has to come before the loop. The
    // filler is -1 and not 0, because 0 is itself an index into the talent arrays and would give
    // unlisted skills the bonus of that slot.
    std::array<int, SKILL_TABLE_SIZE> slots;
    slots.fill(-1);
    // The temporary vector lives until the loop ends, so the reference to its rows holds
    // throughout.
    for (const talent_skills& talent : skills_by_talent())
        for (const int sn : talent.skills)
            slots[sn] = match_skill(talent.path);
    return slots;
}

} // namespace

// The range test comes first, so a negative or too large number gives -1 instead of a read outside
// the array. Callers must compare with -1 before they use the result as an index.
int skill_talent_slot(int sn)
{
    // Initialised once, on the first call; later calls cost one range test and one array read.
    static const auto slots = slots_by_skill();
    return has_row(slots, sn) ? slots[sn] : -1;
}
