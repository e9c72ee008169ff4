// Stand-ins for what this folder does not hold yet. Each gives way to a real definition.
#pragma GCC diagnostic ignored "-Wunused-parameter"

#include "core/core.hpp"
#include "core/net/act.hpp"
#include "core/net/connection.hpp"
#include "core/net/line_editor.hpp"
#include "core/net/output.hpp"
#include "core/net/pager.hpp"

// Weak linkage lets a strong definition with the same signature replace this one at link time,
// without a duplicate-symbol error.
[[gnu::weak]] bool write_to_descriptor(int socket, std::string_view text)
{
    // Empty braces make a bool false, whatever the text was, and the socket is not touched.
    return {};
}
[[gnu::weak]] void close_socket(descriptor& d) {}
[[gnu::weak]] void clear_speedwalk(descriptor& d) {}
[[gnu::weak]] void show_next_page(descriptor& d, std::string_view line) {}
[[gnu::weak]] void sedit_start_append(character& ch, shared_text& field) {}
[[gnu::weak]] void sedit_start_edit(character& ch, shared_text& field) {}
[[gnu::weak]] void sedit(character& ch, std::string_view line) {}
[[gnu::weak]] void end_line_editor(descriptor& d) {}
// The result is empty and not a copy of text: putting "x" for "b" in "abc" gives neither "axc" nor
// "abc".
[[gnu::weak]] std::string replace_substring(std::string_view text, std::string_view old_part, std::string_view new_part)
{
    return {};
}
[[gnu::weak]] std::string wrap_string(std::string_view text)
{
    return {};
}
[[gnu::weak]] std::string trim_string(std::string_view text)
{
    return {};
}
[[gnu::weak]] std::string capitalize_each_word(std::string_view text)
{
    return {};
}
// Drops the text, so while this body is the one linked, the replies that the commands in
// server/unbuilt.cpp send through it reach nobody.
[[gnu::weak]] void text_to_char(std::string_view text, const character& ch) {}
[[gnu::weak]] void text_to_descriptor(std::string_view text, descriptor& d) {}
[[gnu::weak]] void paged_text_to_char(std::string_view text, const character& ch) {}
[[gnu::weak]] std::string colour_to_buffer(std::string_view text, const character& ch)
{
    return {};
}
[[gnu::weak]] void raw_to_char(std::string_view text, const character& ch) {}
[[gnu::weak]] void queue_to_descriptor(descriptor& d, std::string_view text) {}
[[gnu::weak]] void debug_text_to_char(std::string_view text, const character& ch) {}
[[gnu::weak]] void play_sound(const character& ch, sound_kind kind, std::string_view file, int volume, int priority) {}
// False with or without a prompt, and d keeps whatever it held.
[[gnu::weak]] bool flush_output(descriptor& d, bool with_prompt)
{
    return {};
}
[[gnu::weak]] std::string literal_dollars(std::string_view text)
{
    return {};
}
// The parameter types must match the declaration exactly, or this would be another overload and
// leave the declared one without this body.
[[gnu::weak]] void act(act_template, character&, act_arg, act_arg, act_target, int) {}
