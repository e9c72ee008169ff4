#include "platform/files.hpp"

#include "platform/process.hpp"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <limits>
#include <mutex>
#include <optional>
#include <pthread.h>
#include <set>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace platform {
namespace {

int reserve_file = -1;
bool holds_replaced_files = false;
std::vector<int> replaced_files;
// Only the game's own thread takes the reserve's place; another opens a handle of its own.
thread_local bool borrows_reserve = true;

// An open file that stands in the reserve handle's place until it is closed.
class open_file {
public:
    open_file(const std::string& path, int mode, mode_t permissions = 0666)
        : had_reserve_(borrows_reserve && reserve_file >= 0)
    {
        if (had_reserve_)
            close_reserve_file();
        handle_ = ::open(path.c_str(), mode | O_CLOEXEC, permissions);
    }

    ~open_file()
    {
        const int reason = errno;
        if (handle_ >= 0)
            ::close(handle_);
        if (had_reserve_)
            open_reserve_file();
        errno = reason;
    }

    open_file(const open_file&) = delete;
    open_file& operator=(const open_file&) = delete;

    explicit operator bool() const { return handle_ >= 0; }
    int handle() const { return handle_; }

private:
    bool had_reserve_;
    int handle_;
};

bool write_all(int handle, std::string_view content)
{
    while (!content.empty()) {
        const ssize_t written = ::write(handle, content.data(), content.size());
        if (written >= 0)
            content.remove_prefix(written);
        else if (errno != EINTR)
            return false;
    }
    return true;
}

std::optional<std::string> read_all(int handle)
{
    std::string content;
    for (char block[16384];;) {
        const ssize_t count = ::read(handle, block, sizeof block);
        if (count == 0)
            return content;
        if (count > 0)
            content.append(block, count);
        else if (errno != EINTR)
            return std::nullopt;
    }
}

bool write_to_disk(const std::string& path, std::string_view content, bool owner_only)
{
    const open_file file{path, O_WRONLY | O_CREAT | O_EXCL, owner_only ? 0600u : 0666u};
    return file && write_all(file.handle(), content) && ::fsync(file.handle()) == 0;
}

// Batches name their temporaries apart from the single writer's, so that a journal can only ever rename its own.
constexpr std::string_view BATCH_TEMPORARY = ".vesktmp.";
// Those of the batches written beside the game carry this mark before their number, so that the two writers never take
// each other's names.
constexpr char BACKGROUND_MARK = 'b';
constexpr std::string_view JOURNAL_END = "End ";

std::string folder_of(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
}

std::string name_of(const std::string& path)
{
    return path.substr(path.rfind('/') + 1);
}

bool write_new_file(const std::string& path, std::string_view content, bool owner_only)
{
    const open_file file{path, O_WRONLY | O_CREAT | O_EXCL, owner_only ? 0600u : 0666u};
    return file && write_all(file.handle(), content);
}

bool sync_one(const std::string& path, int mode)
{
    const open_file file{path, mode};
    return file && ::fsync(file.handle()) == 0;
}

// Every step of a batch that waits for the disk goes through here: the files' content and the folders' names.
bool make_durable(const std::vector<std::string>& files, const std::set<std::string>& folders)
{
    return std::ranges::all_of(files, [](const std::string& file) { return sync_one(file, O_RDONLY); }) &&
           std::ranges::all_of(folders,
                               [](const std::string& folder) { return sync_one(folder, O_RDONLY | O_DIRECTORY); });
}

struct rename_step {
    std::string temporary;
    std::string target;
};

std::string relative_to(const std::string& root, const std::string& path)
{
    const std::string prefix = root + '/';
    return path.starts_with(prefix) ? path.substr(prefix.size()) : path;
}

// The full path of one that a journal names below the game folder; nothing for one that would leave it.
std::optional<std::string> under(const std::string& root, std::string_view path)
{
    const std::filesystem::path normal = std::filesystem::path{path}.lexically_normal();
    if (path.empty() || normal.is_absolute() || *normal.begin() == "..")
        return std::nullopt;
    return root + '/' + normal.string();
}

bool is_batch_temporary(std::string_view name)
{
    if (!name.starts_with(BATCH_TEMPORARY))
        return false;
    name.remove_prefix(BATCH_TEMPORARY.size());
    if (name.starts_with(BACKGROUND_MARK))
        name.remove_prefix(1);
    return !name.empty() && name.find_first_not_of("0123456789") == name.npos;
}

std::string journal_text(const std::vector<rename_step>& steps, const std::string& root)
{
    std::string text;
    for (const rename_step& step : steps)
        text.append(relative_to(root, step.temporary)).append("\t").append(relative_to(root, step.target)).append("\n");
    return text.append(JOURNAL_END).append(std::to_string(steps.size())).append("\n");
}

// The steps of a journal, and whether it is whole: its last line counts the lines before it. A line that could not have
// come from replace_files makes it not whole.
std::pair<std::vector<rename_step>, bool> read_journal(std::string_view text, const std::string& root)
{
    std::vector<rename_step> steps;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        if (end == text.npos)
            break;
        const std::string_view line = text.substr(0, end);
        text.remove_prefix(end + 1);
        if (line.starts_with(JOURNAL_END))
            return {steps, text.empty() && line.substr(JOURNAL_END.size()) == std::to_string(steps.size())};

        const std::size_t tab = line.find('\t');
        if (tab == line.npos)
            break;
        const std::optional<std::string> temporary = under(root, line.substr(0, tab));
        const std::optional<std::string> target = under(root, line.substr(tab + 1));
        if (!temporary || !target || folder_of(*temporary) != folder_of(*target) ||
            !is_batch_temporary(name_of(*temporary)) || is_batch_temporary(name_of(*target)))
            break;
        steps.push_back({*temporary, *target});
    }
    return {steps, false};
}

// A target that cannot be held (there is none yet, or no handle is left) is freed by its rename, as ever. Held ones
// keep to the lower half of the handles, so that the game never runs short of them for their sake.
int hold(const std::string& target, long below)
{
    const int reason = errno;
    int handle = ::open(target.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC);
    if (handle >= below) {
        ::close(handle);
        handle = -1;
    }
    errno = reason;
    return handle;
}

bool rename_all(const std::vector<rename_step>& steps)
{
    bool all_renamed = true;
    int reason = 0;
    for (const rename_step& step : steps)
        if (std::rename(step.temporary.c_str(), step.target.c_str()) != 0 && errno != ENOENT) {
            all_renamed = false;
            reason = errno;
        }
    errno = reason;
    return all_renamed;
}

std::set<std::string> folders_of(const std::vector<rename_step>& steps)
{
    std::set<std::string> folders;
    for (const rename_step& step : steps)
        folders.insert(folder_of(step.target));
    return folders;
}

// The journal is gone for good before any temporary of a later batch can take a name that it lists.
bool remove_journal(const std::string& journal)
{
    return (::unlink(journal.c_str()) == 0 || errno == ENOENT) && make_durable({}, {folder_of(journal)});
}

void remove_temporaries(const std::vector<rename_step>& steps)
{
    const int reason = errno;
    for (const rename_step& step : steps)
        ::unlink(step.temporary.c_str());
    errno = reason;
}

enum class step_outcome { done, no_handle, failed };

step_outcome make_durable_and_hold(const rename_step& step, int& held, long hold_below)
{
    const open_file written{step.temporary, O_RDONLY};
    if (!written)
        return errno == EMFILE || errno == ENFILE ? step_outcome::no_handle : step_outcome::failed;
    if (::fsync(written.handle()) != 0)
        return step_outcome::failed;
    if (hold_below > 0)
        held = hold(step.target, hold_below);
    return step_outcome::done;
}

// Many files (the world, a tick's share of the players, every player at a hot restart or a shutdown) are synced from
// several threads at once, so that the disk takes their syncs together and the wait no longer grows with its latency
// per file. They are all written first: a file made while others are synced waits for them. A sync of the whole file
// system would also wait for all else that it holds unwritten, which on a disk that other work shares can take seconds.
// What a thread could not open for want of handles is done here after, as only this thread may borrow the reserve.
// These threads keep the table of open files of the thread that starts them: what they hold for the game is the game's.
// Answers the first file that failed. As many as 64 syncs wait on the disk at once: the two thousand files of a hot
// restart were synced in about half the time that sixteen at once took.
constexpr std::size_t SIDE_BY_SIDE_FROM = 16; // files in a batch
constexpr std::size_t SYNCING_THREADS = 64;

std::optional<std::size_t> sync_side_by_side(const std::vector<rename_step>& steps, std::vector<int>& held,
                                             long hold_below)
{
    std::atomic<std::size_t> next = 0;
    std::mutex lock;
    std::optional<std::size_t> failed;
    int reason = 0;
    std::vector<std::size_t> left;
    std::vector<pthread_t> threads;
    auto work = [&] {
        stop_borrowing_reserve_file();
        for (std::size_t index; (index = next++) < steps.size();) {
            const step_outcome outcome = make_durable_and_hold(steps[index], held[index], hold_below);
            const int why = errno;
            const std::scoped_lock guarded{lock};
            if (outcome == step_outcome::no_handle) {
                left.push_back(index);
            } else if (outcome == step_outcome::failed && (!failed || index < *failed)) {
                failed = index;
                reason = why;
                next = steps.size();
            }
        }
    };
    // A thread that cannot start leaves its share to the others, or to this thread when none could.
    using work_type = decltype(work);
    for (std::size_t count = 0; count < std::min(SYNCING_THREADS, steps.size()); ++count) {
        pthread_t thread;
        const auto run = [](void* job) -> void* {
            (*static_cast<const work_type*>(job))();
            return nullptr;
        };
        if (::pthread_create(&thread, nullptr, run, &work) != 0)
            break;
        threads.push_back(thread);
    }
    for (const pthread_t thread : threads)
        ::pthread_join(thread, nullptr);
    if (threads.empty())
        for (std::size_t index = 0; index < steps.size(); ++index)
            left.push_back(index);

    std::ranges::sort(left);
    for (const std::size_t index : left) {
        if (failed && index > *failed)
            break;
        if (make_durable_and_hold(steps[index], held[index], hold_below) != step_outcome::done) {
            failed = index;
            reason = errno;
            break;
        }
    }
    errno = reason;
    return failed;
}

// Every file is on the disk under its temporary name, or `culprit` names the one that is not.
bool write_batch(const std::vector<new_file>& files, const std::vector<rename_step>& steps,
                 const std::set<std::string>& folders, std::vector<int>& held, long hold_below, std::string& culprit)
{
    for (std::size_t index = 0; index < files.size(); ++index) {
        if (!write_new_file(steps[index].temporary, files[index].content, files[index].owner_only)) {
            culprit = files[index].path;
            return false;
        }
    }
    if (files.size() > SIDE_BY_SIDE_FROM) {
        if (sync_side_by_side(steps, held, hold_below)) {
            culprit = files.front().path;
            return false;
        }
    } else {
        for (std::size_t index = 0; index < files.size(); ++index)
            if (make_durable_and_hold(steps[index], held[index], hold_below) != step_outcome::done) {
                culprit = files.front().path;
                return false;
            }
    }
    if (!make_durable({}, folders)) {
        culprit = files.front().path;
        return false;
    }
    return true;
}

} // namespace

void stop_borrowing_reserve_file()
{
    borrows_reserve = false;
}

bool open_reserve_file()
{
    if (reserve_file < 0)
        reserve_file = ::open(NULL_DEVICE, O_RDONLY | O_CLOEXEC);
    return reserve_file >= 0;
}

void close_reserve_file()
{
    if (reserve_file >= 0)
        ::close(reserve_file);
    reserve_file = -1;
}

bool replace_file(const std::string& path, std::string_view content, bool owner_only)
{
    // The dot keeps the name clear of every player's. One may be left over from a process that was killed.
    const std::string temporary = path.substr(0, path.rfind('/') + 1) + ".vesktmp";
    ::unlink(temporary.c_str());
    if (write_to_disk(temporary, content, owner_only) && std::rename(temporary.c_str(), path.c_str()) == 0)
        return true;

    const int reason = errno;
    ::unlink(temporary.c_str());
    errno = reason;
    return false;
}

batch_outcome replace_files(const std::vector<new_file>& files, const std::string& journal, const std::string& root,
                            std::string& culprit, batch_writer writer)
{
    const std::string prefix =
        std::string{BATCH_TEMPORARY} + (writer == batch_writer::background ? std::string(1, BACKGROUND_MARK) : "");
    culprit = journal;
    // A journal that an earlier batch could not finish goes first, or its renames would undo this batch's.
    if (finish_journal(journal, root) == journal_outcome::failed)
        return batch_outcome::not_written;

    std::vector<rename_step> steps;
    for (const new_file& file : files) {
        // The journal holds a line for each file, and the boot follows it only below the game folder.
        if (file.path.find_first_of("\t\n") != std::string::npos || !file.path.starts_with(root + '/') ||
            !under(root, relative_to(root, file.path)) || is_batch_temporary(name_of(file.path))) {
            culprit = file.path;
            errno = EINVAL;
            return batch_outcome::not_written;
        }
        steps.push_back({folder_of(file.path) + '/' + prefix + std::to_string(steps.size()), file.path});
    }

    const std::set<std::string> folders = folders_of(steps);

    // A rename onto a folder is the one failure that can be seen coming, and it would stop every boot after.
    for (const rename_step& step : steps) {
        struct stat status;
        if (::lstat(step.target.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) {
            culprit = step.target;
            errno = EISDIR;
            return batch_outcome::not_written;
        }
    }

    remove_temporaries(steps);
    // Only the game's own thread holds the files that it replaces.
    const long hold_below = writer == batch_writer::game && holds_replaced_files
                                ? open_file_limit().value_or(std::numeric_limits<int>::max()) / 2
                                : 0;
    std::vector<int> held(files.size(), -1);
    bool durable = write_batch(files, steps, folders, held, hold_below, culprit);
    for (const int handle : held)
        if (handle >= 0)
            replaced_files.push_back(handle);
    culprit = durable ? journal : culprit;
    durable = durable && write_new_file(journal, journal_text(steps, root), false) &&
              make_durable({journal}, {folder_of(journal)});
    if (!durable) {
        // The journal goes first: while it stands, the boot would rename whatever temporaries are left, and a
        // journal that stays finds all of them.
        const int reason = errno;
        if (remove_journal(journal))
            remove_temporaries(steps);
        errno = reason;
        return batch_outcome::not_written;
    }

    if (rename_all(steps) && make_durable({}, folders) && remove_journal(journal))
        return batch_outcome::written;
    return batch_outcome::left_to_journal;
}

void hold_replaced_files(bool held)
{
    holds_replaced_files = held;
}

std::vector<int> take_replaced_files()
{
    return std::exchange(replaced_files, {});
}

journal_outcome finish_journal(const std::string& journal, const std::string& root)
{
    const std::optional<std::string> text = read_file(journal);
    if (!text)
        return file_exists(journal) ? journal_outcome::failed : journal_outcome::none;

    const auto [steps, whole] = read_journal(*text, root);
    if (!whole) {
        remove_temporaries(steps);
        return make_durable({}, folders_of(steps)) && remove_journal(journal) ? journal_outcome::discarded
                                                                              : journal_outcome::failed;
    }
    return rename_all(steps) && make_durable({}, folders_of(steps)) && remove_journal(journal)
               ? journal_outcome::finished
               : journal_outcome::failed;
}

void remove_stray_temporaries(const std::string& root)
{
    namespace fs = std::filesystem;
    std::error_code unreadable;
    for (fs::recursive_directory_iterator entry{root, fs::directory_options::skip_permission_denied, unreadable};
         !unreadable && entry != fs::recursive_directory_iterator{}; entry.increment(unreadable))
        if (is_batch_temporary(entry->path().filename().string()))
            ::unlink(entry->path().c_str());
}

bool append_to_file(const std::string& path, std::string_view content)
{
    const open_file file{path, O_WRONLY | O_CREAT | O_APPEND};
    if (!file)
        return false;

    const off_t old_size = ::lseek(file.handle(), 0, SEEK_END);
    if (write_all(file.handle(), content))
        return true;

    const int reason = errno;
    [[maybe_unused]] const int ignored = ::ftruncate(file.handle(), old_size);
    errno = reason;
    return false;
}

std::optional<std::string> read_file(const std::string& path)
{
    const open_file file{path, O_RDONLY};
    return file ? read_all(file.handle()) : std::nullopt;
}

std::string read_standard_input()
{
    return read_all(STDIN_FILENO).value_or("");
}

bool file_exists(const std::string& path)
{
    struct stat status;
    return ::lstat(path.c_str(), &status) == 0 || errno != ENOENT;
}

bool remove_file(const std::string& path)
{
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

} // namespace platform
