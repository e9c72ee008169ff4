/*
 * Checks the arithmetic and the messages of single blows, whole rounds, safety rules and elemental
 * side effects by calling the combat functions directly. Most tests build a fresh pair of fighters
 * with known numbers, change one thing, strike, and then compare the lost hit points and the text
 * that each listener heard. Where one die decides the result it is loaded just before the blow,
 * because any other draw in between would use it up. Where many dice decide, the blow is repeated,
 * and the highest result or the count within a margin is compared instead.
 */
#include "core/world/talent_paths.hpp"
#include "mechanics/combat/damage.hpp"
#include "mechanics/combat/damage_effects.hpp"
#include "mechanics/combat/damage_messages.hpp"
#include "mechanics/combat/fight_state.hpp"
#include "mechanics/combat/hits.hpp"
#include "mechanics/combat/rounds.hpp"
#include "mechanics/combat/safety.hpp"
#include "support/game_test.hpp"

#include <functional>

namespace {

// Hit points so far above the damage dealt here that nobody dies by accident, and a loss can be
// read as PLENTY less what is left.
constexpr int PLENTY = 100000;

// Seeds the generator so that the next blow's die shows this.
void load_die(int roll)
{
    // Tries seeds 1, 2, 3 and so on until the first draw of five bits is the roll asked for. The
    // roll has to be one that five bits can show, 0 to 31, or the search would not end.
    int seed = 0;
    do
        random_init(++seed);
    while (random_bits(5) != roll);
    // The test in the loop has already drawn the die, so the same seed is set once more to put
    // that die back in front.
    random_init(seed);
}

// The search resumes one character after the last match, not behind it, so overlapping matches
// count too: "aa" is found twice in "aaa".
int occurrences(std::string_view part, std::string_view text)
{
    int count = 0;
    for (std::size_t at = text.find(part); at != text.npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Holds references and owns nothing. A copy, or the names a test unpacks from it, still means the
// same two characters and the same sword.
struct bout {
    character& ann;
    character& guard;
    object& sword;
};

// The shared start for the blow tests. Since even_match takes a new room on each call, a test can
// call it in a loop without earlier pairs standing in the same room.
class Blows : public game_test {
protected:
    // Both are of level 20 with attributes of 13 and a weapon skill of 80, so the guard has no defence. The sword
    // always rolls 10, and the guard's armour class of 100 leaves damage as it is.
    bout even_match()
    {
        const int arena = new_room(next_room_++).vnum;
        character& ann = player("Ann", {.room = arena, .level = 20});
        teach(ann, sn_sword, 80);
        teach(ann, sn_dagger, 80);
        object& sword = wear(ann, SWORD, WEAR_LOC_WIELDED);
        // Ten dice of one side can add up to nothing but 10, so the weapon brings no chance into
        // the sums.
        sword.value[1] = 10;
        sword.value[2] = 1;

        character& guard = mobile(GUARD, arena);
        guard.perm_stat.fill(13);
        // Armour is stored at five times the armour class, so 500 here is the class of 100, and
        // 2000 further down is a class of 400.
        guard.armor.fill(500);
        guard.hitroll = guard.damroll = 0;
        // Clears the offensive flags that the mobile's type may bring, so that they have no part
        // in the results.
        guard.off_flags = {};
        guard.hp = guard.max_hp = ann.hp = ann.max_hp = PLENTY;
        return {ann, guard, sword};
    }

    int next_room_ = 5000;
};

using change = std::function<void(bout&)>;

} // namespace

TEST_F(Blows, HitsFromTheRollThatThac0AndArmourAskFor)
{
    // A warrior of level 20 has thac0 20 - 30 * 20 / 32 = 2.
    const struct {
        // The needed roll is the lowest that hits. Each row is tried with that roll and with the
        // one below, which pins the border from both sides. In the row for -4000, 18 still misses
        // and 19 hits; in the last row 0 misses and 1 hits.
        int armor, hitroll, skill, needed;
    } cases[] = {
        {-50, 0, 80, 12},   // 2 + 50 / 5
        {-50, 5, 80, 7},    // 2 - 5 + 10
        {-50, 5, 100, 5},   // 2 - 5 * 120 / 100 - 1 + 10
        {-105, 0, 80, 18},  // -21 is compressed to -16
        {-4000, 0, 80, 19}, // the highest roll always hits
        {500, 0, 80, 1},    // and the lowest never
    };
    for (const auto& each : cases) {
        for (const int roll : {each.needed - 1, each.needed}) {
            // Built anew for each roll, so that neither the damage nor the fight left by the roll
            // before can affect the next check.
            auto [ann, guard, sword] = even_match();
            guard.armor.fill(each.armor);
            ann.hitroll = each.hitroll;
            teach(ann, sn_sword, each.skill);
            load_die(roll);
            one_hit(ann, guard, ATTACK_TYPE_NONE, false);
            EXPECT_EQ(guard.hp < PLENTY, roll == each.needed) << "armour " << each.armor << ", roll " << roll;
            // Holds for the miss as well as for the hit: a blow that fails still draws the guard
            // into the fight.
            EXPECT_EQ(guard.fighting, &ann);
        }
    }
}

TEST_F(Blows, DealTheDamageWorkedOutByHand)
{
    // 10 * 100 / 50 = 20, and 22 without a shield; a player deals three quarters of the sum.
    const auto lay_down = [](position_type position, int armor) {
        // Copies the position and the armour, because the function returned here is called after
        // lay_down has ended. Armour of 450 and 480 means classes 90 and 96, yet the expected sums
        // carry no armour factor: 44 * 3 / 4 = 33 and 33 * 3 / 4 = 24.
        return [=](bout& b) {
            b.guard.position = position;
            b.guard.armor.fill(armor);
        };
    };
    // Fractions are dropped at each step, so the order of steps shows in the result. The plain
    // blow is 22 * 3 / 4 = 16. Armour comes after that cut: 16 * 95 / 85 = 17, while 22 * 95 / 85
    // = 24 and then 24 * 3 / 4 would give 18. The talent is also added after it, as 16 + 30 - 1 =
    // 45.
    const struct {
        std::string_view name;
        int expected;
        int type;
        // A row without a function of its own gets this empty one, so the loop can call prepare
        // without testing for it.
        change prepare = [](bout&) {};
    } cases[] = {
        {"plain", 16, ATTACK_TYPE_NONE},
        {"shield", 15, ATTACK_TYPE_NONE, [&](bout& b) { wear(b.ann, OBJ_VNUM_STARTING_SHIELD, WEAR_LOC_SHIELD); }},
        {"damroll: 22 + 20", 31, ATTACK_TYPE_NONE, [](bout& b) { b.ann.damroll = 10; }},
        {"asleep: 44", 33, ATTACK_TYPE_NONE, lay_down(POSITION_SLEEPING, 450)},
        {"resting: 33", 24, ATTACK_TYPE_NONE, lay_down(POSITION_RESTING, 480)},
        {"armour class 0: 16 * 95 / 85", 17, ATTACK_TYPE_NONE, [](bout& b) { b.guard.armor.fill(0); }},
        {"armour class 400: 16 * 95 / 105", 14, ATTACK_TYPE_NONE, [](bout& b) { b.guard.armor.fill(2000); }},
        {"sword talent 30: 16 + 30 - 1", 45, ATTACK_TYPE_NONE,
         [](bout& b) { b.ann.pcdata->talent_level[match_skill("combat.offense.slashing.swords")] = 30; }},
        {"backstab with a sword: 22 * 2", 33, sn_backstab},
        {"backstab with a dagger: 22 * 3", 49, sn_backstab, [](bout& b) { b.sword.value[0] = WCLASS_DAGGER; }},
        {"strike: 22 * 4", 66, sn_strike},
        {"sever: 22 * 22", 363, sn_sever},
    };
    for (const auto& each : cases) {
        bout b = even_match();
        each.prepare(b);
        // Loaded after prepare has run, so that nothing done there can use up the die. A 19 hits
        // whatever the armour.
        load_die(19);
        one_hit(b.ann, b.guard, each.type, false);
        EXPECT_EQ(PLENTY - b.guard.hp, each.expected) << each.name;
    }
}

// The protections pile up from line to line, so each expected loss builds on the one before, and
// moving a check changes its result.
TEST_F(Blows, ProtectionsApplyInTheirOrder)
{
    auto [ann, guard, sword] = even_match();
    const auto loss_from = [&](character& attacker, int amount) {
        // Full health before each call makes the returned loss that of a single blow.
        ann.hp = PLENTY;
        damage(attacker, ann, amount, sn_fireball, DAM_FIRE, false);
        return PLENTY - ann.hp;
    };

    // Drink takes a tenth off: 1000 becomes 900.
    ann.pcdata->condition[CONDITION_DRUNK] = 11;
    EXPECT_EQ(loss_from(guard, 1000), 900);
    // Sanctuary halves the 900 to 450. The protection from evil is set at the same time but has no
    // effect yet, as the guard does not count as evil until his alignment drops below.
    ann.affected_by.set(AFF_SANCTUARY | AFF_PROTECT_EVIL);
    EXPECT_EQ(loss_from(guard, 1000), 450);
    // The smallest loss survives all the cuts and is not rounded down to nothing.
    EXPECT_EQ(loss_from(guard, 1), 1);
    // Now the guard is evil and a quarter goes: 450 - 112 = 338. The resistance set next takes a
    // third, 338 - 112 = 226, and a vres_fire of 10 then takes ten percent, 226 - 22 = 204.
    guard.alignment = -350;
    EXPECT_EQ(loss_from(guard, 1000), 338);
    ann.res_flags.set(IMM_FIRE);
    EXPECT_EQ(loss_from(guard, 1000), 226);
    ann.vres_fire = 10;
    EXPECT_EQ(loss_from(guard, 1000), 204);
    // Ann is her own attacker here and is not evil, so the quarter is not taken and the third
    // comes off 450 directly.
    EXPECT_EQ(loss_from(ann, 1000), 135); // 450, 300, 270, and halved between players
    // More than a hundred percent ends at a loss of 0 and does not turn into healing.
    ann.vres_fire = 150;
    EXPECT_EQ(loss_from(guard, 1000), 0);
}

TEST_F(Blows, AnImpossibleBlowIsCappedAndCostsTheWeaponItsEffects)
{
    auto [ann, guard, sword] = even_match();
    teach(ann, sn_hand_to_hand, 80);
    // The largest int, so anything added to it passes the range. The sum must still come out as a
    // huge positive number for the report below to appear.
    ann.damroll = INT_MAX;
    // Fire would add to the loss. The exact 1200 below therefore also shows that a sword taken
    // away in the middle of the blow no longer burns the guard.
    set_bit(sword.value[4], WTYPE_FLAMING);
    load_die(19);
    one_hit(ann, guard, ATTACK_TYPE_NONE, false);

    expect_bug("more than 1000000 points");
    EXPECT_EQ(PLENTY - guard.hp, 1200);
    EXPECT_FALSE(sword.valid);
}

TEST_F(Blows, MessagesFollowTheAmountAndTheReader)
{
    auto [ann, guard, sword] = even_match();
    character& bob = player("Bob", {.room = ann.in_room->vnum});
    // Pairs on both sides of a border, 4 and 5 or 60 and 61, fix where one verb gives way to the
    // next. A negative amount gets the weakest verb of a hit, as 0 alone among these reads as a
    // miss.
    const std::pair<int, std::string_view> verbs[] = {{0, "miss"},
                                                      {-3, "scratch"},
                                                      {4, "scratch"},
                                                      {5, "graze"},
                                                      {60, "*** DEMOLISH ***"},
                                                      {61, "*** DEVASTATE ***"},
                                                      {2501, "[-|=|-] SLAUGHTER [-|=|-]"}};
    for (const auto& [amount, verb] : verbs) {
        dam_message(ann, guard, amount, TYPE_ATTACK_BASE, false);
        EXPECT_THAT(heard(ann), HasSubstr(format_text("You %s a guard\t(%d dmg)", verb, amount)));
    }
    // Throws away what Bob heard of Ann's blows, so that the check on him below reads the fireball
    // and nothing older.
    heard(bob);

    // One blow is worded by reader: the victim is "you" to herself and "Ann" to a bystander.
    dam_message(guard, ann, 9, sn_fireball, false);
    EXPECT_THAT(heard(ann), HasSubstr("A guard's fireball hits you\t(9 dmg)"));
    EXPECT_THAT(heard(bob), HasSubstr("A guard's fireball hits Ann\t(9 dmg)"));

    // Immunity stops the damage, which then returns false, but the attacker is still told why
    // nothing happened.
    guard.imm_flags.set(IMM_FIRE);
    EXPECT_FALSE(damage(ann, guard, 50, sn_fireball, DAM_FIRE, true));
    EXPECT_THAT(heard(ann), HasSubstr("A guard is unaffected by your fireball!"));
}

TEST_F(Blows, AWeaponOfNoKnownAttackBashes)
{
    auto [ann, guard, sword] = even_match();
    // An attack number without an entry. The report names it with 1000 added, hence the 1100
    // below.
    sword.value[3] = 100;
    // The weakness reveals the type of damage that was chosen: as a bash the plain 16 grows by
    // half to 24, while any other type would leave it at 16.
    guard.vuln_flags.set(IMM_BASH);
    load_die(19);
    one_hit(ann, guard, ATTACK_TYPE_NONE, false);
    expect_bug("bad dt 1100");
    EXPECT_EQ(PLENTY - guard.hp, 24);
}

TEST_F(Blows, WithoutTalentsADefenceIsCertainFromAChanceOfTwo)
{
    const auto shield = [&](bout& b) { wear(b.ann, OBJ_VNUM_STARTING_SHIELD, WEAR_LOC_SHIELD); };
    const struct {
        // The two percentages lie next to each other on either side of a chance of 2, because each
        // division drops its fraction. For a parry 23 / 3 / 4 gives 1 and 24 / 3 / 4 gives 2; for
        // a counter 39 / 4 / 5 gives 1 and 40 / 4 / 5 gives 2.
        int sn, too_little, enough;
        std::string_view text;
        change prepare = [](bout&) {};
    } cases[] = {
        {sn_parry, 23, 24, "You parry a guard's attack."}, // / 3 / 4
        {sn_dodge, 23, 24, "You dodge a guard's attack."},
        {sn_shield_block, 9, 10, "with your shield.", shield},      // / 5
        {sn_counter, 39, 40, "You counter a guard's attack!"},      // / 4 / 5
        {sn_shield_wall, 3, 4, "You shelter from a guard's attack", // / 2
         [](bout& b) { affect_add(b.ann, {.sn = sn_shield_wall, .duration = 5}); }},
    };
    for (const auto& each : cases) {
        for (const int skill : {each.too_little, each.enough}) {
            bout b = even_match();
            // Supplies what a defence needs besides its percentage: the shield for a block, the
            // active affect for the shield wall.
            each.prepare(b);
            teach(b.ann, each.sn, skill);
            // The guard strikes this time, with a roll that hits for certain, so an unhurt Ann can
            // be put down to her defence.
            load_die(19);
            one_hit(b.guard, b.ann, ATTACK_TYPE_NONE, false);
            EXPECT_EQ(occurrences(each.text, heard(b.ann)), skill == each.enough) << each.text;
            EXPECT_EQ(b.ann.hp == PLENTY, skill == each.enough) << each.text;
        }
    }
}

TEST_F(Blows, PrecisionPiercesAParryThatShortFightsWouldHide)
{
    auto [ann, guard, sword] = even_match();
    // At 13 the guard has no defence against this skill; the higher dexterity gives him the parry
    // that the test needs.
    guard.perm_stat[STAT_DEX] = 25;
    ann.comm.set(COMM_SHORTFIGHTS);
    // The false result is the one sign of the parry, as short fights keep its message from Ann.
    EXPECT_FALSE(damage(ann, guard, 10, TYPE_ATTACK_BASE, DAM_BASH, true));
    EXPECT_THAT(heard(ann), IsEmpty());

    teach(ann, sn_precision);
    // The same blow again with precision as the one difference. Its message gets through although
    // short fights are still set.
    EXPECT_TRUE(damage(ann, guard, 10, TYPE_ATTACK_BASE, DAM_BASH, true));
    EXPECT_THAT(heard(ann), HasSubstr("You land a blow through a guard's parry"));
}

TEST_F(Blows, CoatingsPoisonTheVictimAndVenomWearsDown)
{
    auto [ann, guard, sword] = even_match();
    // The duration of 2 is counted in blows here: two hits use it up.
    affect_add_object(sword,
                      {.where = WHERE_WEAPON, .sn = sn_poison, .level = 400, .duration = 2, .bitvector = WTYPE_POISON});
    set_bit(sword.value[4], WTYPE_DAGASHI);
    for (int blow = 0; blow < 2; ++blow) {
        // Read before each blow, so it shows that the first blow alone does not end the coating.
        // It also empties the text, which leaves the words of the second blow for the check after
        // the loop.
        EXPECT_THAT(heard(ann), Not(HasSubstr("worn off")));
        load_die(19);
        one_hit(ann, guard, ATTACK_TYPE_NONE, false);
    }

    EXPECT_THAT(heard(ann), HasSubstr("The poison on a sword has worn off."));
    // Each of the two blows took 2 from the level of 400.
    EXPECT_EQ(sword.affects.first()->level, 396);
    EXPECT_TRUE(guard.affected_by.has(AFF_POISON));
    ASSERT_TRUE(has_affect_sn(guard, sn_dagashi_poison));
    EXPECT_EQ(affect_find_sn(guard.affected, sn_dagashi_poison)->duration, 10);
}

TEST_F(Blows, HolyArmourAndPhaseStopTheirShareOfBlows)
{
    auto [ann, guard, sword] = even_match();
    // Returns how many of 2000 blows did not land, read from the false that damage returns for
    // them.
    const auto stopped_of_2000 = [&](int sn, int percent) {
        int stopped = 0;
        for (int blow = 0; blow < 2000; ++blow) {
            // Set again before each blow, so that the percentage stays the same over the whole run
            // whatever use does to it.
            teach(ann, sn, percent);
            stopped += !damage(guard, ann, 1, TYPE_ATTACK_BASE, DAM_BASH, false);
            heard(ann);
        }
        return stopped;
    };
    // The skill by itself stops nothing; the affect added below has to be active as well.
    EXPECT_EQ(stopped_of_2000(sn_holy_armor, 75), 0);

    affect_add(ann, {.sn = sn_holy_armor, .duration = 5});
    // Starting from 0 makes the drain easy to count. Each absorbed blow costs the attacker 95, and
    // the total is allowed to run far below zero.
    guard.mana = 0;
    const int absorbed = stopped_of_2000(sn_holy_armor, 75);
    // 2000 * 11 / 101 is about 218, and the margin of 45 is a little over three standard
    // deviations.
    EXPECT_NEAR(absorbed, 218, 45); // 75 / 7.5 + 13 / 8 = 11 rolls of 101
    EXPECT_EQ(guard.mana, -95 * absorbed);

    // Takes the holy armour off, so that the last count is due to phase alone.
    strip_affects(ann);
    EXPECT_NEAR(stopped_of_2000(sn_phase, 100), 180, 45); // below 100 / 10
}

TEST_F(Blows, AnElementalWeaponAddsItsOwnDamageAndSideEffect)
{
    const struct {
        weapon_flag flag;
        // The highest extra damage on top of the plain 16. The check is for equality, so this
        // value must turn up at least once in 150 blows and must not be exceeded.
        int most; // at weapon level 60
        std::string_view text;
        bool (*left_its_mark)(const bout&);
    } cases[] = {
        {WTYPE_VAMPIRIC, 13, "draws life from a guard", [](const bout& b) { return b.ann.hp > b.ann.max_hp; }},
        {WTYPE_FLAMING, 16, "is burned by a sword", [](const bout& b) { return b.guard.affected_by.has(AFF_BLIND); }},
        {WTYPE_FROST, 12, "freezes a guard", [](const bout& b) { return has_affect_sn(b.guard, sn_chill_touch); }},
        {WTYPE_SHOCKING, 14, "is struck by lightning", [](const bout& b) { return b.guard.daze == 12; }},
    };
    for (const auto& each : cases) {
        bout b = even_match();
        b.sword.level = 60;
        set_bit(b.sword.value[4], each.flag);
        int most = 0;
        for (int blow = 0; blow < 150; ++blow) {
            // The 16 taken off below is worked out for a skill of 80, so the percentage is put
            // back before each blow.
            teach(b.ann, sn_sword, 80);
            b.guard.hp = PLENTY;
            one_hit(b.ann, b.guard, ATTACK_TYPE_NONE, false);
            // A miss counts as -16 here and cannot raise a maximum that starts at 0.
            most = std::max(most, PLENTY - b.guard.hp - 16);
            // The effect has to be told once for a blow that lands and not at all for a miss.
            EXPECT_EQ(occurrences(each.text, heard(b.ann)), b.guard.hp < PLENTY) << each.text;
        }
        EXPECT_EQ(most, each.most) << each.text;
        // Looked at after the last blow, as a side effect may need several tries before it takes
        // hold.
        EXPECT_TRUE(each.left_its_mark(b)) << each.text;
    }
}

TEST_F(Blows, TheVorpalStrokeNeedsLevel75AndAVictimOfLessThanAMillion)
{
    // Fights until the guard is gone or 4000 rounds have passed. The stroke is rare, so a false
    // result rests on the full number of rounds.
    const auto beheads = [&](int level, int max_hp) {
        auto [ann, guard, sword] = even_match();
        ann.level = level;
        guard.max_hp = max_hp;
        for (int round = 0; round < 4000 && guard.valid; ++round) {
            // Healed each round, so that ordinary wounds cannot add up to a death and be taken for
            // the stroke.
            guard.hp = max_hp;
            attack_round(ann, guard, ATTACK_TYPE_NONE);
            EXPECT_EQ(occurrences("Your vorpal decapitates a guard", heard(ann)), !guard.valid);
        }
        // A beheading has to leave a corpse in the room, and a guard who lives must not.
        EXPECT_EQ(get_obj_in_list(ann, "corpse", ann.in_room->contents) != nullptr, !guard.valid);
        return !guard.valid;
    };
    EXPECT_TRUE(beheads(75, 999999));
    EXPECT_FALSE(beheads(74, 999999));
    EXPECT_FALSE(beheads(75, 1000000));
}

TEST_F(Blows, EachHandsWeaponCastsItsSpellAtItsOwnRate)
{
    auto [ann, guard, sword] = even_match();
    // Set on the type rather than on the single sword. The dirk gets a different spell, so the
    // text tells which hand cast.
    sword.obj_index->weapon_spell = sn_magic_missile;
    new_object_type(5000, "dirk", ITEM_WEAPON, {WCLASS_DAGGER, 1, 1, 0, 0}).weapon_spell = sn_shocking_grasp;
    wear(ann, 5000, WEAR_LOC_SECONDARY);

    int missiles = 0, shocks = 0;
    for (int round = 0; round < 2000; ++round) {
        // The percentages are part of the casting rate, so both are held at 80 for all the rounds.
        teach(ann, sn_sword, 80);
        teach(ann, sn_dagger, 80);
        guard.hp = PLENTY;
        attack_round(ann, guard, ATTACK_TYPE_NONE);
        // Kept in a variable because heard empties the text, and two spells have to be counted in
        // it.
        const std::string text = heard(ann);
        missiles += occurrences("Your magic missile", text);
        shocks += occurrences("Your shocking grasp", text);
    }
    // 2000 * 24 / 101 is about 475. The second hand divides the same 120 by 7 instead of 5, and
    // 2000 * 17 / 101 is about 337.
    EXPECT_NEAR(missiles, 475, 55); // (20 + 80 + 20) / 5 = 24 rolls of 101
    EXPECT_NEAR(shocks, 337, 55);   // and / 7 = 17
}

TEST_F(Blows, ARoundHasTheBlowsThatSkillsAndSpeedAllow)
{
    // Gives the highest number of blows seen in one of 100 rounds, since the extra attacks depend
    // on chance.
    const auto most_blows = [&](flags<affect_flag> speed, int type) {
        auto [ann, guard, sword] = even_match();
        ann.affected_by = speed;
        for (const int sn : {sn_second_attack, sn_third_attack, sn_fourth_attack, sn_fifth_attack})
            teach(ann, sn);
        int most = 0;
        for (int round = 0; round < 100; ++round) {
            attack_round(ann, guard, type);
            // The ending "dmg)" closes the message of a miss as well as of a hit, so blows are
            // counted whether they land or not.
            most = std::max(most, occurrences("dmg)", heard(ann)));
        }
        return most;
    };
    // One blow plus the four extra attacks. Haste adds a sixth, slowness leaves two, and a round
    // opened with a backstab stops at two even with haste.
    EXPECT_EQ(most_blows({}, ATTACK_TYPE_NONE), 5);
    EXPECT_EQ(most_blows(AFF_HASTE, ATTACK_TYPE_NONE), 6);
    EXPECT_EQ(most_blows(AFF_SLOW, ATTACK_TYPE_NONE), 2);
    EXPECT_EQ(most_blows(AFF_HASTE, sn_backstab), 2);
}

TEST_F(Blows, NoSecondHandStrikesAPlayerWhoHasJustBeenRevivedInTheSameRoom)
{
    character& ann = player("Ann");
    character& guard = mobile(GUARD);
    wear(guard, SWORD, WEAR_LOC_SECONDARY);
    // Enough for the first blow to kill Ann, who has ordinary hit points here.
    guard.damroll = 500;
    load_die(19);
    attack_round(guard, ann, ATTACK_TYPE_NONE);

    EXPECT_EQ(occurrences("dmg)", heard(ann)), 1);
    // The revived Ann stands where she died. Comparing rooms therefore cannot tell the round that
    // its victim has died, and the second hand must be held back in another way.
    EXPECT_EQ(ann.in_room, guard.in_room);
    EXPECT_EQ(ann.fighting, nullptr);
}

TEST_F(Blows, BystandersJoinTheirSideAndAFightEndsWhenTheTwoPart)
{
    auto [ann, guard, sword] = even_match();
    const int here = ann.in_room->vnum;
    character& friend_of_ann = player("Bob", {.room = here, .level = 20});
    character& stranger = player("Cid", {.room = here});
    // Following Ann is what makes Bob join. Cid has the same automatic assistance but no tie to
    // her, and stays out.
    friend_of_ann.leader = &ann;
    friend_of_ann.hp = PLENTY;
    friend_of_ann.act.set(PLR_AUTOASSIST);
    stranger.act.set(PLR_AUTOASSIST);
    character& neutral = mobile(GUARD, here);
    character& good = mobile(GUARD, here);
    neutral.off_flags = good.off_flags = OFF_ASSIST_ALIGN;
    neutral.hp = PLENTY;
    // The two bystanders stand on either side of a border: 349 still sides with the guard, 350
    // does not.
    neutral.alignment = 349;
    good.alignment = 350;

    set_fighting(ann, guard);
    // Joining may take more than one round, so the fight gets twenty. Those expected to fight have
    // hit points to last that long.
    for (int round = 0; round < 20; ++round)
        fight_update();
    EXPECT_EQ(friend_of_ann.fighting, &guard);
    // The helper may pick anyone on Ann's side, so either of the two is right.
    EXPECT_THAT(neutral.fighting, AnyOf(&ann, &friend_of_ann));
    EXPECT_EQ(stranger.fighting, nullptr);
    EXPECT_EQ(good.fighting, nullptr);

    // Moving Ann away is all that is done to the fight; the next update has to notice it, end it
    // and bring her back to her feet.
    relocate_char(ann, &room(ISLAND));
    fight_update();
    EXPECT_EQ(ann.fighting, nullptr);
    EXPECT_EQ(ann.position, POSITION_STANDING);
}

class Safety : public game_test {};

TEST_F(Safety, ProtectsServicesPetsAndPeacefulPlayers)
{
    character& ann = player("Ann");
    // Returns the reason Ann is given, or "allowed". It also requires the spell check to reach the
    // same verdict as the plain one for each victim tried.
    const auto refusal_for = [&](character& victim) {
        const bool safe = is_safe(ann, victim);
        EXPECT_EQ(is_safe_from_spell(ann, victim, true), safe);
        return safe ? heard(ann) : "allowed";
    };
    const auto guard_with = [&](act_word act, flags<affect_flag> affects = {}) -> character& {
        character& guard = mobile(GUARD);
        guard.act.set(act);
        guard.affected_by.set(affects);
        return guard;
    };
    EXPECT_EQ(refusal_for(guard_with({})), "allowed");
    EXPECT_THAT(refusal_for(guard_with(ACT_HEALER)), HasSubstr("Morvek"));
    EXPECT_THAT(refusal_for(guard_with(ACT_PET)), HasSubstr("cute and cuddly"));
    EXPECT_THAT(refusal_for(guard_with({}, AFF_CHARM)), HasSubstr("You don't own"));

    character& bob = player("Bob");
    EXPECT_THAT(refusal_for(bob), HasSubstr("You must be PK"));
    // Both players need the flag. With Ann's alone the refusal changes its wording, and with Bob's
    // as well it goes away.
    ann.act.set(PLR_PK);
    EXPECT_THAT(refusal_for(bob), HasSubstr("You can only attack other PK"));
    bob.act.set(PLR_PK);
    EXPECT_EQ(refusal_for(bob), "allowed");

    room(HALL).room_flags.set(ROOM_SAFE);
    EXPECT_THAT(refusal_for(guard_with({})), HasSubstr("Not in this room."));
    // The result of damage is no measure of harm: in a safe room it is true here, and Bob keeps
    // all of his 100 points.
    EXPECT_TRUE(damage(ann, bob, 50, sn_fireball, DAM_FIRE, true));
    EXPECT_EQ(bob.hp, 100);
}

TEST_F(Safety, TheOwnerOfACharmedVictimIsTheOneWrongedEvenInARingOfMasters)
{
    character& staff = immortal("Ida");
    staff.wiznet = WIZNET_ON | WIZNET_FLAGS;
    character& ann = player("Ann");
    character& bob = player("Bob");
    character& rat = mobile(RAT);
    ann.clan = 1;
    rat.master = &bob;
    rat.affected_by.set(AFF_CHARM);
    check_killer(ann, rat);
    EXPECT_THAT(heard(staff), HasSubstr("Ann is attempting to murder Bob"));

    // Closes the ring: Bob follows the rat and the rat follows Bob. A search for the last master
    // would go round without end, so it has to stop, and Bob is still the one named.
    bob.master = &rat;
    bob.affected_by.set(AFF_CHARM);
    check_killer(ann, bob);
    EXPECT_THAT(heard(staff), HasSubstr("Ann is attempting to murder Bob"));
}

class DamageEffects : public game_test {};

TEST_F(DamageEffects, AcidEtchesWornArmourForGood)
{
    character& ann = player("Ann");
    object& helmet = wear(ann, HELMET, WEAR_LOC_HEAD);
    const int worn_armor = ann.armor[ARMOR_BASH];
    for (int splash = 0; splash < 10; ++splash)
        acid_damage_effect(ann, 200, 1000);

    const int etchings = occurrences("A helmet is pitted and etched.", heard(ann));
    // With a single etching the next check would prove nothing. Several of them have to be merged
    // into one affect on the helmet.
    ASSERT_GT(etchings, 1);
    ASSERT_EQ(helmet.affects.size(), 1);
    EXPECT_EQ(helmet.affects.first()->sn, sn_reserved);
    // Each etching makes the armour one point worse, and a higher number is worse. The loss
    // belongs to the helmet, so taking it off brings Ann back to 100.
    EXPECT_EQ(ann.armor[ARMOR_BASH], worn_armor + etchings);
    unequip_char(ann, helmet);
    EXPECT_EQ(ann.armor[ARMOR_BASH], 100);
}

TEST_F(DamageEffects, FireSpillsABagAndSparesWhatIsBurnproof)
{
    character& ann = player("Ann");
    object& bag = give(ann, BAG);
    object& proofed = give(ann, BAG);
    proofed.extra_flags.set(EXTRA_BURNPROOF);
    object& key = *create_object(get_obj_index(KEY), 0);
    obj_into_obj(key, bag);
    for (int blast = 0; blast < 20; ++blast)
        fire_damage_effect(ann, 200, 1000);

    EXPECT_FALSE(bag.valid);
    EXPECT_TRUE(proofed.valid);
    // What a burning bag held drops into the room and is not destroyed with it.
    EXPECT_EQ(key.in_room, ann.in_room);
    // Twenty blasts, but the smoke is told once: eyes that already suffer are not struck again.
    EXPECT_EQ(occurrences("Your eyes tear up", heard(ann)), 1);
}

TEST_F(DamageEffects, AScrollBurnsAsOftenAsItsChanceSays)
{
    // 60 / 4 + 300 / 10 = 45, eased to 35; 35 - 20 + 50 = 65 percent, of the four in five without a reprieve.
    new_object_type(5000, "scroll", ITEM_SCROLL).level = 10;
    int burnt = 0;
    for (int trial = 0; trial < 5000; ++trial) {
        object& scroll = place(5000);
        fire_damage_effect(room(HALL), 60, 300);
        burnt += !scroll.valid;
        extract_obj(scroll);
    }
    // 65 percent of four fifths is 52 percent, which makes 2600 of 5000. The margin is about three
    // standard deviations.
    EXPECT_NEAR(burnt, 2600, 110);
}
