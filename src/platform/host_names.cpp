#include "platform/host_names.hpp"

#include "platform/process.hpp"

#include <atomic>
#include <netdb.h>
#include <netinet/in.h>
#include <pthread.h>

namespace platform {

struct host_lookup::job {
    std::uint32_t address = 0;
    std::string name; // the thread's alone until `finished`
    std::atomic<bool> finished = false;
};

namespace {

using shared_job = std::shared_ptr<host_lookup::job>;

// A silent name server holds each thread for a long time. Past this many, an address goes without its name.
constexpr int THREAD_LIMIT = 256;
std::atomic<int> running_threads = 0;

void* look_up(void* argument)
{
    const std::unique_ptr<shared_job> owner{static_cast<shared_job*>(argument)};
    host_lookup::job& job = **owner;
    keep_own_open_files();

    sockaddr_in peer{};
    peer.sin_family = AF_INET;
    peer.sin_addr.s_addr = htonl(job.address);
    char name[NI_MAXHOST];
    if (::getnameinfo(reinterpret_cast<sockaddr*>(&peer), sizeof peer, name, sizeof name, nullptr, 0, NI_NAMEREQD) == 0)
        job.name = name;

    job.finished = true;
    --running_threads;
    return nullptr;
}

// std::thread has no way to fail but an exception.
bool start_thread(const shared_job& job)
{
    if (running_threads >= THREAD_LIMIT)
        return false;

    auto owner = std::make_unique<shared_job>(job);
    pthread_t thread;
    if (::pthread_create(&thread, nullptr, look_up, owner.get()) != 0)
        return false;

    owner.release();
    ++running_threads;
    ::pthread_detach(thread);
    return true;
}

} // namespace

host_lookup::host_lookup(std::uint32_t address) : job_(std::make_shared<job>())
{
    job_->address = address;
    if (!start_thread(job_))
        job_->finished = true;
}

int running_host_lookups()
{
    return running_threads;
}

bool host_lookup::finished() const
{
    return job_->finished;
}

std::string host_lookup::name() const
{
    return finished() ? job_->name : "";
}

} // namespace platform
