/*
 * Reads, replaces, appends to and removes the game's files, and saves groups of them together
 * under a journal. A file_batch gathers such a group and either replaces it at once or hands it to
 * a writer thread. Reads and direct changes first wait until the writer no longer holds their
 * path, and changes are refused for a file that is marked as damaged. The thread only stores its
 * failures; report_background_saves logs them on the game thread. At boot, finish_interrupted_save
 * completes or discards what the journals of both kinds of save have left.
 */
#include "core/storage/files.hpp"

#include "core/core.hpp"
#include "core/storage/paths.hpp"
#include "platform/files.hpp"
#include "platform/process.hpp"

#include <cerrno>
#include <condition_variable>
#include <deque>
#include <filesystem>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace {

// Holds paths as normal_path gives them, so two spellings of one file make one entry. No lock
// guards the set, so it belongs to the game thread.
std::set<std::string, std::less<>> damaged_files;

// Area files are named from the working directory, the others from the game folder.
std::string normal_path(std::string_view path)
{
    // With an error code, a missing working directory does not throw; the path is then tidied as
    // it stands. From /game/area, "../player/./x" becomes /game/player/x.
    std::error_code unknown_directory;
    const std::filesystem::path absolute = std::filesystem::absolute(std::filesystem::path{path}, unknown_directory);
    return (unknown_directory ? std::filesystem::path{path} : absolute).lexically_normal().string();
}

// When this answers true, the caller has to give up its change; the refusal is logged already.
bool keeps_damaged_file(const std::string& path)
{
    if (!is_file_damaged(path))
        return false;
    log_bug("%s was read as damaged, and is kept as it is.", path);
    return true;
}

// Makes batches durable on a thread of its own, one after the other in the order they came. It is handed the files'
// paths and bytes and nothing of the world, and its failures wait in take_failures() for the game thread.
class background_writer {
public:
    // A std::thread that is destroyed while still joinable ends the process, so the queue is
    // worked off and the thread joined first.
    ~background_writer() { wait_for_all(); }

    void hand_over(std::vector<platform::new_file> files, std::vector<std::string> named,
                   std::vector<std::string> given)
    {
        // The journal path and the root are copied on the game thread, so the writer need not read
        // either global.
        job work{std::move(files), std::move(named), std::move(given), AUTOSAVE_JOURNAL_FILE.full(), install_root};
        {
            // The paths are counted under the same lock that queues the job, so wait_for cannot
            // miss a batch that is already waiting.
            const std::scoped_lock held{lock_};
            for (const std::string& path : work.named)
                ++queued_[path];
            jobs_.push_back(std::move(work));
        }
        // Outside the lock, so that a start that fails and ends the process cannot leave the emergency save waiting
        // for it. Only the game thread starts and stops the writer.
        if (!thread_.joinable())
            thread_ = std::thread{[this] { run(); }};
        changed_.notify_all();
    }

    // Until no queued batch holds the path. A batch whose journal was left for the boot still holds its paths: that
    // journal is finished here, with the writer stopped, before the game may write one of them again, or its renames
    // would later undo the game's save. False, and logged, when it cannot be finished.
    [[nodiscard]] bool wait_for(std::string_view path)
    {
        // With nothing queued or left over, the answer needs no normal path and so no question to
        // the file system.
        std::unique_lock held{lock_};
        if (queued_.empty() && left_.empty())
            return true;
        // The path is worked out without the lock, so as not to hold up the writer. No new batch
        // can slip in meanwhile, as the game thread is the one that hands them over.
        held.unlock();
        const std::string normal = normal_path(path);
        held.lock();
        changed_.wait(held, [&] { return !queued_.contains(normal); });
        if (!left_.contains(normal))
            return true;
        // wait_for_all takes the lock itself, and a std::mutex must not be locked twice by one
        // thread. Once the writer is joined, the left_ members can be read without it.
        held.unlock();
        wait_for_all();
        // On failure left_ keeps its paths, so the next call for one of them tries the journal
        // again.
        if (platform::finish_journal(left_journal_, left_root_) == platform::journal_outcome::failed) {
            log_system_error(left_journal_);
            return false;
        }
        left_.clear();
        return true;
    }

    // Asks without waiting for the batch. The lock is released while the path is normalised, so
    // the writer can go on.
    bool holds(std::string_view path)
    {
        {
            const std::scoped_lock held{lock_};
            if (queued_.empty())
                return false;
        }
        const std::string normal = normal_path(path);
        const std::scoped_lock held{lock_};
        return queued_.contains(normal);
    }

    void wait_for_all()
    {
        std::unique_lock held{lock_};
        // run() leaves only when the queue is empty, so stopping still completes every batch that
        // was handed over.
        stopping_ = true;
        changed_.notify_all();
        // The writer needs the lock to finish its work; joining with the lock held would wait
        // forever.
        held.unlock();
        if (thread_.joinable())
            thread_.join();
        held.lock();
        // Back to the state before the first batch, so that the next hand_over can start a new
        // thread.
        thread_ = {};
        stopping_ = false;
    }

    struct failure {
        platform::batch_outcome outcome;
        std::string culprit;
        int reason;
        std::vector<std::string> given;
    };

    std::vector<failure> take_failures()
    {
        const std::scoped_lock held{lock_};
        // Empties the list as it is taken, so each failure is reported once.
        return std::exchange(failures_, {});
    }

private:
    // Owns everything that the writer needs. The named paths are normalised and serve the counts;
    // the given ones are the callers' own names and serve the messages.
    struct job {
        std::vector<platform::new_file> files;
        std::vector<std::string> named;
        std::vector<std::string> given;
        std::string journal;
        std::string root;
    };

    void run()
    {
        platform::keep_own_open_files();
        platform::stop_borrowing_reserve_file();
        std::unique_lock held{lock_};
        for (;;) {
            changed_.wait(held, [&] { return stopping_ || !jobs_.empty(); });
            if (jobs_.empty())
                return;
            job work = std::move(jobs_.front());
            jobs_.pop_front();
            // The files are written without the lock, so the game can queue more batches
            // meanwhile. The paths stay counted until the work is done.
            held.unlock();
            std::string culprit;
            const platform::batch_outcome outcome = platform::replace_files(
                work.files, work.journal, work.root, culprit, platform::batch_writer::background);
            // Saved before anything else can change errno, which is also separate for each thread.
            const int reason = errno;
            held.lock();
            // Marked as left before the counts go down, within one hold of the lock. A wait_for
            // that wakes up then sees the journal it has to finish.
            if (outcome == platform::batch_outcome::left_to_journal) {
                left_.insert(work.named.begin(), work.named.end());
                left_journal_ = work.journal;
                left_root_ = work.root;
            }
            if (outcome != platform::batch_outcome::written)
                failures_.push_back({outcome, culprit, reason, std::move(work.given)});
            // A path in two queued batches has a count of 2. After the first it is 1, and wait_for
            // goes on waiting until the second has landed too.
            for (const std::string& path : work.named)
                if (--queued_[path] == 0)
                    queued_.erase(path);
            changed_.notify_all();
        }
    }

    // Guards the members below that both threads use; thread_ is used by the game thread alone.
    std::mutex lock_;
    std::condition_variable changed_;
    std::deque<job> jobs_;
    std::map<std::string, int, std::less<>> queued_;
    std::vector<failure> failures_;
    std::set<std::string, std::less<>> left_;
    std::string left_journal_;
    std::string left_root_;
    bool stopping_ = false;
    std::thread thread_;
};

background_writer background;

} // namespace

void note_file_damaged(std::string_view path, bool damaged)
{
    if (damaged)
        damaged_files.insert(normal_path(path));
    else
        damaged_files.erase(normal_path(path));
}

// A damaged file that is gone (the operator took it away, or the game removed it after reading) has nothing left to
// keep, and a new one under its name must be written.
bool is_file_damaged(std::string_view path)
{
    if (damaged_files.empty())
        return false;
    const auto marked = damaged_files.find(normal_path(path));
    if (marked == damaged_files.end())
        return false;
    // Only the waiting matters here, so that the file is looked for after a queued batch has
    // landed.
    static_cast<void>(background.wait_for(*marked));
    if (platform::file_exists(*marked))
        return true;
    damaged_files.erase(marked);
    return false;
}

bool replace_file(const std::string& path, std::string_view content, file_access access)
{
    // Waiting comes first, or an older save still in the queue could land on top of this content.
    if (!background.wait_for(path) || keeps_damaged_file(path))
        return false;
    if (platform::replace_file(path, content, access == file_access::owner_only))
        return true;
    log_system_error(path);
    return false;
}

void file_batch::add(std::string_view path, std::string content, file_access access)
{
    std::string full = path.starts_with('/') ? std::string{path} : AREA_FOLDER / path;
    // The size is the index that a new entry is about to get. A path added twice keeps its place
    // and its first access, and the later content replaces the earlier.
    const auto [place, added] = places_.try_emplace(full, files_.size());
    if (!added)
        files_[place->second].content = std::move(content);
    else
        files_.push_back({std::string{path}, std::move(full), std::move(content), access});
}

std::vector<file_batch::entry> file_batch::take_files()
{
    // The indices would point into a list that is no longer there.
    places_.clear();
    return std::exchange(files_, {});
}

void file_batch::append(file_batch&& later)
{
    // Goes through add, so a file that is in both batches is kept once, with the later content.
    for (entry& file : later.take_files())
        add(file.given, std::move(file.content), file.access);
}

bool file_batch::commit()
{
    std::vector<platform::new_file> files;
    for (entry& file : files_)
        files.push_back({file.path, std::move(file.content), file.access == file_access::owner_only});
    // The contents have moved into files, so these entries serve only for paths and names. The
    // batch is empty from here on, even when the commit fails, and has to be gathered again for
    // another try.
    const std::vector<entry> added = take_files();
    failed_.clear();
    if (files.empty())
        return true;
    // Every file is checked before the first is replaced, so one that is damaged stops the whole
    // batch.
    for (const entry& file : added) {
        if (!background.wait_for(file.path) || keeps_damaged_file(file.path)) {
            failed_ = file.given;
            return false;
        }
    }

    std::string culprit;
    switch (platform::replace_files(files, SAVE_JOURNAL_FILE, install_root, culprit)) {
    case platform::batch_outcome::written:
        return true;
    case platform::batch_outcome::left_to_journal:
        log_system_error(SAVE_JOURNAL_FILE.full() + " (the next boot completes it)");
        return true;
    case platform::batch_outcome::not_written:
        break;
    }
    log_system_error(culprit);
    // The caller is told the name it gave itself. A culprit that is none of the added files is
    // passed on as it is.
    const auto named = std::ranges::find(added, culprit, &entry::path);
    failed_ = named != added.end() ? named->given : culprit;
    return false;
}

bool file_batch::commit_in_background()
{
    const std::vector<entry> added = take_files();
    failed_.clear();
    if (added.empty())
        return true;
    // A journal of the game's own that a failed rename left must land first: the boot finishes it before the writer's,
    // and its renames would undo this batch.
    if (platform::finish_journal(SAVE_JOURNAL_FILE, install_root) == platform::journal_outcome::failed) {
        log_system_error(SAVE_JOURNAL_FILE.full());
        failed_ = SAVE_JOURNAL_FILE.full();
        return false;
    }
    std::vector<platform::new_file> files;
    std::vector<std::string> named;
    std::vector<std::string> given;
    for (const entry& file : added) {
        // A path still queued from an earlier batch is not waited for: the batches land in the order they came.
        if (keeps_damaged_file(file.path)) {
            failed_ = file.given;
            return false;
        }
        files.push_back({file.path, file.content, file.access == file_access::owner_only});
        named.push_back(normal_path(file.path));
        given.push_back(file.given);
    }
    if (!files.empty())
        background.hand_over(std::move(files), std::move(named), std::move(given));
    // True means handed over, not written; a later failure comes out through
    // report_background_saves.
    return true;
}

bool is_saved_beside_the_game(const std::string& path)
{
    return background.holds(path);
}

void report_background_saves()
{
    for (const background_writer::failure& failed : background.take_failures()) {
        // Puts back the errno of the writer thread, so that the log gives the reason for that
        // failure.
        errno = failed.reason;
        if (failed.outcome == platform::batch_outcome::left_to_journal) {
            log_system_error(AUTOSAVE_JOURNAL_FILE.full() + " (the next boot completes it)");
            continue;
        }
        log_system_error(failed.culprit);
        std::string names;
        for (const std::string& given : failed.given)
            names.append(names.empty() ? "" : ", ").append(given);
        log_bug("A save beside the game failed, and the files before it stand: %s.", names);
    }
}

void finish_background_saves()
{
    // Reported after the wait, so that failures of the last batches are included.
    background.wait_for_all();
    report_background_saves();
}

namespace {

bool finish_journal(const std::string& journal)
{
    switch (platform::finish_journal(journal, install_root)) {
    case platform::journal_outcome::none:
        break;
    case platform::journal_outcome::finished:
        log_line("Completed the save that was interrupted, as its journal lists it.");
        break;
    case platform::journal_outcome::discarded:
        log_line("Discarded a save that was interrupted before its journal was whole; the files before it stand.");
        break;
    case platform::journal_outcome::failed:
        log_system_error(journal);
        return false;
    }
    return true;
}

} // namespace

bool finish_interrupted_save()
{
    // Takes the game's own journal before the writer's and stops at the first that fails, which
    // leaves the temporary files in place for another try.
    for (const game_path journal : {SAVE_JOURNAL_FILE, AUTOSAVE_JOURNAL_FILE})
        if (!finish_journal(journal))
            return false;
    platform::remove_stray_temporaries(install_root);
    return true;
}

bool append_to_file(const std::string& path, std::string_view content)
{
    if (!background.wait_for(path) || keeps_damaged_file(path))
        return false;
    if (platform::append_to_file(path, content))
        return true;
    log_system_error(path);
    return false;
}

std::optional<std::string> read_file(const std::string& path)
{
    // The answer is dropped: the file is read even when a left journal could not be finished.
    static_cast<void>(background.wait_for(path));
    return platform::read_file(path);
}

bool file_exists(const std::string& path)
{
    static_cast<void>(background.wait_for(path));
    return platform::file_exists(path);
}

bool remove_file(const std::string& path)
{
    if (!background.wait_for(path) || keeps_damaged_file(path))
        return false;
    if (platform::remove_file(path))
        return true;
    log_system_error(path);
    return false;
}

void append_plain_line(const std::string& path, std::string_view text)
{
    // A failure is already logged by append_to_file, and callers of this get no answer.
    static_cast<void>(append_to_file(path, format_text("%s\n", text)));
}

bool append_tagged_line(character& ch, const std::string& path, std::string_view text)
{
    // For an NPC or an empty text there is nothing to write, which counts as success.
    if (is_npc(ch) || text.empty())
        return true;
    // The vnum is padded to five places, so room 3001 gives "[ 3001]". Without a room it is 0.
    if (append_to_file(path, format_text("[%5d] %s: %s\n", ch.in_room ? ch.in_room->vnum : 0, ch.name, text)))
        return true;
    text_to_char("Could not open the file!\n\r", ch);
    return false;
}

std::string tilde_ended(std::string_view text)
{
    // A tilde ends a text in these files, so one inside it would cut it short when it is read
    // back.
    return replace_tildes(text) + '~';
}

// Bits 0 to 25 become A to Z and bits 26 to 31 become a to f: with bits 0, 2 and 27 set, the
// result is "ACb". No bits at all give "0", so the key is never left without a value.
std::string encode_flag_letters(flag_bits bits)
{
    std::string letters;
    for (int bit = 0; bit < 32; ++bit)
        if (bits >> bit & 1)
            letters += static_cast<char>(bit < 26 ? 'A' + bit : 'a' + bit - 26);
    return letters.empty() ? "0" : letters;
}
