#include "core/storage/files.hpp"

#include "core/core.hpp"
#include "platform/files.hpp"

bool replace_file(const std::string& path, std::string_view content, file_access access)
{
    if (platform::replace_file(path, content, access == file_access::owner_only))
        return true;
    log_system_error(path);
    return false;
}

bool append_to_file(const std::string& path, std::string_view content)
{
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
