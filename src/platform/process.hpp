#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace platform {

std::optional<std::string> executable_path();

// A variable of the environment that names a folder; empty when it is not set. The path is made absolute, in the
// environment too, so that it means the same to a successor that starts in another working directory.
std::string folder_from_environment(const char* variable);

bool change_directory(const std::string& path);

// To the most that the system allows this process: every connection takes one. The table of handles is made as large
// at once, up to a bound, so that it need not grow while threads share it.
void raise_open_file_limit();
// The number that no handle of this process may reach, as it stands now; none when there is no such limit.
std::optional<long> open_file_limit();

// The size of a huge page, and of the blocks that are asked to lie on one.
constexpr std::size_t HUGE_PAGE_SIZE = 2 * 1024 * 1024;
// Zeroed memory of HUGE_PAGE_SIZE bytes, on a huge page where the system gives one and on small pages where it does
// not; null when there is no memory. Never given back.
void* zeroed_huge_page_block();

// Opens the null device on each standard stream that is closed, so that no connection or file of the game can take the
// number of one and get what is written to it: the log goes to the standard error stream.
void open_missing_standard_streams();

// Called first by a thread beside the game, which opens only files of its own: it takes a table of open files of its
// own, holding just the standard streams, which the game never closes. While a thread shares the game's table, every
// call of the game's that names a socket must count a reference on it and give it back, three for each connection in
// every pass. Where the system cannot part the tables, the thread shares the game's as before, which is only slower.
void keep_own_open_files();

} // namespace platform
