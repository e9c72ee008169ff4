#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// A few threads that hash passwords, so that a crowd of logins never holds up the game. They are handed values and hand
// values back.
namespace platform {

struct password_task {
    std::string typed;
    std::optional<std::string> stored;    // what `typed` is checked against; none when it is only to be hashed
    std::optional<std::string> successor; // a new password, hashed once `typed` matched
};

// The same work is done whether or not the password matched, so that a wrong one takes as long as a right one.
struct password_answer {
    bool matched = false; // true when there was nothing to check
    // Of the successor, or else of `typed` when there was nothing to check or the stored value was no hash yet. None
    // without a match, and when hashing failed.
    std::optional<std::string> hash;
};

using password_ticket = std::uint64_t;

// The same as `password_pool` does on one of its threads.
password_answer work_out(const password_task& task);

class password_pool {
public:
    // As many threads as the machine can spare, and no more than the memory of their hashes allows.
    password_pool();
    password_pool(const password_pool&) = delete;
    password_pool& operator=(const password_pool&) = delete;

    void hand_over(password_ticket ticket, password_task task);
    // Drops a task that no thread has taken up yet, so that it is never worked out and never answered. False once a
    // thread has it: its answer comes as usual.
    bool withdraw(password_ticket ticket);
    // The answers that are in, in no particular order.
    std::vector<std::pair<password_ticket, password_answer>> take_answers();
    // Blocks until everything handed over has its answer.
    void wait_until_idle();

    struct shared;

private:
    shared* shared_; // never freed: a thread may still be hashing when the process ends
};

} // namespace platform
