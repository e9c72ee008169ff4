/*
 * Keeps texts in two kinds of storage: a fixed space that only grows, where equal texts share one
 * copy, and blocks from alloc_block for the rest. is_boot_text tells them apart by address, so
 * str_copy can hand a boot text back as it is and str_release can leave it alone.
 */
#include "core/base/shared_text.hpp"

#include "core/base/memory.hpp"

#include <functional>
#include <unordered_set>

namespace {

char boot_string_space[MAX_STRING];
char* boot_string_top = boot_string_space;

} // namespace

bool is_boot_text(std::string_view text)
{
    constexpr std::less<const char*> below;
    return !below(text.data(), boot_string_space) && below(text.data(), boot_string_top);
}

std::string_view share_boot_text(std::string_view text, bool keep)
{
    static std::unordered_set<std::string_view> boot_texts;

    if (text.empty())
        return empty_string;
    if (const auto twin = boot_texts.find(text); twin != boot_texts.end())
        return *twin;
    if (!keep || std::ssize(text) >= std::end(boot_string_space) - boot_string_top)
        return text;

    const std::string_view stored{boot_string_top, text.copy(boot_string_top, text.size())};
    // The extra byte is still zero from static storage, and so ends the text.
    boot_string_top += text.size() + 1;
    ++string_count;
    string_bytes += text.size() + 1;
    boot_texts.insert(stored);
    return stored;
}

std::string_view str_copy(std::string_view text)
{
    if (text.empty())
        return empty_string;
    if (is_boot_text(text))
        return text;

    char* copy = static_cast<char*>(alloc_block(text.size() + 1));
    copy[text.copy(copy, text.size())] = '\0';
    return {copy, text.size()};
}

void str_release(std::string_view text)
{
    // The size has to be the one str_copy asked for, terminating zero included.
    if (!text.empty() && !is_boot_text(text))
        free_mem(const_cast<char*>(text.data()), text.size() + 1);
}
