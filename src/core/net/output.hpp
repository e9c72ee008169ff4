#pragma once

#include "core/net/expanded_format.hpp"
#include "core/world/records.hpp"

// Text for a character without a connection is dropped.

// A connection whose output reaches this much is sent nothing more, and is closed when the pass ends.
constexpr std::size_t OUTPUT_LIMIT = 512000;

// With its colour codes turned into sequences, or removed for a reader without colour.
void text_to_char(std::string_view text, const character& ch);
void text_to_descriptor(std::string_view text, descriptor& d);
void paged_text_to_char(std::string_view text, const character& ch);
// What text_to_char would send.
std::string colour_to_buffer(std::string_view text, const character& ch);

// Untouched.
void raw_to_char(std::string_view text, const character& ch);
void queue_to_descriptor(descriptor& d, std::string_view text);

// Only to staff in debug mode, and to their snoopers in it.
void debug_text_to_char(std::string_view text, const character& ch);

enum sound_kind : int { SOUND_EFFECT, SOUND_MUSIC };
// Marks the places where a client could play a sound. Nothing is sent.
void play_sound(const character& ch, sound_kind kind, std::string_view file, int volume, int priority);

// False when the connection has to be closed.
bool flush_output(descriptor& d, bool with_prompt);

// Set when a connection's output has overflowed since the pass last closed the connections that did, so that it need
// not look at every connection for one that seldom has.
inline bool some_output_overflowed = false;

// For format_to_char only: nothing checks this format. The text goes straight into the output, expanded on its way.
void unchecked_format_to_char(const character& ch, std::string_view format, std::initializer_list<format_arg> args);

// What text_to_char would queue of the formatted text.
template <class... Args>
void format_to_char(const character& ch, format_for<Args...> format, const Args&... args)
{
    if (ch.desc)
        unchecked_format_to_char(ch, format.text, {args...});
}

// For format_to_char and expanded_format_queued only.
std::string_view expanded_format_to_char(const character& ch, const expanded_format_parts& format,
                                         std::initializer_list<format_arg> args);

// The same of a format expanded as the program is built.
template <class... Args>
void format_to_char(const character& ch, expanded_format_for<Args...> format, const Args&... args)
{
    if (ch.desc)
        expanded_format_to_char(ch, format.parts, {args...});
}

// The same, answering the bytes that it queued, which last until the output next changes: nothing when there was no
// connection or its output took no more.
template <class... Args>
std::string_view expanded_format_queued(const character& ch, expanded_format_for<Args...> format, const Args&... args)
{
    return ch.desc ? expanded_format_to_char(ch, format.parts, {args...}) : std::string_view{};
}

template <class... Args>
void debug_to_char(const character& ch, format_for<Args...> format, const Args&... args)
{
    if (ch.desc && (ch.wiznet.has(WIZNET_DEBUG) || ch.desc->snooper))
        debug_text_to_char(format_text(format, args...), ch);
}
