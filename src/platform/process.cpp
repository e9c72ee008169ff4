#include "platform/process.hpp"

#include "platform/files.hpp"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <fcntl.h>
#include <linux/close_range.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <unistd.h>

#ifdef __SANITIZE_ADDRESS__
#include <sanitizer/lsan_interface.h>
#endif

namespace platform {
namespace {

std::optional<std::string> resolve_path(const char* path)
{
    char resolved[PATH_MAX];
    if (!::realpath(path, resolved))
        return std::nullopt;
    return resolved;
}

} // namespace

std::optional<std::string> executable_path()
{
    return resolve_path("/proc/self/exe");
}

std::string folder_from_environment(const char* variable)
{
    const char* value = std::getenv(variable);
    if (!value)
        return "";

    const std::string folder = resolve_path(value).value_or(value);
    ::setenv(variable, folder.c_str(), 1);
    return folder;
}

bool change_directory(const std::string& path)
{
    return ::chdir(path.c_str()) == 0;
}

namespace {

// Past this many, the table is left to grow when it must.
constexpr long MOST_HANDLES_RESERVED = 65536;

// The kernel doubles a process's table of handles as higher numbers are wanted, and while another thread shares the
// table, each growth waits until every processor has passed a quiescent point: 20 ms and more, in the pass that accepts
// a crowd while the host lookups that it starts have not yet taken tables of their own. Made its full size early, while
// the process is alone with it, the table never grows again; a table never shrinks, and the lowest free number is
// still the one given out next.
void grow_handle_table(long handles)
{
    const int probe = ::open(NULL_DEVICE, O_RDONLY | O_CLOEXEC);
    if (probe < 0)
        return;
    const int highest = ::fcntl(probe, F_DUPFD_CLOEXEC, static_cast<int>(handles - 1));
    if (highest >= 0)
        ::close(highest);
    ::close(probe);
}

} // namespace

void raise_open_file_limit()
{
    rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
    if (const std::optional<long> handles = open_file_limit())
        grow_handle_table(std::min(*handles, MOST_HANDLES_RESERVED));
}

std::optional<long> open_file_limit()
{
    rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<long>(limit.rlim_cur);
}

void* zeroed_huge_page_block()
{
    // A mapping of its own, cut to a huge page's bounds: a block in the heap of malloc could pass its advice on to
    // the heap that grows beyond it, and put the small allocations there on huge pages too.
    const std::size_t reserved = 2 * HUGE_PAGE_SIZE;
    void* mapping = ::mmap(nullptr, reserved, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapping == MAP_FAILED)
        return nullptr;
    auto* const start = static_cast<char*>(mapping);
    const std::uintptr_t address = reinterpret_cast<std::uintptr_t>(start);
    char* const block = start + (HUGE_PAGE_SIZE - address % HUGE_PAGE_SIZE) % HUGE_PAGE_SIZE;
    if (block != start)
        ::munmap(start, block - start);
    if (block + HUGE_PAGE_SIZE != start + reserved)
        ::munmap(block + HUGE_PAGE_SIZE, start + reserved - (block + HUGE_PAGE_SIZE));

    // Only advice: where the system has no huge pages to give, the block stays on small ones, and the error of the
    // advice is nobody's concern.
    const int error = errno;
    ::madvise(block, HUGE_PAGE_SIZE, MADV_HUGEPAGE);
    errno = error;
#ifdef __SANITIZE_ADDRESS__
    // The leak checker looks for pointers in the heap, and the records here hold some.
    __lsan_register_root_region(block, HUGE_PAGE_SIZE);
#endif
    return block; // a fresh mapping is zeroed
}

void open_missing_standard_streams()
{
    for (int stream = STDIN_FILENO; stream <= STDERR_FILENO; ++stream) {
        if (::fcntl(stream, F_GETFD) != -1 || errno != EBADF)
            continue;
        // The lower streams are open by now, so the lowest free number is this one.
        const int null_device = ::open(NULL_DEVICE, O_RDWR);
        if (null_device >= 0 && null_device != stream) {
            ::dup2(null_device, stream);
            ::close(null_device);
        }
    }
}

void keep_own_open_files()
{
    // The thread sanitizer tells files apart by their numbers alone, and would take a number that means a file here
    // and a socket to the game for one and the same.
#ifndef __SANITIZE_THREAD__
    constexpr unsigned FIRST_AFTER_STANDARD_STREAMS = STDERR_FILENO + 1;
    ::close_range(FIRST_AFTER_STANDARD_STREAMS, ~0U, CLOSE_RANGE_UNSHARE);
#endif
}

} // namespace platform
