#include "platform/process.hpp"

#include <climits>
#include <cstdlib>
#include <sys/resource.h>
#include <unistd.h>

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

void raise_open_file_limit()
{
    rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0)
        return;
    limit.rlim_cur = limit.rlim_max;
    ::setrlimit(RLIMIT_NOFILE, &limit);
}

std::optional<long> open_file_limit()
{
    rlimit limit;
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur == RLIM_INFINITY)
        return std::nullopt;
    return static_cast<long>(limit.rlim_cur);
}

} // namespace platform
