#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// A failed operation leaves its reason in errno.
namespace platform {

// Holds the null device open. The operations below borrow that handle, so that they work at the open-file limit too.
constexpr const char* NULL_DEVICE = "/dev/null";
// Does nothing while it is open already.
bool open_reserve_file();
// Frees its place for a moment, for one handle that has to be had at the limit; open_reserve_file takes it back.
void close_reserve_file();
// For a thread other than the game's: the operations below open handles of their own there, and never close the
// reserve.
void stop_borrowing_reserve_file();

// Writes a temporary file beside the target, forces it to the disk and renames it.
bool replace_file(const std::string& path, std::string_view content, bool owner_only);

// Files that belong together, replaced all at once through a journal: every new file is written beside its target
// under a temporary name and made durable, the list of renames is written to the journal and made durable, the files
// are renamed, their folders made durable and the journal removed. The journal being on the disk is the moment the
// batch counts as written: before it, the old files stand; after it, finish_journal completes what a kill or a failure
// left undone. Paths in the journal are kept relative to `root`, so that the game folder may move in between, and every
// file must lie below it: a journal is never followed outside the game folder.
struct new_file {
    std::string path;
    std::string content;
    bool owner_only = false;
};

enum class batch_outcome {
    written,
    // Nothing was replaced: the old files stand, and errno tells why.
    not_written,
    // The journal is on the disk, but a rename or a sync failed (errno): the journal stays for finish_journal.
    left_to_journal,
};

// The game's batches and those written beside it name their temporaries apart, so that the two never collide; each
// writer keeps a journal of its own.
enum class batch_writer { game, background };

// `culprit` is set to the path whose write or sync failed: one of the files, one of their folders or the journal.
batch_outcome replace_files(const std::vector<new_file>& files, const std::string& journal, const std::string& root,
                            std::string& culprit, batch_writer writer = batch_writer::game);

// Replacing a file frees the old one, and on a disk that is told of every block set free, freeing a file waits for the
// device. While held, the game's batches (not those written beside it) keep every file that they replace open, so that
// it is freed only when its handle is closed, by whoever takes the handles.
void hold_replaced_files(bool held);
std::vector<int> take_replaced_files();

enum class journal_outcome {
    none,
    // A whole journal, whose renames are now done.
    finished,
    // One that was cut short while it was written: its temporaries are gone and the old files stand.
    discarded,
    // It could not be completed or removed (errno); it stays for the next try.
    failed,
};

journal_outcome finish_journal(const std::string& journal, const std::string& root);

// Once no journal is left, a batch's temporary anywhere below `root` was left by a kill before its journal was whole,
// or by a removal that failed: nothing will rename it, and it goes.
void remove_stray_temporaries(const std::string& root);

// Cuts a partly written addition off again.
bool append_to_file(const std::string& path, std::string_view content);
std::optional<std::string> read_file(const std::string& path);
std::string read_standard_input();
// Also true when the path cannot be examined, so that nobody takes an unreadable file for a free name.
bool file_exists(const std::string& path);
bool remove_file(const std::string& path);

} // namespace platform
