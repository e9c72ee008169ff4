#pragma once

#include <optional>
#include <string>
#include <string_view>

// A failed operation leaves its reason in errno.
namespace platform {

// Holds the null device open. The operations below borrow that handle, so that they work at the open-file limit too.
constexpr const char* NULL_DEVICE = "/dev/null";
bool open_reserve_file();

// Writes a temporary file beside the target, forces it to the disk and renames it.
bool replace_file(const std::string& path, std::string_view content, bool owner_only);
// Cuts a partly written addition off again.
bool append_to_file(const std::string& path, std::string_view content);
std::optional<std::string> read_file(const std::string& path);
std::string read_standard_input();
// Also true when the path cannot be examined, so that nobody takes an unreadable file for a free name.
bool file_exists(const std::string& path);
bool remove_file(const std::string& path);

} // namespace platform
