// Loaded into the server with LD_PRELOAD, it counts the calls that put the game's files on the disk or take them off it
// and, at the chosen one, kills the process or makes the call fail. Chosen by the environment:
//   VESKARD_FAULT_ROOT   only files below this folder count (default: VESKARD_ROOT); appended files (logs) never do
//   VESKARD_FAULT_ARM    counting begins once this file exists (default: at once)
//   VESKARD_FAULT_KINDS  the kinds of call that count, such as "write,rename" (default: write, pwrite, fsync,
//                        fdatasync, syncfs, rename and unlink, which stands for unlinkat too)
//   VESKARD_FAULT_AT     the number of the call, from 1, that fails (default: none)
//   VESKARD_FAULT        kill (default: a write writes half its bytes first), enospc or eio
//   VESKARD_FAULT_STICKY 1: every counted call from that one on fails too, as on a disk that stays full
//   VESKARD_FAULT_TALLY  a file to which each counted call adds a line: its number, its kind and its path
// The variables are taken out of the environment at load, so that a successor process runs without the injector.

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <dlfcn.h>
#include <fcntl.h>
#include <mutex>
#include <string>
#include <unistd.h>
#include <unordered_map>

namespace {

enum class fault { kill, enospc, eio };

struct settings {
    std::string root;
    std::string arm;
    std::string kinds;
    long at = 0;
    fault kind = fault::kill;
    bool sticky = false;
    std::string tally;
};

settings chosen;
std::atomic<bool> ready = false;
std::mutex guard;
std::unordered_map<int, std::string> watched; // handle -> path of a file below the root, not opened for appending
long counted = 0;
bool armed = false;

template <class Function>
Function real(const char* name)
{
    return reinterpret_cast<Function>(dlsym(RTLD_NEXT, name));
}

std::string taken(const char* name)
{
    const char* value = std::getenv(name);
    std::string text = value ? value : "";
    unsetenv(name);
    return text;
}

void read_settings()
{
    chosen.root = taken("VESKARD_FAULT_ROOT");
    if (chosen.root.empty() && std::getenv("VESKARD_ROOT"))
        chosen.root = std::getenv("VESKARD_ROOT");
    chosen.arm = taken("VESKARD_FAULT_ARM");
    if (const std::string kinds = taken("VESKARD_FAULT_KINDS"); !kinds.empty())
        chosen.kinds = ',' + kinds + ',';
    chosen.at = std::atol(taken("VESKARD_FAULT_AT").c_str());
    const std::string kind = taken("VESKARD_FAULT");
    chosen.kind = kind == "enospc" ? fault::enospc : kind == "eio" ? fault::eio : fault::kill;
    chosen.sticky = taken("VESKARD_FAULT_STICKY") == "1";
    // Named from here, as the server changes its folder. It is opened for each line: a thread of the server that closes
    // the handles it was given would have a kept handle's number taken by one of the game's files, and write into that.
    chosen.tally = taken("VESKARD_FAULT_TALLY");
    if (!chosen.tally.empty() && chosen.tally[0] != '/') {
        char folder[4096];
        if (getcwd(folder, sizeof folder))
            chosen.tally = std::string{folder} + '/' + chosen.tally;
    }

    // Only the injector's own variables go; LD_PRELOAD itself too, or a hot restart would count from 0 again.
    unsetenv("LD_PRELOAD");
    armed = chosen.arm.empty();
    ready = !chosen.root.empty();
}

// After the globals above, which are made in the order they are written.
const struct reader {
    reader() { read_settings(); }
} settings_reader;

std::string absolute(const char* path)
{
    if (path[0] == '/')
        return path;
    char folder[4096];
    return getcwd(folder, sizeof folder) ? std::string{folder} + '/' + path : path;
}

bool below_root(const std::string& path)
{
    return path.size() > chosen.root.size() && path.compare(0, chosen.root.size(), chosen.root) == 0 &&
           path[chosen.root.size()] == '/';
}

enum class verdict { go_on, fail, kill };

// Counts one call and says what becomes of it.
verdict count(const char* kind, const std::string& path)
{
    if (!chosen.kinds.empty() && chosen.kinds.find(std::string{","} + kind + ',') == std::string::npos)
        return verdict::go_on;
    const std::lock_guard lock{guard};
    if (!armed)
        armed = access(chosen.arm.c_str(), F_OK) == 0;
    if (!armed)
        return verdict::go_on;

    ++counted;
    if (!chosen.tally.empty()) {
        const int reason = errno;
        char line[4400];
        const int size = std::snprintf(line, sizeof line, "%ld %s %s\n", counted, kind, path.c_str());
        const int tally = real<int (*)(const char*, int, ...)>("open")(chosen.tally.c_str(),
                                                                       O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0600);
        if (tally >= 0) {
            real<ssize_t (*)(int, const void*, size_t)>("write")(tally, line, static_cast<size_t>(size));
            real<int (*)(int)>("close")(tally);
        }
        errno = reason;
    }
    if (chosen.at == 0 || counted < chosen.at || (counted > chosen.at && !chosen.sticky))
        return verdict::go_on;
    if (chosen.kind == fault::kill)
        return verdict::kill;
    errno = chosen.kind == fault::enospc ? ENOSPC : EIO;
    return verdict::fail;
}

[[noreturn]] void die()
{
    kill(getpid(), SIGKILL);
    _exit(137);
}

// Counts a call that is carried out whole or not at all: true when it may go ahead, false with errno set when it fails.
bool allowed(const char* kind, const std::string& path)
{
    const verdict said = count(kind, path);
    if (said == verdict::kill)
        die();
    return said == verdict::go_on;
}

std::string watched_path(int handle)
{
    const std::lock_guard lock{guard};
    const auto found = watched.find(handle);
    return found == watched.end() ? std::string{} : found->second;
}

void watch(int handle, const char* path, int flags)
{
    if (handle < 0 || !ready)
        return;
    const std::string full = absolute(path);
    const std::lock_guard lock{guard};
    if (!(flags & O_APPEND) && below_root(full))
        watched[handle] = full;
    else
        watched.erase(handle);
}

int opened(int handle, const char* path, int flags)
{
    const int reason = errno;
    watch(handle, path, flags);
    errno = reason;
    return handle;
}

mode_t mode_argument(int flags, va_list arguments)
{
    return (flags & O_CREAT) || (flags & O_TMPFILE) == O_TMPFILE ? static_cast<mode_t>(va_arg(arguments, int)) : 0;
}

ssize_t written(const char* kind, int handle, const void* data, size_t size, off_t* offset)
{
    using plain_write = ssize_t (*)(int, const void*, size_t);
    using positioned_write = ssize_t (*)(int, const void*, size_t, off_t);
    static const auto plain = real<plain_write>("write");
    static const auto positioned = real<positioned_write>("pwrite");
    const auto pass = [&](size_t bytes) {
        return offset ? positioned(handle, data, bytes, *offset) : plain(handle, data, bytes);
    };

    const std::string path = ready ? watched_path(handle) : std::string{};
    if (path.empty())
        return pass(size);
    switch (count(kind, path)) {
    case verdict::go_on:
        return pass(size);
    case verdict::fail:
        return -1;
    case verdict::kill:
        if (size > 1)
            pass(size / 2);
        die();
    }
    return -1;
}

int synced(const char* kind, int handle, int (*call)(int))
{
    const std::string path = ready ? watched_path(handle) : std::string{};
    return path.empty() || allowed(kind, path) ? call(handle) : -1;
}

// True when the rename may go ahead; false with errno set when it fails.
bool rename_allowed(int folder, const char* from, const char* to)
{
    if (!ready || (folder != AT_FDCWD && from[0] != '/'))
        return true;
    const std::string target = absolute(to);
    return (!below_root(absolute(from)) && !below_root(target)) || allowed("rename", target);
}

// The same for a file that is to be removed.
bool unlink_allowed(int folder, const char* path)
{
    if (!ready || (folder != AT_FDCWD && path[0] != '/'))
        return true;
    const std::string full = absolute(path);
    return !below_root(full) || allowed("unlink", full);
}

} // namespace

extern "C" {

int open(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    static const auto call = real<int (*)(const char*, int, ...)>("open");
    return opened(call(path, flags, mode), path, flags);
}

int open64(const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    static const auto call = real<int (*)(const char*, int, ...)>("open64");
    return opened(call(path, flags, mode), path, flags);
}

int openat(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    static const auto call = real<int (*)(int, const char*, int, ...)>("openat");
    const int handle = call(folder, path, flags, mode);
    return folder == AT_FDCWD || path[0] == '/' ? opened(handle, path, flags) : handle;
}

int openat64(int folder, const char* path, int flags, ...)
{
    va_list arguments;
    va_start(arguments, flags);
    const mode_t mode = mode_argument(flags, arguments);
    va_end(arguments);
    static const auto call = real<int (*)(int, const char*, int, ...)>("openat64");
    const int handle = call(folder, path, flags, mode);
    return folder == AT_FDCWD || path[0] == '/' ? opened(handle, path, flags) : handle;
}

int close(int handle)
{
    if (ready) {
        const std::lock_guard lock{guard};
        watched.erase(handle);
    }
    static const auto call = real<int (*)(int)>("close");
    return call(handle);
}

ssize_t write(int handle, const void* data, size_t size)
{
    return written("write", handle, data, size, nullptr);
}

ssize_t pwrite(int handle, const void* data, size_t size, off_t offset)
{
    return written("pwrite", handle, data, size, &offset);
}

ssize_t pwrite64(int handle, const void* data, size_t size, off_t offset)
{
    return written("pwrite", handle, data, size, &offset);
}

int fsync(int handle)
{
    static const auto call = real<int (*)(int)>("fsync");
    return synced("fsync", handle, call);
}

int fdatasync(int handle)
{
    static const auto call = real<int (*)(int)>("fdatasync");
    return synced("fdatasync", handle, call);
}

int syncfs(int handle)
{
    static const auto call = real<int (*)(int)>("syncfs");
    return synced("syncfs", handle, call);
}

int rename(const char* from, const char* to)
{
    static const auto call = real<int (*)(const char*, const char*)>("rename");
    return rename_allowed(AT_FDCWD, from, to) ? call(from, to) : -1;
}

int renameat(int from_folder, const char* from, int to_folder, const char* to)
{
    static const auto call = real<int (*)(int, const char*, int, const char*)>("renameat");
    return rename_allowed(from_folder == to_folder ? from_folder : -1, from, to)
               ? call(from_folder, from, to_folder, to)
               : -1;
}

int renameat2(int from_folder, const char* from, int to_folder, const char* to, unsigned int flags)
{
    static const auto call = real<int (*)(int, const char*, int, const char*, unsigned int)>("renameat2");
    return rename_allowed(from_folder == to_folder ? from_folder : -1, from, to)
               ? call(from_folder, from, to_folder, to, flags)
               : -1;
}

int unlink(const char* path)
{
    static const auto call = real<int (*)(const char*)>("unlink");
    return unlink_allowed(AT_FDCWD, path) ? call(path) : -1;
}

int unlinkat(int folder, const char* path, int flags)
{
    static const auto call = real<int (*)(int, const char*, int)>("unlinkat");
    return unlink_allowed(folder, path) ? call(folder, path, flags) : -1;
}
}
