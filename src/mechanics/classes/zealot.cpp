/*
 * Implements one melee command and a set of spells that bless, heal, set weapons alight or deal
 * damage. Both blessings are tables handed to grant_blessing, and their spells accept only the
 * caster as target. The two damaging spells make an engagement before any text goes out and deal
 * their damage through it. Sums that could pass the int range are worked out in 64 bits and then
 * saturated.
 */
#include "mechanics/classes/zealot.hpp"

#include "core/core.hpp"
#include "mechanics/combat/attack_steps.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/hits.hpp"
#include "mechanics/magic/blessings.hpp"
#include "mechanics/magic/casting.hpp"
#include "mechanics/magic/saves.hpp"
#include "mechanics/magic/spell_steps.hpp"

namespace {

// A flat amount, which does not grow with the spell's level or the caster's.
constexpr int GREATER_HEALING = 700;

// Only the duration grows with level: level 60 gives 10, while the armour change stays at -200.
// There is no refusal text for another target, because the spell turns those away first.
constexpr blessing HOLY_ARMOR{
    .sn = sn_holy_armor,
    .refused_by2 = AFF2_HOLY_ARMOR,
    .already_self = "You are already encased in {Dh{wo{Wl{Yy ar{Wm{wo{Dr{x\r\n",
    .effect =
        [](int level) {
            return affect{.where = WHERE_AFFECTS2,
                          .duration = level / 6,
                          .location = APPLY_AC,
                          .modifier = -200,
                          .bitvector = AFF2_HOLY_ARMOR};
        },
    .to_target = "You are encased in {Dh{wo{Wl{Yy ar{Wm{wo{Dr{x\n\r",
    .to_room = "$n is encased in {Dh{wo{Wl{Yy ar{Wm{wo{Dr{x",
};

// Refuses on the skill as well as on the bit. At level 60 it lasts 30 and adds 300 through
// APPLY_HP.
constexpr blessing DIVINE_RIGHT{
    .sn = sn_divine_right,
    .refused_by_skill = true,
    .refused_by2 = AFF2_DIVINE_RIGHT,
    .already_self = "You already have the divine right to combat\n\r",
    .effect =
        [](int level) {
            return affect{.where = WHERE_AFFECTS2,
                          .duration = level / 2,
                          .location = APPLY_HP,
                          .modifier = level * 5,
                          .bitvector = AFF2_DIVINE_RIGHT};
        },
    .to_target = "Your god has given you the right to combat\n\r",
    .to_room = "$n has recieved the right to combat from $s god.",
};

// One row per alignment. Adding a row also means extending the choice in spell_judgement.
struct verdict {
    std::string_view to_caster;
    act_template to_room;
    int dice; // of 35 sides
    int damage_class;
};

constexpr verdict HEAVENLY{"You call upon the strength of the heavens{x.\n\r",
                           "$n {Wcalls upon the strength of the heavens{x.", 25, DAM_HOLY};
constexpr verdict DARK{"You call upon the powers of darkness{x.\n\r", "$n {Wcalls upon the powers of darkness{x.", 25,
                       DAM_NEGATIVE};
constexpr verdict BALANCED{"You call upon the forces of balance{x.\n\r", "$n {Wcalls upon the forces of balance{x.", 10,
                           DAM_NONE};

} // namespace

void do_smite(character& ch, std::string_view argument)
{
    character* victim = victim_of_skill(ch, argument, sn_smite);
    // The null test must stay on the left, since the attempt dereferences the victim.
    if (victim && attempt_skill_attack(ch, *victim, sn_smite))
        one_hit(ch, *victim, sn_smite, false);
}

void spell_holy_armor(int, int level, character& ch, spell_target target)
{
    // Comparing addresses also turns away a null target, so nothing after this line needs
    // target.victim.
    if (target.victim != &ch)
        return text_to_char("You may only encase yourself in a set of {Dh{wo{Wl{Yy ar{Wm{wo{Dr{x\r\n", ch);
    grant_blessing(HOLY_ARMOR, level, ch, ch);
}

void spell_divine_right(int, int level, character& ch, spell_target target)
{
    if (target.victim != &ch)
        return text_to_char("You can only give yourself the divine right to combat\n\r", ch);
    grant_blessing(DIVINE_RIGHT, level, ch, ch);
}

void spell_greater_healing(int, int, character& ch, spell_target target)
{
    character& victim = *target.victim;
    // The sum is capped at the maximum: 900 of 1200 becomes 1600 and then 1200, while 100 becomes
    // 800.
    victim.hp = std::min(saturate(int64_t{victim.hp} + GREATER_HEALING), victim.max_hp);
    // Position depends on hit points, so it is worked out again after the healing and not before.
    set_position_from_hp(victim);
    text_to_char("The powers of greater healing knit your wounds\n\r", victim);
    confirm_to_caster(ch, victim);
}

void spell_fanatics_flame(int sn, int level, character& ch, spell_target target)
{
    object* weapon = target.obj;
    // A cast without an object ends silently; the later refusals need the object to fill in $p.
    if (!weapon)
        return;
    if (weapon->item_type != ITEM_WEAPON)
        return act("$p is not a weapon, and cannot be given the fanatic's flame", ch, weapon, {}, TO_ACTOR);
    if (has_weapon_flag(*weapon, WTYPE_FLAMING))
        return act("$p already is a flaming weapon", ch, weapon, {}, TO_ACTOR);

    // The affect's level is the caster's, but its duration comes from the spell's level: level 50
    // lasts 90.
    affect_add_object(
        *weapon,
        {.where = WHERE_WEAPON, .sn = sn, .level = ch.level, .duration = level + 40, .bitvector = WTYPE_FLAMING});
    act("$p lights up with a {rf{Ra{yn{Ya{Wt{Yi{yc{Ra{rl {rf{yl{Ya{ym{re{x", ch, weapon, {}, TO_ALL);
}

void spell_heavenly_justice(int sn, int level, character& ch, spell_target target)
{
    character& victim = *target.victim;
    const engagement fight{ch, victim};
    if (&victim != &ch)
        announce(ch, "You raise your hand and a thunder clap echos as you call upon Heaven's Justice\n\r",
                 "$n raises $s hand, and a thunder clap is heard as $e calls upon Heaven's Justice");
    // The announcement comes first, so if it led to anything that broke the engagement, no damage
    // is rolled. A caster who is the target gets no announcement but goes on to the damage.
    if (!fight.holds())
        return;

    // At level 50 the range is 50 to 2500. The halving comes before the multiplication, so level
    // 51 has the same upper end.
    const int amount = random_range(ch.level, saturate(int64_t{ch.level} / 2 * 100));
    fight.hurt(halved_by_save(amount, level, victim, DAM_HOLY), sn, DAM_HOLY);
    // The damage may have killed either one, and the blindness needs both. It is released at three
    // quarters of the level, so 50 gives 37.
    if (fight.both_live())
        release_spell(sn_blindness, 3 * level / 4, ch, victim);
}

void spell_judgement(int sn, int, character& ch, spell_target target)
{
    // Whoever is neither good nor evil gets BALANCED. At level 50 the good and evil rows deal 225
    // to 1075, and the balanced row deals 210 to 550.
    const verdict& side = is_good(ch) ? HEAVENLY : is_evil(ch) ? DARK : BALANCED;
    const engagement fight{ch, *target.victim};
    announce(ch, side.to_caster, side.to_room);
    fight.hurt(saturate(roll_dice(side.dice, 35) + int64_t{4} * ch.level), sn, side.damage_class);
}
