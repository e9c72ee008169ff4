#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "platform/files.hpp"
#include "support/places.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <map>

namespace {

class BackgroundSaves : public testing::Test {
protected:
    BackgroundSaves()
    {
        for (const char* folder : {"/player", "/data"})
            std::filesystem::create_directories(install_root + folder);
    }

    ~BackgroundSaves() override
    {
        finish_background_saves();
        install_root = previous_root;
    }

    std::vector<std::string> names_in(const std::string& folder) const
    {
        return names_in_folder(install_root + '/' + folder);
    }

    // Files as a kill would leave them, by their paths in the game folder.
    void lay_out(const std::map<std::string, std::string>& files)
    {
        for (const auto& [path, text] : files)
            ASSERT_TRUE(platform::replace_file(install_root + '/' + path, text, false));
    }

    const std::string previous_root = std::exchange(install_root, make_scratch_folder());
};

using ThreadsBackgroundSaves = BackgroundSaves;

} // namespace

// The game saves, reads and batches the same two files while the worker still holds earlier saves of them: each read
// sees the newest save, and the newest is the one left on the disk.
TEST_F(ThreadsBackgroundSaves, TheGameNeverSeesNorLeavesAnOlderSave)
{
    const std::string ann = install_root + "/player/Ann";
    const std::string talents = install_root + "/player/Ann.talents";
    std::map<std::string, std::string> newest;
    for (int round = 0; round < 400; ++round) {
        const std::string text = std::to_string(round);
        file_batch autosave;
        for (const std::string& path : {ann, talents})
            autosave.add(path, newest[path] = "auto " + text);
        ASSERT_TRUE(autosave.commit_in_background());

        // A write of the game's that did not wait would be overwritten by the queued save it came after.
        if (round % 4 == 1) {
            ASSERT_TRUE(replace_file(ann, newest[ann] = "game " + text));
        }
        if (round % 4 == 2) {
            file_batch game;
            game.add(talents, newest[talents] = "batch " + text);
            ASSERT_TRUE(game.commit());
        }
        if (round % 4 != 3) { // else the queue grows
            for (const std::string& path : {ann, talents})
                ASSERT_EQ(read_file(path), newest[path]) << path << " in round " << round;
        }
    }
    finish_background_saves();
    for (const std::string& path : {ann, talents})
        EXPECT_EQ(platform::read_file(path), newest[path]) << path;
    EXPECT_THAT(names_in("player"), testing::ElementsAre("Ann", "Ann.talents"));
    EXPECT_THAT(names_in("data"), testing::IsEmpty());
}

// A kill during a background save leaves its journal and temporaries, apart from the game's; the boot finishes both.
TEST_F(BackgroundSaves, TheBootFinishesTheJournalOfEachWriter)
{
    lay_out({
        {"player/.vesktmp.0", "game ann"},
        {"player/.vesktmp.b0", "auto bob"},
        {"player/.vesktmp.b1", "left by a cut journal"},
        {"data/save.journal", "player/.vesktmp.0\tplayer/Ann\nEnd 1\n"},
        {"data/autosave.journal", "player/.vesktmp.b0\tplayer/Bob\nEnd 1\n"},
    });

    ASSERT_TRUE(finish_interrupted_save());
    EXPECT_EQ(read_file(install_root + "/player/Ann"), "game ann");
    EXPECT_EQ(read_file(install_root + "/player/Bob"), "auto bob");
    EXPECT_THAT(names_in("player"), testing::ElementsAre("Ann", "Bob"));
    EXPECT_THAT(names_in("data"), testing::IsEmpty());
}

// A journal of the game's that a failed rename left holds an older Ann: a background save of her after it must not be
// undone when the boot finishes that journal.
TEST_F(BackgroundSaves, ALaterBackgroundSaveOutlivesTheGamesLeftJournal)
{
    lay_out({
        {"player/.vesktmp.0", "older ann"},
        {"data/save.journal", "player/.vesktmp.0\tplayer/Ann\nEnd 1\n"},
    });

    file_batch autosave;
    autosave.add(install_root + "/player/Ann", "newer ann");
    ASSERT_TRUE(autosave.commit_in_background());
    finish_background_saves();
    ASSERT_TRUE(finish_interrupted_save());
    EXPECT_EQ(read_file(install_root + "/player/Ann"), "newer ann");
    EXPECT_THAT(names_in("player"), testing::ElementsAre("Ann"));
    EXPECT_THAT(names_in("data"), testing::IsEmpty());
}
