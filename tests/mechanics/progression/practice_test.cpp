/*
 * Checks the `practice` and `train` commands by typing them as a player and comparing the answers,
 * the sessions left and the values gained. The first fixture sets up its own teacher and edits
 * `skill_table` so that a lesson meets a chosen obstacle. The second boots the full world instead
 * and walks a hero of each class past its teachers, to show that whatever is offered can be gained
 * and then practised.
 */
#include "core/world/group_table.hpp"
#include "mechanics/progression/practice.hpp"
#include "mechanics/progression/skill_groups.hpp"
#include "support/game_test.hpp"

namespace {

class Practice : public game_test {
protected:
    // Without arguments the teacher has no special subjects. Tests of the answer given when no
    // teacher is present must type their command before calling this.
    character& teacher(flags<teach_flag> subjects = TEACH_NONE)
    {
        character& mob = mobile(GUARD);
        mob.act.set(ACT_PRACTICE | ACT_TRAIN);
        mob.teach_flags = subjects;
        return mob;
    }
};

class ShippedTeachers : public game_test {
protected:
    // Replaces the base set-up instead of extending it. The folder has to be filled before `boot`
    // reads the world from it.
    void SetUp() override
    {
        prepare_folder(true);
        boot();
    }

    // Takes the character to a room where the first mobile to offer the service is a suitable one.
    static bool visit(character& ch, act_flag service, auto&& suitable)
    {
        for (character& mob : char_list) {
            if (!is_npc(mob) || !mob.act.has(service) || !suitable(mob) || !can_access_room(ch, *mob.in_room))
                continue;
            relocate_char(ch, mob.in_room);
            if (find_instructor(ch, service) == &mob)
                return true;
        }
        return false;
    }
};

} // namespace

TEST_F(Practice, LessonsTeachByIntelligenceAndRatingUpToTheClassCeiling)
{
    teacher();
    character& ann = player("Ann");
    character& bob = player("Bob");
    teach(ann, sn_kick, 1);
    // With a rating of 2 a lesson adds half of the intelligence bonus, on top of the 1 percent
    // already known.
    skill_table[sn_kick].rating[CLASS_WARRIOR] = 2;
    ann.practice = 3;

    const int percent = 1 + int_bonus[13] / 2;
    EXPECT_EQ(type(ann, "practice kick"), format_text("You practice kick.  [%d]\n\r", percent));
    EXPECT_THAT(heard(bob), HasSubstr("Ann practices kick."));

    // One percent below the ceiling a full lesson would overshoot, so the gain is cut to land
    // exactly on `skill_adept`.
    ann.pcdata->learned[sn_kick] = class_of(ann).skill_adept - 1;
    EXPECT_EQ(type(ann, "practice kick"), "You are now learned at kick.\n\r");
    EXPECT_EQ(ann.pcdata->learned[sn_kick], class_of(ann).skill_adept);
    EXPECT_EQ(type(ann, "practice kick"), "You are already learned at kick.\n\r");
    // Three sessions less two lessons leaves one: a lesson costs a single session whatever the
    // rating, and the refusal at the ceiling costs nothing.
    EXPECT_EQ(ann.practice, 1);
}

TEST_F(Practice, ListsWhatIsKnownAndWithinReach)
{
    character& ann = player("Ann");
    for (const int sn : {sn_axe, sn_bash, sn_dodge, sn_kick, sn_sword})
        teach(ann, sn, 7);
    // Dodge now needs level 11 and the player is level 10, so it drops out although it is known at
    // 7 percent. The four others fill a row of three and a short row that still ends in a line
    // break.
    skill_table[sn_dodge].skill_level[CLASS_WARRIOR] = 11;
    EXPECT_EQ(type(ann, "practice"), "axe                  7%  bash                 7%  kick                 7%  \n\r"
                                     "sword                7%  \n\r"
                                     "You have 0 practice sessions left.\n\r");
}

TEST_F(Practice, RefusedLessonsCostNothing)
{
    character& ann = player("Ann");
    for (const int sn : {sn_axe, sn_bash, sn_kick, sn_exodus, sn_fifth_attack})
        teach(ann, sn, 1);
    // Each skill gets one obstacle: axe a level out of reach, bash no knowledge, kick a class
    // rating of 0. Fifth attack fails on the teacher, who is given every subject except multi-hit.
    skill_table[sn_axe].skill_level[CLASS_WARRIOR] = 11;
    ann.pcdata->learned[sn_bash] = 0;
    skill_table[sn_kick].rating[CLASS_WARRIOR] = 0;

    EXPECT_THAT(type(ann, "practice kick"), HasSubstr("can't do that here"));
    teacher(flags<teach_flag>::from_bits(~flag_bits{TEACH_MULTI_HIT}));
    // Kick could not be taught anyway, yet the answer is about sessions, so that check comes
    // before those on the skill itself.
    EXPECT_THAT(type(ann, "practice kick"), HasSubstr("no practice sessions left"));

    ann.practice = 1;
    const std::pair<std::string, std::string_view> cases[] = {
        {"juggling", "dont know that skill"}, {"axe", "not high enough level"}, {"bash", "slightest clue"},
        {"kick", "Your class cannot"},        {"fifth att", "unable to teach"}, {"exodus", "unable to teach"},
    };
    for (const auto& [skill, answer] : cases)
        EXPECT_THAT(type(ann, "practice " + skill), HasSubstr(answer));
    // Sleep is refused ahead of the class check, which kick would also fail.
    ann.position = POSITION_SLEEPING;
    EXPECT_THAT(type(ann, "practice kick"), HasSubstr("In your dreams"));
    EXPECT_EQ(ann.practice, 1);
}

TEST_F(Practice, TrainingRaisesAttributesAndReserves)
{
    character& ann = player("Ann");
    EXPECT_THAT(type(ann, "train"), HasSubstr("can't do that here"));
    teacher();
    ann.train = 3;
    // The ceiling is 40, so one training reaches it and the next is refused without payment. Two
    // of the three sessions are then left for hit points and mana.
    ann.perm_stat[STAT_DEX] = 39;

    EXPECT_EQ(type(ann, "train DEX"), "Your dexterity increases!\n\r");
    EXPECT_EQ(type(ann, "train dex"), "Your dexterity is already at maximum.\n\r");
    // Dexterity is missing from the list because it is at its maximum.
    EXPECT_EQ(type(ann, "train"), "You have 2 training sessions.\n\rYou can train: str int wis con hp mana.\n\r");
    // Attribute names must be typed in full: `st` gets the list and not strength.
    EXPECT_THAT(type(ann, "train st"), StartsWith("You can train:"));
    EXPECT_EQ(type(ann, "train hp"), "Your durability increases!\n\r");
    EXPECT_EQ(type(ann, "train mana"), "Your power increases!\n\r");
    for (const auto line : {"train hp", "train str"})
        EXPECT_THAT(type(ann, line), HasSubstr("don't have enough training"));

    EXPECT_THAT(ann.perm_stat, testing::ElementsAre(13, 13, 13, 40, 13));
    // All six values started at 100 and gained 10. The permanent values have to move with the
    // current and maximum ones.
    EXPECT_THAT((std::array{ann.hp, ann.max_hp, ann.pcdata->perm_hp, ann.mana, ann.max_mana, ann.pcdata->perm_mana}),
                testing::Each(110));
}

TEST_F(ShippedTeachers, EveryClassCanGainAndPractiseAllThatItIsOffered)
{
    for (int char_class = 0; char_class < CLASS_COUNT; ++char_class) {
        SCOPED_TRACE(class_table[char_class].name);
        character& ann = player("Ann", {.level = LEVEL_HERO, .char_class = char_class});
        // Far more sessions than the purchases need, so a failure below cannot come from running
        // out.
        ann.train = ann.practice = 10'000;
        learn_basics(ann);

        ASSERT_TRUE(visit(ann, ACT_GAIN, [](const character&) { return true; }));
        // Groups go before single skills, since a group brings its members with it and shortens
        // the second list. Asking for the offers again after buying shows what could not be
        // gained.
        for (const auto offers : {groups_on_offer, skills_on_offer}) {
            for (const skill_offer& offer : offers(ann))
                type(ann, format_text("gain %s", offer.name));
            for (const skill_offer& offer : offers(ann))
                ADD_FAILURE() << "cannot gain " << offer.name;
        }

        for (int sn = 0; is_named_skill(sn); ++sn) {
            const skill_entry& skill = skill_table[sn];
            const int before = ann.pcdata->learned[sn];
            // A skill at 0 was never acquired, so there is nothing to practise, and exodus is left
            // out because teachers refuse it.
            if (before == 0 || sn == sn_exodus)
                continue;
            // A new teacher is looked for with each skill, since teachers differ in the groups
            // they cover.
            EXPECT_TRUE(
                visit(ann, ACT_PRACTICE, [&](const character& mob) { return mob_can_teach(mob, skill.teach_group); }));
            const std::string answer = type(ann, format_text("practice %s", skill.name));
            EXPECT_GT(ann.pcdata->learned[sn], before) << skill.name << ": " << answer;
        }
    }
}
