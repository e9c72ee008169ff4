#include "platform/password_pool.hpp"

#include "platform/password.hpp"
#include "platform/process.hpp"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <pthread.h>
#include <thread>

namespace platform {

// A hash by the default method takes some 25 ms and borrows about 16 MB while it runs. Five at once hash a crowd of 200
// in a little over a second, for 80 MB at the peak; each thread more would add its 16 MB for less and less, as the
// hashes then slow each other down.
constexpr unsigned MOST_THREADS = 5;

struct password_pool::shared {
    std::mutex lock;
    std::condition_variable work_came;
    std::condition_variable work_ended;
    std::deque<std::pair<password_ticket, password_task>> tasks;
    std::vector<std::pair<password_ticket, password_answer>> answers;
    int unanswered = 0; // waiting or being worked out
    int threads = 0;
};

namespace {

void* work(void* argument)
{
    keep_own_open_files();
    auto& shared = *static_cast<password_pool::shared*>(argument);
    std::unique_lock held{shared.lock};
    for (;;) {
        shared.work_came.wait(held, [&] { return !shared.tasks.empty(); });
        auto [ticket, task] = std::move(shared.tasks.front());
        shared.tasks.pop_front();

        held.unlock();
        password_answer answer = work_out(task);
        held.lock();

        shared.answers.emplace_back(ticket, std::move(answer));
        if (--shared.unanswered == 0)
            shared.work_ended.notify_all();
    }
}

unsigned spare_processors()
{
    const unsigned processors = std::thread::hardware_concurrency();
    return processors > 1 ? processors - 1 : 1;
}

} // namespace

password_answer work_out(const password_task& task)
{
    const bool checked = task.stored.has_value();
    const bool matched = !checked || password_matches(task.typed, *task.stored);
    const bool clear_text = checked && !is_password_hash(*task.stored);

    std::optional<std::string> hash;
    if (task.successor)
        hash = hash_password(*task.successor);
    else if (!checked || clear_text)
        hash = hash_password(task.typed);
    return {matched, matched ? hash : std::nullopt};
}

// std::thread has no way to fail but an exception.
password_pool::password_pool() : shared_(new shared)
{
    const unsigned wanted = std::min(spare_processors(), MOST_THREADS);
    for (unsigned count = 0; count < wanted; ++count) {
        pthread_t thread;
        if (::pthread_create(&thread, nullptr, work, shared_) != 0)
            break;
        ::pthread_detach(thread);
        ++shared_->threads;
    }
}

void password_pool::hand_over(password_ticket ticket, password_task task)
{
    std::lock_guard held{shared_->lock};
    // Without a single thread, the work is done at once, which is slow but keeps everybody able to log in.
    if (shared_->threads == 0) {
        shared_->answers.emplace_back(ticket, work_out(task));
        return;
    }

    shared_->tasks.emplace_back(ticket, std::move(task));
    ++shared_->unanswered;
    shared_->work_came.notify_one();
}

bool password_pool::withdraw(password_ticket ticket)
{
    std::lock_guard held{shared_->lock};
    const auto waiting = std::ranges::find(shared_->tasks, ticket, &std::pair<password_ticket, password_task>::first);
    if (waiting == shared_->tasks.end())
        return false;

    shared_->tasks.erase(waiting);
    if (--shared_->unanswered == 0)
        shared_->work_ended.notify_all();
    return true;
}

std::vector<std::pair<password_ticket, password_answer>> password_pool::take_answers()
{
    std::lock_guard held{shared_->lock};
    return std::exchange(shared_->answers, {});
}

void password_pool::wait_until_idle()
{
    std::unique_lock held{shared_->lock};
    shared_->work_ended.wait(held, [&] { return shared_->unanswered == 0; });
}

} // namespace platform
