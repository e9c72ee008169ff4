#pragma once

#include "core/base/flags.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

struct character;

// Every file operation of the game. Each releases the reserve handle while it runs, so it works even when connections
// have taken all the others.

enum class file_access { everyone, owner_only };

// A file that a reader found damaged holds more than the game could take from it, so it is written over, added to or
// removed by none of the three below until a reader finds it whole again, or it is gone. Each refusal is logged.
void note_file_damaged(std::string_view path, bool damaged);
bool is_file_damaged(std::string_view path);

// The whole content at once, or the old file untouched. A failure is reported on the error stream.
[[nodiscard]] bool replace_file(const std::string& path, std::string_view content,
                                file_access access = file_access::everyone);

// The one writer of files that belong together (linked areas, a batch of players): all of them are replaced, or none.
// Nothing reaches the disk before commit.
class file_batch {
public:
    // A relative path is taken from the area folder, the working directory. A path that was added
    // already takes the new content.
    void add(std::string_view path, std::string content, file_access access = file_access::everyone);
    bool empty() const { return files_.empty(); }
    // The files of `later` after these, as if added here.
    void append(file_batch&& later);

    // False, with the reason on the error stream, when the old files stand. True once every file is in place, or
    // certain to be put there by the next boot, when a rename failed after the set was recorded (that is logged too).
    [[nodiscard]] bool commit();

    // The same, made durable beside the game: the pass does not wait for the disk. Every file operation here on one of
    // its paths waits until it is done, and a failure is logged by report_background_saves. False, with nothing
    // handed over, when one of the files is kept as damaged.
    [[nodiscard]] bool commit_in_background();

    // After a failed commit, the path that failed as it was added; the journal's when it was not one of the files.
    const std::string& failed() const { return failed_; }

private:
    struct entry {
        std::string given;
        std::string path;
        std::string content;
        file_access access;
    };
    std::vector<entry> take_files();

    std::vector<entry> files_;
    // Where each path is in files_: a batch holds every player's files.
    std::unordered_map<std::string, std::size_t> places_;
    std::string failed_;
};

// True while a batch handed to the writer beside the game still holds the path.
bool is_saved_beside_the_game(const std::string& path);
// On the game thread, at a fixed point of the pass: logs the background saves that failed since the last call.
void report_background_saves();
// Waits for every background save, then reports them: before the process ends or a hot restart replaces it.
void finish_background_saves();

// Before the boot reads anything: completes or discards the save that a kill or a failure interrupted, and logs which.
// False when that could not be done, and the boot must not go on.
[[nodiscard]] bool finish_interrupted_save();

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
