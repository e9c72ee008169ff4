/*
 * Starts the whole server from a folder that the test has filled, then checks the tables, clock
 * and log that result. Files and time must be set before boot(), which reads them. Starts that
 * should fail run in a child process, so the test itself goes on.
 */
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "mechanics/progression/class_files.hpp"
#include "support/game_test.hpp"

using testing::ExitedWithCode;

class Boot : public game_test {
    // Leaves out the usual preparation, as each test here sets up its folder and boots by itself.
    void SetUp() override {}
};

TEST_F(Boot, TheShippedWorldBootsPopulatedAndWithoutComplaint)
{
    prepare_folder(true);
    boot();
    EXPECT_GT(mobile_count, 100);
    EXPECT_EQ(get_obj_index(OBJ_VNUM_DONATION_PIT)->active, 1);
    // Compared whole, so that one extra complaint fails the test.
    EXPECT_EQ(read_game_file("area/save_test.txt"), "Done loading bans\n\r\n");
}

TEST_F(Boot, AnEmptyWorldStillGetsItsCalendarAndWeather)
{
    prepare_folder();
    write_game_file("area/area.lst", "$");
    // Built from the inside out: year 2, month 7, day 3, hour 5, with 17 months, 35 days and 24
    // hours to the unit above, and 60 seconds to an hour. That is 34517 hours, or 2071020 seconds
    // after the base.
    time_now = 650336715 + 60 * (5 + 24 * (3 + 35 * (7 + 17 * 2)));
    boot();
    EXPECT_EQ(std::tuple(game_time.hour, game_time.day, game_time.month, game_time.year), std::tuple(5, 3, 7, 2));
    EXPECT_EQ(weather_state.sunlight, SUN_RISING);
    EXPECT_TRUE(is_between(weather_state.pressure, 961, 1010));
    EXPECT_TRUE(area_list.empty());
}

TEST_F(Boot, ClassFilesOverrideTheTableAndSurviveUnknownSkills)
{
    prepare_folder();
    // Prime 9 is refused and leaves the old prime in place; the unknown skill is reported and
    // passed over.
    write_game_file("data/class/mage.class", R"(* a comment
#CLASS whon W i z HPMax 30 Prime 9 Remort 1 Base other basics~ End
#SKILLS juggling~ 1 1
Hand To Hand~ 12 4
End~
#END
)");
    boot();
    for (const char* bug : {"bad prime attribute 9", "Bad skill call: juggling"})
        expect_bug(bug);

    const class_entry& mage = class_table[CLASS_MAGE];
    EXPECT_EQ(std::tuple(mage.who_name, mage.hp_max, mage.thac0_32, mage.prime, mage.remort, mage.base_group),
              std::tuple("Wiz", 30, 6, STAT_INT, true, "other basics"));
    const auto terms = [](int sn, int char_class) {
        return std::pair(skill_table[sn].skill_level[char_class], skill_table[sn].rating[char_class]);
    };
    EXPECT_EQ(terms(sn_hand_to_hand, CLASS_MAGE), std::pair(12, 4));
    EXPECT_EQ(terms(sn_sword, CLASS_MAGE), std::pair(102, 0));
    EXPECT_EQ(terms(sn_sword, CLASS_WARRIOR).first, 1);

    write_class_files(player("Ann"));
    // Spoils the value in memory, so that the 30 below can only come from the written file.
    class_table[CLASS_MAGE].hp_max = 1;
    load_classes();
    EXPECT_EQ(mage.hp_max, 30);
    EXPECT_EQ(terms(sn_hand_to_hand, CLASS_MAGE), std::pair(12, 4));
}

TEST_F(Boot, AGarbledOrMissingClassFileEndsIt)
{
    prepare_folder();
    const std::pair<const char*, const char*> damaged[] = {
        {"#CLASS HPMax many End #END", "LINE: 1\n.*Fread_number: bad format"},
        {"#CLASS HPMax 9 End\n#SKILLS\nsword~ 3", "LINE: 3\n.*Fread_number: bad format"},
        {"#CLASS HPMax 9 End\n#SKILLS\nsword~ 3 4\nEnd~\n", "LINE: 5\n.*# not found"},
        {"#CLASS HPMax 9\n", "LINE: 2\n.*ends without its End"},
        {"#CLASS HPMax 9 Odd 1 End #END", "LINE: 1\n.*no match"},
        {"#CLAZZ HPMax 9 End #END", "LINE: 1\n.*bad section"},
        {"#CLASS HPMax 9 End\n#END\n#SKILLS\n", "LINE: 3\n.*goes on after its #END"},
    };
    for (const auto& [content, fault] : damaged) {
        write_game_file("data/class/esper.class", content);
        EXPECT_EXIT(boot(), ExitedWithCode(1), std::string{"esper.class "} + fault) << content;
    }
    remove_file(CLASS_FOLDER / "esper.class");
    EXPECT_EXIT(boot(), ExitedWithCode(1), "Error opening class file");
}
