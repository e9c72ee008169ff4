/*
 * Checks that a batch of files is replaced as a whole or not at all, and that the boot finishes or
 * drops what a kill left half done. Each test fills a scratch folder with two old files, acts on
 * it and reads the result back from the disk. No process is killed for this: the tests write the
 * temporaries and the journal by hand, as they would stand at that moment, and then run the boot's
 * step on them. The threaded tests use the same fixture with 60 files.
 */
#include "platform/files.hpp"
#include "support/places.hpp"

#include <gmock/gmock.h>

#include <filesystem>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FileBatch : public testing::Test {
protected:
    FileBatch()
    {
        for (const char* folder : {"/area", "/player", "/data"})
            std::filesystem::create_directories(root + folder);
        write("area/a.are", "old a");
        write("player/Bob", "old bob");
    }

    void write(const std::string& path, std::string_view content)
    {
        // ASSERT_TRUE returns from the function it stands in, so it needs a void one and could not
        // stand in the constructor. A failure here ends write() alone: the test is marked as
        // failed but runs on.
        ASSERT_TRUE(platform::replace_file(root + '/' + path, content, false));
    }

    std::string read(const std::string& path) const
    {
        return platform::read_file(root + '/' + path).value_or("(none)");
    }

    std::vector<std::string> names_in(const std::string& folder) const { return names_in_folder(root + '/' + folder); }

    // Takes the list by value because it turns each path into a full one: area/a.are becomes root
    // + "/area/a.are". Tests of paths that are absolute already or lead out of the folder must
    // call platform::replace_files themselves.
    platform::batch_outcome replace(std::vector<platform::new_file> files)
    {
        for (platform::new_file& file : files)
            file.path = root + '/' + file.path;
        std::string culprit;
        return platform::replace_files(files, journal, root, culprit);
    }

    // Must stay above journal, which is built from it: members are initialised in the order of
    // their declaration.
    const std::string root = make_scratch_folder();
    const std::string journal = root + "/data/save.journal";
};

TEST_F(FileBatch, ReplacesEveryFileAndLeavesNothingBehind)
{
    // Two files are replaced and b.are is created. Bob is the one given true, and the last check
    // expects him to be open to his owner alone.
    EXPECT_EQ(replace({{"area/a.are", "new a"}, {"player/Bob", "new bob", true}, {"area/b.are", "new b"}}),
              platform::batch_outcome::written);
    EXPECT_EQ(read("area/a.are") + read("area/b.are") + read("player/Bob"), "new anew bnew bob");
    EXPECT_THAT(names_in("area"), testing::ElementsAre("a.are", "b.are"));
    EXPECT_THAT(names_in("data"), testing::IsEmpty());
    EXPECT_EQ(std::filesystem::status(root + "/player/Bob").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

TEST_F(FileBatch, AFileThatCannotBeWrittenLeavesEveryOldOne)
{
    std::filesystem::create_directories(root + "/area/b.are/in the way");
    EXPECT_EQ(replace({{"area/a.are", "new a"}, {"area/b.are", "new b"}}), platform::batch_outcome::not_written);
    // Bob comes second in the batch, so this folder sits where his temporary would go. The
    // temporary of a.are must not stay behind either, which the listing of area shows.
    std::filesystem::create_directories(root + "/player/.vesktmp.1");
    EXPECT_EQ(replace({{"area/a.are", "new a"}, {"player/Bob", "new bob"}}), platform::batch_outcome::not_written);
    EXPECT_EQ(read("area/a.are") + read("player/Bob"), "old aold bob");
    EXPECT_THAT(names_in("area"), testing::ElementsAre("a.are", "b.are"));
    EXPECT_THAT(names_in("data"), testing::IsEmpty());
}

// What a kill leaves at each step, and what the next boot makes of it.
TEST_F(FileBatch, AJournalThatIsWholeIsFinishedAndOneCutShortIsDropped)
{
    const auto leave = [&](std::string_view journal_text) {
        write("area/.vesktmp.0", "new a");
        write("player/.vesktmp.1", "new bob");
        write("data/save.journal", journal_text);
    };
    // One line for each file, with temporary and target parted by a tab and relative to the game
    // folder, then End with the number of those lines.
    const std::string whole = "area/.vesktmp.0\tarea/a.are\nplayer/.vesktmp.1\tplayer/Bob\nEnd 2\n";

    EXPECT_EQ(platform::finish_journal(journal, root), platform::journal_outcome::none);

    // The whole text has 62 characters, so the first cut stops after 31, at "play" in the second
    // line. The second lacks the End line and the third just its line break, which matters because
    // "End 1" could be what is left of "End 12". The last also has its count in front of the lines
    // it counts.
    for (const std::string& cut : {whole.substr(0, whole.size() / 2), whole.substr(0, whole.find("End")),
                                   whole.substr(0, whole.size() - 1), "End 2\n" + whole}) {
        leave(cut);
        EXPECT_EQ(platform::finish_journal(journal, root), platform::journal_outcome::discarded) << cut;
        EXPECT_EQ(read("area/a.are") + read("player/Bob"), "old aold bob") << cut;
        EXPECT_THAT(names_in("data"), testing::IsEmpty());
    }

    // The first rename was done before the kill.
    leave(whole);
    // The journal still names area/.vesktmp.0, which is now gone. A missing temporary has to count
    // as a rename already done; stopping at it would leave a new a.are beside an old Bob.
    std::filesystem::rename(root + "/area/.vesktmp.0", root + "/area/a.are");
    EXPECT_EQ(platform::finish_journal(journal, root), platform::journal_outcome::finished);
    EXPECT_EQ(read("area/a.are") + read("player/Bob"), "new anew bob");
    EXPECT_THAT(names_in("area"), testing::ElementsAre("a.are"));
    EXPECT_THAT(names_in("data"), testing::IsEmpty());
}

// At the boot, once no journal is left, what a batch left before its journal was whole goes, and nothing else does.
TEST_F(FileBatch, StrayTemporariesGoOnceNoJournalIsLeft)
{
    const std::string outside = make_scratch_folder();
    std::filesystem::create_directories(root + "/player/skill");
    // The link leads out of the game folder, so what is written as linked/.vesktmp.0 lies in
    // outside. It must survive there, since the sweep may not go through links.
    std::filesystem::create_directory_symlink(outside, root + "/linked");
    for (const std::string path :
         {"area/.vesktmp.0", "player/skill/.vesktmp.12", "area/.vesktmp.0a", "linked/.vesktmp.0"})
        write(path, "left");

    platform::remove_stray_temporaries(root);
    EXPECT_THAT(names_in("area"), testing::ElementsAre(".vesktmp.0a", "a.are"));
    EXPECT_THAT(names_in("player/skill"), testing::IsEmpty());
    EXPECT_EQ(platform::read_file(outside + "/.vesktmp.0"), "left");
}

// A journal names only temporaries beside their targets below the game folder, so a damaged one cannot move or remove
// other files.
TEST_F(FileBatch, AJournalNamingOtherFilesIsNotFollowed)
{
    const std::string outside = make_scratch_folder();
    const std::string outside_from_root = std::filesystem::relative(outside, root).string();
    // Each text is whole, with a right End 1, so the names alone get it dropped: a source that is
    // no temporary, a target in another folder, a target named like a temporary, an absolute path,
    // a path that climbs out by "..", and the same climb begun inside area.
    const std::string texts[] = {
        "player/Bob\tarea/a.are\nEnd 1\n",
        "area/.vesktmp.0\tplayer/Bob\nEnd 1\n",
        "area/.vesktmp.0\tarea/.vesktmp.1\nEnd 1\n",
        outside + "/.vesktmp.0\t" + outside + "/kept\nEnd 1\n",
        outside_from_root + "/.vesktmp.0\t" + outside_from_root + "/kept\nEnd 1\n",
        "area/../" + outside_from_root + "/.vesktmp.0\tarea/../" + outside_from_root + "/kept\nEnd 1\n",
    };
    // Each outside file holds its own name. Had a journal moved the temporary, the joined reads
    // would give "/.vesktmp.0" instead of "/.vesktmp.0/kept".
    for (const std::string& text : texts) {
        for (const char* name : {"/.vesktmp.0", "/kept"})
            ASSERT_TRUE(platform::replace_file(outside + name, name, false));
        write("area/.vesktmp.1", "in the way");
        write("data/save.journal", text);
        EXPECT_EQ(platform::finish_journal(journal, root), platform::journal_outcome::discarded) << text;
        EXPECT_EQ(read("area/a.are") + read("player/Bob") + read("area/.vesktmp.1"), "old aold bobin the way");
        EXPECT_EQ(platform::read_file(outside + "/.vesktmp.0").value_or("") +
                      platform::read_file(outside + "/kept").value_or(""),
                  "/.vesktmp.0/kept")
            << text;
    }

    // Nor does a batch write a journal that names them.
    std::string culprit;
    for (const std::string& path : {outside + "/kept", root + "/area/../" + outside_from_root + "/kept",
                                    root + "/area/.vesktmp.3", std::string{"area/a.are"}})
        EXPECT_EQ(platform::replace_files({{path, "new"}}, journal, root, culprit),
                  platform::batch_outcome::not_written)
            << path;
    EXPECT_EQ(platform::read_file(outside + "/kept"), "/kept");
}

} // namespace

// The writer beside the game names its temporaries apart, so neither writer's batch removes or renames the other's.
TEST_F(FileBatch, TheTwoWritersLeaveEachOthersTemporaries)
{
    write("player/.vesktmp.b0", "the worker's");
    EXPECT_EQ(replace({{"player/Bob", "new bob"}}), platform::batch_outcome::written);
    EXPECT_EQ(read("player/.vesktmp.b0"), "the worker's");
    write("player/.vesktmp.0", "the game's");
    std::string culprit;
    // The batch above left the writer at its default; this one names the background writer and a
    // journal of its own.
    EXPECT_EQ(platform::replace_files({{root + "/player/Bob", "newer bob"}}, root + "/data/autosave.journal", root,
                                      culprit, platform::batch_writer::background),
              platform::batch_outcome::written);
    EXPECT_EQ(read("player/Bob") + read("player/.vesktmp.0"), "newer bobthe game's");
}

namespace {

class ThreadsFileBatch : public FileBatch {
protected:
    static std::string path_of(int number) { return (number % 2 ? "player/P" : "area/P") + std::to_string(number); }

    // More files than one thread syncs on its own, in two folders, with the named ones already on the disk.
    static std::vector<platform::new_file> many_files(std::string_view content, int count = 60)
    {
        std::vector<platform::new_file> files;
        for (int number = 0; number < count; ++number)
            files.push_back({path_of(number), std::string{content} + ' ' + std::to_string(number), number % 3 == 0});
        return files;
    }

    std::string contents(int count = 60) const
    {
        std::string all;
        for (int number = 0; number < count; ++number)
            all += read(path_of(number)) + ';';
        return all;
    }
};

} // namespace

TEST_F(ThreadsFileBatch, ManyFilesAreSyncedSideBySideAndTheReplacedOnesCanBeHeld)
{
    // Numbers 0 to 39 get an old file here, so the batch of 60 replaces 40 and creates 20. That is
    // why 40 handles are expected below.
    ASSERT_EQ(replace(many_files("old", 40)), platform::batch_outcome::written);
    platform::hold_replaced_files(true);
    EXPECT_EQ(replace(many_files("new")), platform::batch_outcome::written);
    platform::hold_replaced_files(false);
    std::string expected;
    for (int number = 0; number < 60; ++number)
        expected += "new " + std::to_string(number) + ';';
    EXPECT_EQ(contents(), expected);
    EXPECT_THAT(names_in("data"), testing::IsEmpty());
    EXPECT_EQ(std::filesystem::status(root + "/player/P3").permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);

    // One handle for each file that was there before, and none once they are taken.
    std::vector<int> held = platform::take_replaced_files();
    EXPECT_EQ(held.size(), 40u);
    EXPECT_THAT(platform::take_replaced_files(), testing::IsEmpty());
    for (const int handle : held)
        close(handle);
    EXPECT_EQ(replace(many_files("newer")), platform::batch_outcome::written);
    EXPECT_THAT(platform::take_replaced_files(), testing::IsEmpty());
}

TEST_F(ThreadsFileBatch, ABatchIsStillWrittenWhenNoThreadCanStart)
{
    // With no room left for a thread's stack, the batch is synced by the game's own thread.
    const pid_t child = fork();
    if (child == 0) {
        std::vector<platform::new_file> files = many_files("new");
        for (platform::new_file& file : files)
            file.path = root + '/' + file.path;
        std::string culprit;
        culprit.reserve(4096);
        // Room for a few small allocations, none for a thread's stack.
        long pages = 0;
        if (FILE* statm = fopen("/proc/self/statm", "r")) {
            if (fscanf(statm, "%ld", &pages) != 1)
                pages = 0;
            fclose(statm);
        }
        // The first number in statm is the size of the address space in pages. With 20000 pages of
        // 4096 bytes the limit becomes 81920000 + 4194304 = 86114304 bytes, while a thread's stack
        // commonly asks for 8 MiB.
        const rlimit little{static_cast<rlim_t>(pages * sysconf(_SC_PAGESIZE) + (4 << 20)), RLIM_INFINITY};
        setrlimit(RLIMIT_AS, &little);
        const bool written = platform::replace_files(files, journal, root, culprit) == platform::batch_outcome::written;
        // Skips the destructors and exit handlers that the child copied from the test run; the
        // exit status alone carries the result back.
        _exit(written ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
    std::string expected;
    for (int number = 0; number < 60; ++number)
        expected += "new " + std::to_string(number) + ';';
    EXPECT_EQ(contents(), expected);
}
