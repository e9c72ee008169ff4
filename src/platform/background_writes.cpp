#include "platform/background_writes.hpp"

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <pthread.h>
#include <unistd.h>
#include <unordered_map>
#include <utility>

namespace platform {
namespace {

// Beside the one that the caller's own writes use, so that the two never take each other's.
constexpr const char* TEMPORARY_NAME = ".vesktmp.later";

struct shared_state {
    std::mutex lock;
    std::condition_variable work_arrived;
    std::condition_variable work_done;
    std::deque<std::vector<write_group>> queue;
    std::unordered_map<std::string, int> pending; // files handed over and not yet written or given up, by path
    std::size_t unfinished = 0;
    std::vector<failed_write> failed;
    bool running = false;
    const shared_state* parents = nullptr; // in a child process: left as it was at the fork
};

// Never destroyed: the thread may still be waiting for work when the process ends. A child process starts with a state
// of its own, as it has none of its parent's threads.
shared_state* current = nullptr;

shared_state& state()
{
    static std::once_flag made;
    std::call_once(made, [] {
        current = new shared_state;
        ::pthread_atfork(nullptr, nullptr, [] { current = new shared_state{.parents = current}; });
    });
    return *current;
}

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

// The caller's reserve handle is not this thread's to borrow, so this opens a handle of its own.
bool write_durably(const file_to_write& file)
{
    const std::string temporary = file.path.substr(0, file.path.rfind('/') + 1) + TEMPORARY_NAME;
    ::unlink(temporary.c_str());
    const int handle =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, file.owner_only ? 0600 : 0666);
    if (handle < 0)
        return false;

    bool written = write_all(handle, file.content) && ::fsync(handle) == 0;
    int reason = errno;
    if (::close(handle) != 0 && written) {
        written = false;
        reason = errno;
    }
    if (written && std::rename(temporary.c_str(), file.path.c_str()) == 0)
        return true;
    if (written)
        reason = errno;

    ::unlink(temporary.c_str());
    errno = reason;
    return false;
}

// Under the lock.
void settle(shared_state& shared, const std::string& path)
{
    const auto found = shared.pending.find(path);
    if (--found->second == 0)
        shared.pending.erase(found);
    --shared.unfinished;
}

// Under the lock, which it lets go while it writes.
void write_groups(shared_state& shared, std::unique_lock<std::mutex>& held, std::vector<write_group>& groups)
{
    for (const write_group& group : groups) {
        bool given_up = false;
        for (const file_to_write& file : group) {
            held.unlock();
            const bool written = !given_up && write_durably(file);
            const int reason = errno;
            held.lock();
            if (!given_up && !written)
                shared.failed.push_back({file.path, file.complaint, reason});
            given_up = given_up || !written;
            settle(shared, file.path);
        }
        shared.work_done.notify_all();
    }
}

void* work(void* argument)
{
    shared_state& shared = *static_cast<shared_state*>(argument);
    std::unique_lock held{shared.lock};
    for (;;) {
        shared.work_arrived.wait(held, [&] { return !shared.queue.empty(); });
        std::vector<write_group> groups = std::move(shared.queue.front());
        shared.queue.pop_front();
        write_groups(shared, held, groups);
    }
}

// Under the lock.
bool start_thread(shared_state& shared)
{
    pthread_t thread;
    if (::pthread_create(&thread, nullptr, work, &shared) != 0)
        return false;
    ::pthread_detach(thread);
    return true;
}

} // namespace

void write_in_background(std::vector<write_group> groups)
{
    shared_state& shared = state();
    std::unique_lock held{shared.lock};
    for (const write_group& group : groups) {
        for (const file_to_write& file : group)
            ++shared.pending[file.path];
        shared.unfinished += group.size();
    }

    shared.running = shared.running || start_thread(shared);
    if (!shared.running)
        return write_groups(shared, held, groups);
    shared.queue.push_back(std::move(groups));
    shared.work_arrived.notify_one();
}

void await_background_writes(const std::string& path)
{
    shared_state& shared = state();
    std::unique_lock held{shared.lock};
    shared.work_done.wait(held, [&] { return !shared.pending.contains(path); });
}

void await_background_writes()
{
    shared_state& shared = state();
    std::unique_lock held{shared.lock};
    shared.work_done.wait(held, [&] { return shared.unfinished == 0; });
}

std::vector<failed_write> take_failed_writes()
{
    shared_state& shared = state();
    const std::lock_guard held{shared.lock};
    return std::exchange(shared.failed, {});
}

} // namespace platform
