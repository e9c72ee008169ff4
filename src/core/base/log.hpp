#pragma once

#include "core/base/format.hpp"

#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

// Calendar time of the current pass, in seconds.
inline std::int64_t time_now = 0;

// "Sat Dec 26 12:37:11 2026", without a line end.
std::string calendar_text(std::int64_t time);

// Where log lines go: the standard error stream, unless a test listens.
inline void (*log_listener)(std::string_view text) = nullptr;

// While a data file is being read, every bug line is preceded by the file's name and the line reached.
class log_context {
public:
    virtual std::string_view file_name() const = 0;
    virtual int line_number() const = 0;

protected:
    ~log_context() = default;
};

inline const log_context* file_being_read = nullptr;

void log_line(std::string_view text);
void log_bug_text(std::string_view text);

// The subject and the description of the last system error, on the standard error stream.
void log_system_error(std::string_view subject);

template <class... Args>
void log_format(format_for<Args...> format, const Args&... args)
{
    log_line(format_text(format, args...));
}

template <class... Args>
void log_bug(format_for<Args...> format, const Args&... args)
{
    log_bug_text(format_text(format, args...));
}

template <class... Args>
[[noreturn]] void exit_with_bug(format_for<Args...> format, const Args&... args)
{
    log_bug(format, args...);
    std::exit(1);
}

// Does nothing. The long-running routines end with it, which gives a debugger or profiler one place to stop.
inline void tail_hook() {}
