#pragma once

#include "core/base/flags.hpp"

#include <optional>
#include <string>
#include <string_view>

struct character;

// Every file operation of the game. Each releases the reserve handle while it runs, so it works even when connections
// have taken all the others.

enum class file_access { everyone, owner_only };

// A file that a reader found damaged holds more than the game could take from it, so it is written over, added to or
// removed by none of the three below until a reader finds it whole again. Each refusal is logged.
void note_file_damaged(std::string_view path, bool damaged);
bool is_file_damaged(std::string_view path);

// The whole content at once, or the old file untouched. A failure is reported on the error stream.
[[nodiscard]] bool replace_file(const std::string& path, std::string_view content,
                                file_access access = file_access::everyone);

// Adds all of the content or none of it. A failure is reported on the error stream.
[[nodiscard]] bool append_to_file(const std::string& path, std::string_view content);

// Reports nothing: file_exists tells a missing file from an unreadable one.
std::optional<std::string> read_file(const std::string& path);
bool file_exists(const std::string& path);
// True also when there was no such file.
bool remove_file(const std::string& path);

// For logs: a line that cannot be written is lost.
void append_plain_line(const std::string& path, std::string_view text);

// A player's line with its room and name; nothing for a mobile or an empty text. False, with the player told so, when
// it could not be written.
bool append_tagged_line(character& ch, const std::string& path, std::string_view text);

// A text as files hold it: its own tildes turned into dashes, and one at its end.
std::string tilde_ended(std::string_view text);

// "A" to "Z" and "a" to "f" for the bits; "0" for none.
std::string encode_flag_letters(flag_bits bits);

template <class... Enums>
std::string encode_flag_letters(flags<Enums...> word)
{
    return encode_flag_letters(word.bits());
}
