#pragma once

#include <cstddef>
#include <string_view>

// Asking for memory before it is read, so that the waits for records that are cold in the cache overlap with other
// work instead of coming one after another. A prefetch never faults and changes nothing: a wrong guess costs only the
// fetch.
//
// Every helper here is always inlined, and so must be any function of a caller's own that does nothing but ask for
// memory: GCC takes such a function for one without effects, and drops the calls to it.

constexpr std::size_t CACHE_LINE = 64;

[[gnu::always_inline]] inline void prefetch_fields(const auto&... fields)
{
    (__builtin_prefetch(&fields), ...);
}

// Every line of the bytes, and the last byte too, as they need not start on a line.
[[gnu::always_inline]] inline void prefetch_bytes(const void* start, std::size_t size)
{
    if (size == 0)
        return;
    const auto* bytes = static_cast<const char*>(start);
    for (std::size_t at = 0; at < size; at += CACHE_LINE)
        __builtin_prefetch(bytes + at);
    __builtin_prefetch(bytes + size - 1);
}

template <typename Record>
[[gnu::always_inline]] inline void prefetch_record(const Record& record)
{
    prefetch_bytes(&record, sizeof record);
}

// Its first kilobyte at most: from there on, the processor reads ahead by itself.
[[gnu::always_inline]] inline void prefetch_text(std::string_view text)
{
    constexpr std::size_t MOST = 1024;
    prefetch_bytes(text.data(), text.size() < MOST ? text.size() : MOST);
}

// A place about to be written.
[[gnu::always_inline]] inline void prefetch_for_writing(const void* place)
{
    __builtin_prefetch(place, 1);
}
