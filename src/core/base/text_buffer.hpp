#pragma once

#include "core/base/format.hpp"

#include <string>
#include <string_view>

constexpr int TEXT_BUFFER_DEFAULT_SIZE = 1024;

// Collects one long output. It grows by the steps of a size ladder and holds at most 16382 characters: an append that
// would pass that is logged and refused, and so, silently, is every later one.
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

template <class... Args>
bool format_to_buf(text_buffer& buffer, format_for<Args...> format, const Args&... args)
{
    return append_buf(buffer, format_text(format, args...));
}
