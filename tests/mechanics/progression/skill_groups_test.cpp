/*
 * Covers how skills are acquired, listed and improved, and how a hero remorts into a new class.
 * The first tests work on the group table, the experience cost of a level, the trainer's `gain`
 * dialogue, the listings and improvement through use. The remort tests follow a character through
 * saving, the creation questions and the return to the game, including lost links and failed
 * writes. Most checks compare typed commands with their answers, and one line often depends on
 * what the lines before it spent or changed.
 */
#include "core/net/connection.hpp"
#include "core/storage/player_file.hpp"
#include "core/world/group_table.hpp"
#include "gameplay/trade/auction.hpp"
#include "mechanics/progression/improvement.hpp"
#include "support/game_test.hpp"

#include <filesystem>

using testing::ElementsAre;

class SkillGroups : public game_test {};

TEST_F(SkillGroups, OnlyFourMembersNameNothing)
{
    std::vector<std::string_view> unknown;
    // A member may name a skill or another group, and empty entries are unused places. The
    // expected list is exact and in table order, so a further name that matches neither fails the
    // test.
    for (const group_entry& group : group_table)
        for (const std::string_view member : group.member)
            if (!member.empty() && skill_by_name(member) < 0 && group_by_name(member) < 0)
                unknown.push_back(member);
    EXPECT_THAT(unknown, ElementsAre("exacation", "skeletal dance", "rune warding", "call lightninglightning bolt"));
}

TEST_F(SkillGroups, ALevelCostsMoreWithEveryCreationPoint)
{
    character& ann = player("Ann");
    const struct {
        const char* race;
        int points;
        // For a human the cost is flat up to 40 points, then gains 500 for each ten up to 60, and
        // the next 500 takes just five. An elf pays the human price at 39 points and 1200 at 40.
        // The last row checks that a huge number of points stops at INT_MAX instead of
        // overflowing.
        int cost;
    } cases[] = {{"human", 0, 1000},  {"human", 40, 1000},       {"human", 50, 1500}, {"human", 60, 2000},
                 {"human", 65, 2500}, {"human", 85, 5000},       {"elf", 39, 1000},   {"elf", 40, 1200},
                 {"ogre", 39, 500},   {"ogre", INT_MAX, INT_MAX}};
    for (const auto& [race, points, cost] : cases) {
        ann.race = race_by_name(race);
        EXPECT_EQ(level_exp_cost(ann, points), cost) << race << ' ' << points;
    }
}

TEST_F(SkillGroups, ATrainerSellsForTrainings)
{
    character& ann = player("Ann", {.char_class = CLASS_MAGE});
    EXPECT_EQ(type(ann, "gain list"), "You can't do that here.\n\r");

    mobile(GUARD).act.set(ACT_GAIN);
    // The ratings set the price and the obstacle: axe costs 3 trainings, and a rating of 0 puts
    // bash out of reach of the class.
    skill_table[sn_axe].rating[CLASS_MAGE] = 3;
    skill_table[sn_bash].rating[CLASS_MAGE] = 0;
    ann.train = 8;
    ann.practice = 19;
    ann.pcdata->points = 41;

    // The lines must run in this order. Axe takes the trainings from 8 to 5. The 19 practice
    // sessions allow one conversion but not two. The creation points drop from 41 to 40, where the
    // trainer refuses to go lower. Refusals in between cost nothing, and the beguiling group uses
    // up what is left.
    const std::pair<const char*, const char*> dialogue[] = {
        {"gain", "Pardon me?"},
        {"gain l", "axe                3"},
        {"gain vesk basics", "I do not understand..."},
        {"gain healing", "That group is beyond your powers."},
        {"gain bash", "That skill is beyond your powers."},
        {"gain fireball", "You must learn the full group."},
        {"gain axe", "trains you in the art of axe"},
        {"gain axe", "You already know that skill!"},
        {"gain combat", "You are not yet ready for that group."},
        {"gain convert", "helps you apply your practice"},
        {"gain convert", "You are not yet ready."},
        {"gain points", "you feel more at ease"},
        {"gain points", "There would be no point in that."},
        {"gain beguiling", "trains you in the art of beguiling"},
        {"gain beguiling", "You already know that group!"},
        {"groups", "beguiling            \n\rCreation points: 40\n\r"},
        {"info beg", "calm                 charm person         sleep                \n\r"},
        {"groups zz", "No group of that name exist."},
    };
    for (const auto& [line, answer] : dialogue)
        EXPECT_THAT(type(ann, line), HasSubstr(answer)) << line;
    EXPECT_EQ(ann.train, 0);
    // Losing a creation point sets the experience anew: 10 levels at 1000 each, the human price
    // for 40 points.
    EXPECT_EQ(ann.exp, 10000);
    // Buying a group gives its member spells at 1 percent.
    EXPECT_EQ(ann.pcdata->learned[sn_sleep], 1);
}

TEST_F(SkillGroups, SkillsAndSpellsAreListedByLevel)
{
    character& ann = player("Ann");
    for (const int sn : {sn_axe, sn_bash, sn_kick, sn_whip, sn_armor})
        teach(ann, sn, 75);
    // Whip needs level 20 and the player is level 10. The plain list leaves it out, while asking
    // for the range 10 to 20 shows it as n/a.
    skill_table[sn_whip].skill_level[CLASS_WARRIOR] = 20;

    EXPECT_THAT(type(ann, "skills"),
                HasSubstr("\n\rLevel  1: axe                 75%      bash                75%      "
                          "\n\r          kick                75%      \n\r"));
    EXPECT_THAT(type(ann, "skills"), Not(HasSubstr("whip")));
    EXPECT_THAT(type(ann, "skills 10 20"), AllOf(HasSubstr("Level 20: whip               n/a"), Not(HasSubstr("axe"))));
    EXPECT_THAT(type(ann, "spells all"), HasSubstr("Level  1: armor                 9 mana"));
    EXPECT_EQ(type(ann, "spells 2 9"), "No spells found.\n\r");
    // A reversed range and one beyond 101 are refused with different answers, and neither falls
    // back to an empty list.
    EXPECT_EQ(type(ann, "spells 20 10"), "That would be silly.\n\r");
    EXPECT_EQ(type(ann, "spells 5 102"), "Levels must be between 1 and 101.\n\r");
    EXPECT_EQ(type(ann, "spells x"), "Arguments must be numerical or all.\n\r");
}

TEST_F(SkillGroups, UseImprovesAKnownSkillUpToAHundred)
{
    character& ann = player("Ann", {.level = 100});
    teach(ann, sn_axe, 90);
    teach(ann, sn_whip, 90);
    teach(ann, sn_bash, 0);
    teach(ann, sn_kick, 50);
    // Level 101 is one more than the player has, so use must leave kick at 50. Bash stays at 0
    // because an unknown skill cannot be learned by using it.
    skill_table[sn_kick].skill_level[CLASS_WARRIOR] = 101;
    const int exp = ann.exp;

    // Improvement is a matter of chance, so it takes many uses. Axe improves through success and
    // whip through failure, and both must stop at 100.
    for (int use = 0; use < 5000; ++use) {
        for (const int sn : {sn_axe, sn_bash, sn_kick})
            improve_skill(ann, sn, true, 1);
        improve_skill(ann, sn_whip, false, 1);
    }
    const auto& learned = ann.pcdata->learned;
    EXPECT_THAT((std::array{learned[sn_axe], learned[sn_whip], learned[sn_bash], learned[sn_kick]}),
                ElementsAre(100, 100, 0, 50));
    EXPECT_GT(ann.exp, exp);
    EXPECT_THAT(heard(ann), AllOf(HasSubstr("You have become better at axe! [100]"), HasSubstr("your whip skill")));
}

class Remort : public game_test {
protected:
    // Types the first `remort`, which only asks for confirmation. The character is returned with
    // that request pending, so a second `remort` carries it out.
    character& hero()
    {
        character& ann = player("Ann", {.level = LEVEL_HERO, .gold = 500});
        wear(ann, HELMET, WEAR_LOC_HEAD);
        type(ann, "remort");
        return ann;
    }
};

TEST_F(Remort, IsForConfirmedHeroesWithNothingAtStake)
{
    EXPECT_EQ(type(player("Bob", {.level = 100}), "remort"), "You must be level 101 to remort\n\r");
    EXPECT_EQ(type(immortal("Imm"), "remort"), "Immortals cant remort moron");

    character& ann = hero();
    // An argument cancels the pending request. Typed again with nothing pending, it gets the usage
    // line.
    EXPECT_EQ(type(ann, "remort now"), "Remort status removed.\n\r");
    EXPECT_EQ(type(ann, "remort now"), "Just type remort.  No argument.\n\r");
    EXPECT_THAT(type(ann, "remort"), HasSubstr("Type remort again"));
    // The request is pending once more, and the stake in the auction still stops the confirmed
    // command.
    auction_seller = ann;
    EXPECT_EQ(type(ann, "remort"), "You still have a stake in the auction!\n\r");
}

TEST_F(Remort, AHeroStartsOverInANewClassWithItsSkillsAndBelongings)
{
    character& old = hero();
    old.act.set(PLR_GUILD_LEADER);
    old.pcdata->learned[sn_axe] = 88;

    // A sword that is too heavy without the gauntlets.
    object& sword = give(old, SWORD);
    sword.weight = 200;
    object& gauntlets = give(old, KEY);
    affect_add_object(gauntlets, {.where = WHERE_OBJECT, .location = APPLY_STRENGTH, .modifier = 10});
    // The gauntlets go on first, since their 10 points of strength are what lets her wield the
    // sword. Remorting must not lose the sword when that bonus goes, which the count of one at the
    // end confirms.
    equip_char(old, gauntlets, WEAR_LOC_HANDS);
    equip_char(old, sword, WEAR_LOC_WIELDED);

    // The connection is kept because remorting replaces the character behind it. From here on the
    // dialogue goes through `d`, and the new character is read from `d.ch`.
    descriptor& d = *old.desc;
    EXPECT_THAT(type(d, "remort"), HasSubstr("[Hit Enter to Continue]"));
    // The file already holds the character at level 0 with one remort before any question is
    // answered, and the temporary file is gone.
    EXPECT_THAT(read_game_file("player/Ann"), AllOf(HasSubstr("Levl 0\n"), HasSubstr("Act  b\n"), HasSubstr("Incr 1")));
    EXPECT_FALSE(std::filesystem::exists(player_file_path("Annremort")));

    EXPECT_THAT(type(d, ""), HasSubstr("vampire"));
    // The answers of the creation dialogue in order, with the race first, the class third and the
    // starting weapon sixth. The empty line at the end enters the game.
    for (const char* line : {"vampire", "m", "sensei", "g", "n", "sword", ""})
        type(d, line);

    character& ann = *d.ch;
    EXPECT_EQ(ann.in_room->vnum, ROOM_VNUM_SCHOOL);
    EXPECT_EQ(ann.level, 1);
    EXPECT_EQ(ann.char_class, CLASS_SENSEI);
    EXPECT_EQ(ann.gold, 0);
    EXPECT_EQ(ann.pcdata->learned[sn_axe], 88);
    for (const int vnum : {HELMET, SWORD, KEY})
        EXPECT_EQ(count_obj_of_index(get_obj_index(vnum), ann.carrying), 1) << vnum;
    EXPECT_THAT(type(ann, "remort"), HasSubstr("second tear"));
}

TEST_F(Remort, ALinkLostAtAnyStepCostsNeitherTheChoiceNorTheBelongings)
{
    character& old = hero();
    old.pcdata->password = "secret";
    old.pcdata->talent_level[0] = 50;
    object& cursed = give(old, KEY);
    // The item cannot be taken off by ordinary means and adds 50 hit points, so it shows whether
    // worn belongings survive the remort and their bonus is applied once.
    cursed.extra_flags.set(EXTRA_NOREMOVE);
    copy_index_affects(cursed);
    affect_add_object(cursed, {.where = WHERE_OBJECT, .sn = -1, .location = APPLY_HP, .modifier = 50});
    equip_char(old, cursed, WEAR_LOC_HANDS);

    descriptor* d = old.desc;
    type(*d, "save");
    const std::string old_talents = read_game_file("player/skill/Ann.skill");
    type(*d, "remort");
    write_game_file("player/skill/Ann.skill", old_talents); // as if the server had died between the two files

    const std::array answers{"vampire", "m", "sensei", "g", "n", "sword"};
    // Round by round the link drops after none, one, and so on up to all six answers. Logging in
    // again has to start the questions from the first one, so a half-made choice is not kept. The
    // empty line after the loop completes the last round.
    for (std::size_t given = 0; given <= answers.size(); ++given) {
        close_socket(*d);
        d = &connect();
        type(*d, "n");
        type(*d, "Ann");
        ASSERT_THAT(type(*d, "secret"), AllOf(HasSubstr("Now beginning the remorting"), HasSubstr("vampire")));
        for (std::size_t step = 0; step < given; ++step)
            type(*d, answers[step]);
    }
    type(*d, "");

    character& ann = *d->ch;
    EXPECT_EQ(std::tuple(ann.level, ann.char_class, ann.race), std::tuple(1, CLASS_SENSEI, race_by_name("vampire")));
    // 20 permanent hit points plus the 50 of the cursed item make 70. A bonus counted again at one
    // of the logins would show here.
    EXPECT_EQ(std::pair(ann.pcdata->perm_hp, ann.max_hp), std::pair(20, 70));
    // The old file with a talent level of 50 was put back on purpose, and it must not reach the
    // new character.
    EXPECT_EQ(ann.pcdata->talent_level[0], 0);
    EXPECT_EQ(count_obj_of_index(get_obj_index(HELMET), ann.carrying), 1);
    EXPECT_THAT(type(ann, "save"), HasSubstr("Due to character conversion"));
}

TEST_F(Remort, AFailedWriteChangesNothing)
{
    character& ann = hero();
    // A folder with the name of the temporary file makes opening it fail. The remort has to stop
    // there, before it changes the character, the worn helmet or the existing player file.
    std::filesystem::create_directory(player_file_path("Annremort"));

    EXPECT_EQ(type(ann, "remort"), "Your character could not be saved.\n\r");
    EXPECT_EQ(ann.pcdata->remort_count, 0);
    EXPECT_TRUE(get_obj_at_wear_loc(ann, WEAR_LOC_HEAD));
    EXPECT_THAT(read_game_file("player/Ann"), HasSubstr("Levl 101\n"));
    expect_bug("Save_remort_char: fopen");
}
