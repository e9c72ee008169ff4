#include "platform/files.hpp"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

int reserve_file = -1;

// An open file that stands in the reserve handle's place until it is closed.
class open_file {
public:
    open_file(const std::string& path, int mode, mode_t permissions = 0666) : had_reserve_(reserve_file >= 0)
    {
        if (had_reserve_)
            ::close(reserve_file);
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

} // namespace

bool open_reserve_file()
{
    reserve_file = ::open(NULL_DEVICE, O_RDONLY | O_CLOEXEC);
    return reserve_file >= 0;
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
