// Preloaded into the server to make its disk slow in one honest respect: every request to force data to the disk waits
// VESKARD_SYNC_DELAY_MS milliseconds longer before it is carried out. Writes, reads and renames keep their speed.
#include <cstdlib>
#include <dlfcn.h>
#include <time.h>
#include <unistd.h>

namespace {

void wait_as_a_slow_disk_would()
{
    static const long delay_ms = [] {
        const char* setting = std::getenv("VESKARD_SYNC_DELAY_MS");
        return setting ? std::atol(setting) : 0L;
    }();
    timespec delay{.tv_sec = delay_ms / 1000, .tv_nsec = delay_ms % 1000 * 1000000};
    while (nanosleep(&delay, &delay) != 0) {
    }
}

template <typename Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

} // namespace

extern "C" {

int fsync(int file)
{
    static const auto next = real<int (*)(int)>("fsync");
    wait_as_a_slow_disk_would();
    return next(file);
}

int fdatasync(int file)
{
    static const auto next = real<int (*)(int)>("fdatasync");
    wait_as_a_slow_disk_would();
    return next(file);
}

int syncfs(int file)
{
    static const auto next = real<int (*)(int)>("syncfs");
    wait_as_a_slow_disk_would();
    return next(file);
}

void sync()
{
    static const auto next = real<void (*)()>("sync");
    wait_as_a_slow_disk_would();
    next();
}
}
