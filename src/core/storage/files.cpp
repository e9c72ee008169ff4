#include "core/storage/files.hpp"

#include "core/core.hpp"
#include "platform/files.hpp"

#include <filesystem>
#include <set>

namespace {

std::set<std::string, std::less<>> damaged_files;

// Area files are named from the working directory, the others from the game folder.
std::string normal_path(std::string_view path)
{
    std::error_code unknown_directory;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path{path}, unknown_directory);
    return (unknown_directory ? std::filesystem::path{path} : absolute).lexically_normal().string();
}

bool keeps_damaged_file(const std::string& path)
{
    if (!is_file_damaged(path))
        return false;
    log_bug("%s was read as damaged, and is kept as it is.", path);
    return true;
}

} // namespace

void note_file_damaged(std::string_view path, bool damaged)
{
    if (damaged)
        damaged_files.insert(normal_path(path));
    else
        damaged_files.erase(normal_path(path));
}

bool is_file_damaged(std::string_view path)
{
    return !damaged_files.empty() && damaged_files.contains(normal_path(path));
}

bool replace_file(const std::string& path, std::string_view content, file_access access)
{
    if (keeps_damaged_file(path))
        return false;
    if (platform::replace_file(path, content, access == file_access::owner_only))
        return true;
    log_system_error(path);
    return false;
}

bool append_to_file(const std::string& path, std::string_view content)
{
    if (keeps_damaged_file(path))
        return false;
    if (platform::append_to_file(path, content))
        return true;
    log_system_error(path);
    return false;
}

std::optional<std::string> read_file(const std::string& path)
{
    return platform::read_file(path);
}

bool file_exists(const std::string& path)
{
    return platform::file_exists(path);
}

bool remove_file(const std::string& path)
{
    if (keeps_damaged_file(path))
        return false;
    if (platform::remove_file(path))
        return true;
    log_system_error(path);
    return false;
}

void append_plain_line(const std::string& path, std::string_view text)
{
    static_cast<void>(append_to_file(path, format_text("%s\n", text)));
}

bool append_tagged_line(character& ch, const std::string& path, std::string_view text)
{
    if (is_npc(ch) || text.empty())
        return true;
    if (append_to_file(path, format_text("[%5d] %s: %s\n", ch.in_room ? ch.in_room->vnum : 0, ch.name, text)))
        return true;
    text_to_char("Could not open the file!\n\r", ch);
    return false;
}

std::string tilde_ended(std::string_view text)
{
    return replace_tildes(text) + '~';
}

std::string encode_flag_letters(flag_bits bits)
{
    std::string letters;
    for (int bit = 0; bit < 32; ++bit)
        if (bits >> bit & 1)
            letters += static_cast<char>(bit < 26 ? 'A' + bit : 'a' + bit - 26);
    return letters.empty() ? "0" : letters;
}
