/*
 * Checks the talent trees, from the shape of the forest to the points that pay for it. Levels are
 * kept by slot, nodes are found by dotted paths, and bonuses are computed from levels, attributes
 * and class. The tests raise talents by typed commands and follow the effect into skills, combat,
 * listings and saved files. Whoever changes a level or attribute directly must call
 * `recalc_all_talents` before reading a bonus.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "core/world/talent_paths.hpp"
#include "mechanics/combat/defences.hpp"
#include "mechanics/progression/talent_trees.hpp"
#include "mechanics/progression/talents.hpp"
#include "support/game_test.hpp"

#include <set>

namespace {

constexpr std::string_view SWORDS = "combat.offense.slashing.swords";

class Talents : public game_test {
protected:
    // With the talents of a new character, in front of a teacher.
    character& pupil(int points, int char_class = CLASS_MAGE)
    {
        mobile(GUARD).act.set(ACT_PRACTICE);
        character& ann = player("Ann", {.char_class = char_class});
        ann.pcdata->skill_points = points;
        set_all_talents(ann, 5);
        recalc_all_talents(ann);
        return ann;
    }
};

// Walks a tree from the top and gathers the slots. A multiset keeps duplicates, so two nodes
// sharing a slot are noticed. On the way it checks that looking up a node's own path leads back to
// that very node.
void collect_slots(const talent_node& node, std::multiset<int>& slots)
{
    slots.insert(node.slot);
    EXPECT_EQ(find_talent_node(node.path), &node);
    for (const talent_node& child : node.children)
        collect_slots(child, slots);
}

} // namespace

TEST_F(Talents, EverySlotButThreeHasOneNode)
{
    std::multiset<int> slots;
    for (const talent_node& tree : talent_forest())
        collect_slots(tree, slots);
    // Slots 19, 64 and 65 belong to no node, and any other must occur exactly once.
    for (int slot = 0; slot < TALENT_COUNT; ++slot)
        EXPECT_EQ(slots.count(slot), slot == 19 || slot == 64 || slot == 65 ? 0u : 1u) << tree_skill_table[slot];

    // Lookup ignores case but wants whole names: a shortened part, a trailing dot or an empty path
    // finds nothing.
    EXPECT_EQ(find_talent_node("COMBAT.DEFENSE")->name, "defense");
    for (const auto path : {"", "uber", "combat.def", "combat.", "combat.defense.shield", "combat.defenses"})
        EXPECT_EQ(find_talent_node(path), nullptr) << path;
}

TEST_F(Talents, SkillsReadTheBonusOfTheirSlot)
{
    character& ann = player("Ann");
    // The bonus is 100 plus the slot, so an expected value names the slot that was read: 103 for
    // sword means slot 3. Shield block reads slot 19, which has no node in the trees. A value of 0
    // means the skill has no slot.
    for (int slot = 0; slot < TALENT_COUNT; ++slot)
        ann.pcdata->talent_bonus[slot] = 100 + slot;

    const std::pair<int, int> cases[] = {
        {sn_forging, 100}, {sn_sword, 103},     {sn_parry, 116},      {sn_shield_block, 119}, {sn_gouge, 123},
        {sn_phase, 149},   {sn_supernova, 146}, {sn_gouge_taught, 0}, {sn_mind_crush, 0},     {-1, 0},
    };
    for (const auto& [sn, bonus] : cases)
        EXPECT_EQ(talent_bonus_for_skill(ann, sn), bonus) << sn;
    // A mobile has no talents of its own, so the lookup has to answer 0 for it.
    EXPECT_EQ(talent_bonus_for_skill(mobile(GUARD), sn_sword), 0);
    EXPECT_EQ(return_bonus(ann, "combat.offense"), 101);
    EXPECT_EQ(return_bonus(ann, "uber") + return_bonus(ann, "nothing") + return_skill_str(ann, "uber"), 0);
}

TEST_F(Talents, ListingsShowLevelBonusAndCost)
{
    character& ann = pupil(0);
    // A branch costs as much as its leaves together: three at 177 make the 531 of slashing.
    EXPECT_EQ(type(ann, "talents Combat.Offense.Slashing"), "Skill                           Level Bonus   Cost\n\r"
                                                            " |   |---->slashing            [    5|   20|   531]\n\r"
                                                            " |   |      |--->swords        [    5|   20|   177]\n\r"
                                                            " |   |      |--->axes          [    5|   20|   177]\n\r"
                                                            " |   |      |--->polearms      [    5|   20|   177]\n\r");
    EXPECT_THAT(type(ann, "talents"), HasSubstr("Viable arguments"));
    EXPECT_THAT(type(ann, "talents xyz"), IsEmpty());

    const std::string all = type(ann, "talents a");
    // Counts line ends, including the blank lines that separate trees.
    EXPECT_EQ(std::ranges::count(all, '\n'), 1 + 79 + 4);
    EXPECT_THAT(all,
                AllOf(HasSubstr("]\n\r\n\rsorcery "), HasSubstr("|->greater elemental "), HasSubstr(">spirtual ")));
    ann.act.set(PLR_COLOUR);
    EXPECT_THAT(type(ann, "talents all"), HasSubstr("offensive"));

    character& staff = immortal("Zed");
    EXPECT_EQ(type(staff, "remtalents ann combat.offense.unarmed"),
              " |   |---->unarmed             [    5|   20|    92]\n\r");
    EXPECT_THAT(type(staff, "remtalents guard covert"), StartsWith("covert                         [    0|    0|"));
    EXPECT_THAT(type(staff, "remtalents zed all"), HasSubstr("you mook"));
}

TEST_F(Talents, AClassIsAptByTheColumnOfTheTreesAttribute)
{
    character& thief = pupil(0, CLASS_THIEF);
    thief.perm_stat[STAT_DEX] = 20;
    // The bonuses still reflect the old dexterity until this call.
    recalc_all_talents(thief);
    // 2 * 5 * 2 / 4 = 5 comes from attribute and class and 17 from talent level 5, which makes 22.
    EXPECT_EQ(return_bonus(thief, "covert.stealth.hiding"), 2 * 5 * 2 / 4 + 17);
}

TEST_F(Talents, UpgradingABranchPaysForItsLeavesAndRaisesAllOfIt)
{
    character& ann = pupil(2000);
    EXPECT_EQ(type(ann, "upgrade combat.offense 1"), "You raise combat.offense to 6\n\r");
    // The ten leaves below offense cost 177 apiece, so 1770 of the 2000 points go and 230 remain.
    EXPECT_EQ(ann.pcdata->skill_points, 2000 - 10 * 177);
    // Fourteen entries rise to 6 for the price of ten, because the branches follow their leaves
    // without a charge.
    EXPECT_EQ(std::ranges::count(ann.pcdata->talent_level, 6), 14);
    EXPECT_EQ(return_bonus(ann, SWORDS), 3 + 19);

    ann.pcdata->skill_points = 1'000'000;
    type(ann, "upgrade combat.offense.slashing.swords 30");
    // A branch has the average level of its leaves. Swords went from 6 to 36 while axes and
    // polearms stayed at 6, so 48 / 3 = 16.
    EXPECT_EQ(return_skill_str(ann, "combat.offense.slashing"), (36 + 6 + 6) / 3);
}

TEST_F(Talents, ARefusedUpgradeChangesNothing)
{
    character& ann = pupil(0);
    const auto levels = ann.pcdata->talent_level;
    // Each row fails for one reason: no points, a missing, zero or negative number, an unknown
    // path, or too high a price. 176 is one point short of 177. In the last row the number is too
    // large for an int, and the cost stops at INT_MAX instead of wrapping round to something
    // affordable.
    const struct {
        int points;
        std::string_view line, answer;
    } cases[] = {
        {0, "upgrade combat 1", "no skill points left"},
        {500, "upgrade combat", "numeric number"},
        {500, "upgrade combat.offense.unarmed 0", "numeric number"},
        {500, "upgrade combat -3", "numeric number"},
        {500, "upgrade combat.def 1", "No such skill"},
        {176, "upgrade combat.offense.unarmed 1", "You would need 177 Skill Points to raise combat.offense.unarmed by"},
        {INT_MAX, "upgrade combat 99999999999", "You would need 2147483647 "},
    };
    for (const auto& each : cases) {
        ann.pcdata->skill_points = each.points;
        EXPECT_THAT(type(ann, each.line), HasSubstr(each.answer));
        EXPECT_EQ(ann.pcdata->skill_points, each.points) << each.line;
    }
    // Away from the teacher the command is refused too, although she has points to spend.
    relocate_char(ann, &room(GARDEN));
    EXPECT_THAT(type(ann, "upgrade combat 1"), HasSubstr("can't do that here"));
    EXPECT_EQ(ann.pcdata->talent_level, levels);
}

TEST_F(Talents, PointsSpentOnDodgingTurnMoreBlowsAndSurviveARelog)
{
    character& guard = mobile(GUARD, GARDEN);
    guard.hitroll = 200;
    // Counts how many of 300 blows are turned. Reading `heard` after each blow empties the output
    // that would pile up. The character goes back to the hall afterwards, since the teacher she
    // needs for upgrading stands there.
    const auto dodges = [&](character& ch) {
        relocate_char(ch, guard.in_room);
        int count = 0;
        for (int blow = 0; blow < 300; ++blow, heard(ch))
            count += blow_is_deflected(guard, ch);
        relocate_char(ch, &room(HALL));
        return count;
    };

    character& ann = pupil(100'000);
    EXPECT_EQ(dodges(ann), 0);
    // 5 + 95 brings dodging to 100, the level expected again after the relog.
    type(ann, "upgrade combat.defense.dodging 95");
    EXPECT_GT(dodges(ann), 100);

    const int points = ann.pcdata->skill_points;
    ann.pcdata->password = "secret";
    type(ann, "quit");
    // Quitting ends the old character, so what follows reads the one loaded behind the new
    // connection. Its points and levels come from the files, and the bonus must match those
    // levels.
    descriptor& d = connect();
    for (const auto line : {"n", "Ann", "secret", ""})
        type(d, line);
    ASSERT_EQ(d.connected, CONN_PLAYING);
    EXPECT_EQ(d.ch->pcdata->skill_points, points);
    EXPECT_EQ(return_skill_str(*d.ch, "combat.defense.dodging"), 100);
    EXPECT_EQ(return_bonus(*d.ch, "combat.defense.dodging"), 3 + 80);
}

TEST_F(Talents, KillsEarnPointsByLevelAndHitroll)
{
    character& ann = player("Ann");
    character& guard = mobile(GUARD);
    // One point of hitroll more, 501 instead of 500, lowers the reward from 3004 to 2505, so the
    // pair pins the place where the rule changes. Starting with 1 point shows that the reward is
    // added and does not replace what was there.
    for (const auto& [hitroll, points] : {std::pair{500, 3004}, {501, 2505}}) {
        guard.hitroll = hitroll;
        ann.pcdata->skill_points = 1;
        gain_sp(ann, guard);
        EXPECT_THAT(heard(ann), HasSubstr(format_text("You gain %d skill points.", points)));
        EXPECT_EQ(ann.pcdata->skill_points, 1 + points);
    }
}

TEST_F(Talents, TheFirstSaveGrantsPointsOnceAndTakesNone)
{
    character& ann = player("Ann");
    teach(ann, sn_sword, 70);
    teach(ann, sn_kick, 5);
    // The grant is the sum of the learned percentages, 70 + 5 = 75. It works as a lower limit: 10
    // points become 75, not 85, and 900 stay as they are.
    for (const auto& [earned, kept] : {std::pair{10, 75}, {900, 900}}) {
        // An old version number marks the character as not yet converted. Saving updates it, so
        // the second save no longer mentions a conversion.
        ann.version = 5;
        ann.pcdata->skill_points = earned;
        EXPECT_THAT(type(ann, "save"), HasSubstr("given 75 SP's"));
        EXPECT_EQ(ann.pcdata->skill_points, kept);
        EXPECT_THAT(type(ann, "save"), Not(HasSubstr("conversion")));
    }
}

TEST_F(Talents, RecordsnReportsTheRowsWithoutAVariableAndDropsTheRankings)
{
    // The rankings file has to exist first, or its absence at the end would prove nothing.
    write_game_file("area/statlist.lst", "");
    EXPECT_THAT(type(player("Ann"), "recordsn"), HasSubstr("bless found! (3)\n\rburning hands found! (5)\n\r"));
    EXPECT_THAT(read_game_file("area/sn.txt"), HasSubstr("138: high explosive\n203: smiling death\n"));
    EXPECT_FALSE(file_exists(RANKINGS_FILE));
}
