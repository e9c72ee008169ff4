#pragma once

#include <string>
#include <vector>

// The checkout and the build that these tests belong to. VESKARD_SERVER names another executable to test.
std::string source_folder();
std::string server_executable();
// The library that a crash test preloads into the server to kill it, or fail its writes, at a chosen call.
std::string fault_injector_library();

// A new, empty folder that is removed when the test's process ends.
std::string make_scratch_folder();
// The names of what a folder holds, sorted.
std::vector<std::string> names_in_folder(const std::string& folder);

// Fills a game folder from the shipped world or from the fixture's.
void copy_shipped_world(const std::string& game_folder);
void copy_fixture_world(const std::string& game_folder);
