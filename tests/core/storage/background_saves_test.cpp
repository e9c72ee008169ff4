#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "support/game_test.hpp"

#include <filesystem>

// Their writer runs on a thread of its own.
class ThreadsBackgroundSaves : public game_test {};

// Whatever is read, written or removed waits for what was handed over before for the same path, and nothing handed
// over later lands before it.
TEST_F(ThreadsBackgroundSaves, NoFileIsReadOlderThanTheLastHandedOverNorOvertaken)
{
    const std::array<std::string, 3> paths{PLAYER_FOLDER / "Ann", PLAYER_FOLDER / "Bob", TALENT_FOLDER / "Ann.skill"};
    std::array<std::string, 3> last;
    for (int round = 0; round < 300; ++round) {
        const std::size_t which = round % paths.size();
        last[which] = "handed over in round " + std::to_string(round);
        // A few at once, of which the last counts.
        save_in_background({{{paths[which], "an earlier draft", true, "Save: a draft"}},
                            {{paths[which], last[which], true, "Save: the last"}}});

        if (round % 7 == 0) {
            last[which] = "written at once in round " + std::to_string(round);
            ASSERT_TRUE(replace_file(paths[which], last[which]));
        }
        if (round % 11 == 0) {
            last[which].clear();
            ASSERT_TRUE(remove_file(paths[which]));
        }
        const std::size_t read = round * 5 % paths.size();
        ASSERT_EQ(read_file(paths[read]).value_or(""), last[read]) << "round " << round;
    }

    finish_background_saves();
    for (std::size_t which = 0; which < paths.size(); ++which)
        EXPECT_EQ(read_file(paths[which]).value_or(""), last[which]);
}

// The failure is logged where the game waits for the writer, not whenever the disk gave up.
TEST_F(ThreadsBackgroundSaves, AFileThatCannotBeWrittenKeepsItsOldOneAndEndsItsGroup)
{
    write_game_file("player/Ann", "old player");
    write_game_file("player/skill/Ann.skill", "old talents");
    std::filesystem::create_directory("../player/.vesktmp.later");

    save_in_background({{{PLAYER_FOLDER / "Ann", "new player", true, "Save_char_obj: fopen"},
                         {TALENT_FOLDER / "Ann.skill", "new talents", true, "Save_char_skills: fopen"}},
                        {{TALENT_FOLDER / "Bob.skill", "Bob's talents", true, "Save_char_skills: fopen"}}});
    EXPECT_EQ(read_game_file("player/Ann"), "old player");
    EXPECT_EQ(read_game_file("player/skill/Ann.skill"), "old talents");
    EXPECT_EQ(read_game_file("player/skill/Bob.skill"), "Bob's talents");
    EXPECT_THAT(log_text(), Not(HasSubstr("Save_char_obj")));

    finish_background_saves();
    expect_bug("Save_char_obj: fopen");
    EXPECT_THAT(log_text(), Not(HasSubstr("Save_char_skills")));
}
