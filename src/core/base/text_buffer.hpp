#pragma once

#include "core/base/format.hpp"

#include <string>
#include <string_view>

constexpr int TEXT_BUFFER_DEFAULT_SIZE = 1024;

// Collects one long output. It grows by the steps of a size ladder and holds at most 16382 characters: an append that
// would pass that is logged and refused, and so, silently, is every later one. Output that a player can make as long
// as it likes goes in by whole lines, which stop cleanly at the limit.
struct text_buffer {
    std::string string;
    int size = TEXT_BUFFER_DEFAULT_SIZE;
    bool overflowed = false;
};

// The first step that is at least `size`, or -1 above the last.
int buf_ladder_size(int size);

bool append_buf(text_buffer& buffer, std::string_view text);
void reset_buf(text_buffer& buffer);
std::string_view buf_text(const text_buffer& buffer);

constexpr std::string_view MORE_NOTICE = "{x(There is more here than can be shown.)\n\r";

// Appends a whole line, or several that belong together, while that leaves room for the notice. When it would not, the
// notice goes in instead and the buffer takes nothing more. False once the buffer is full.
bool append_line(text_buffer& buffer, std::string_view lines, std::string_view notice = MORE_NOTICE);

template <class... Args>
bool format_line_to_buf(text_buffer& buffer, format_for<Args...> format, const Args&... args)
{
    return append_line(buffer, format_text(format, args...));
}

template <class... Args>
bool format_to_buf(text_buffer& buffer, format_for<Args...> format, const Args&... args)
{
    return append_buf(buffer, format_text(format, args...));
}
