/*
 * Finds the folders and executables that tests work with, and builds the game folders they run in.
 * A test takes a folder from make_scratch_folder, then has one of the copy functions fill it. Each
 * scratch path is recorded in a static object whose destructor removes the folders when the
 * process exits normally.
 */
#include "support/places.hpp"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <unistd.h>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct scratch_folders {
    pid_t owner = getpid();
    std::vector<std::string> paths;

    // A death test's child must leave its parent's folders alone.
    ~scratch_folders()
    {
        std::error_code ignored;
        if (getpid() == owner)
            for (const std::string& path : paths)
                fs::remove_all(path, ignored);
    }
};

void copy_tree(const std::string& from, const std::string& to)
{
    fs::create_directories(to);
    fs::copy(from, to, fs::copy_options::recursive | fs::copy_options::overwrite_existing);
}

} // namespace

std::string source_folder()
{
    return SOURCE_FOLDER;
}

std::string server_executable()
{
    const char* chosen = std::getenv("VESKARD_SERVER");
    return chosen ? chosen : BUILD_FOLDER "/veskard";
}

std::string fault_injector_library()
{
    return BUILD_FOLDER "/libveskard_fault_injector.so";
}

std::string make_scratch_folder()
{
    // Constructed on the first call, so the owner is the process that first asked for a folder,
    // not the one that forked it.
    static scratch_folders made;
    std::string path = fs::temp_directory_path() / "veskard-test-XXXXXX";
    // mkdtemp writes the name it chose over the X's in path itself.
    if (!mkdtemp(path.data()))
        std::abort();
    return made.paths.emplace_back(path);
}

std::vector<std::string> names_in_folder(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator{folder})
        names.push_back(entry.path().filename());
    // A directory iterator yields entries in no particular order.
    std::ranges::sort(names);
    return names;
}

void copy_shipped_world(const std::string& game_folder)
{
    copy_tree(source_folder() + "/world", game_folder);
}

void copy_fixture_world(const std::string& game_folder)
{
    copy_tree(source_folder() + "/tests/support/world", game_folder);
    // The fixture plays with the shipped classes, laid over its own files.
    copy_tree(source_folder() + "/world/data/class", game_folder + "/data/class");
    for (const char* folder : {"/player/skill", "/clan", "/text", "/new_area"})
        fs::create_directories(game_folder + folder);
}
