/*
 * Stamps log lines with time_now and writes them to standard error, or hands the bare text to
 * log_listener when one is set. Bug reports pass through log_line too, while system errors carry
 * no stamp.
 */
#include "core/base/log.hpp"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace {

void write_to_error_stream(std::string_view text)
{
    std::fwrite(text.data(), 1, text.size(), stderr);
}

} // namespace

std::string calendar_text(std::int64_t time)
{
    const std::time_t seconds = time;
    const std::tm* local = std::localtime(&seconds);
    char text[64];
    // A time that localtime cannot convert gives an empty text.
    return {text, local ? std::strftime(text, sizeof text, "%a %b %e %H:%M:%S %Y", local) : 0};
}

void log_line(std::string_view text)
{
    if (log_listener)
        return log_listener(text);
    write_to_error_stream(format_text("%s :: %s\n", calendar_text(time_now), text));
}

void log_bug_text(std::string_view text)
{
    if (file_being_read)
        log_format("[*****] FILE: %s LINE: %d", file_being_read->file_name(), file_being_read->line_number());
    log_format("[*****] BUG: %s", text);
}

void log_system_error(std::string_view subject)
{
    // errno is read before any formatting or writing here can overwrite it.
    const std::string text = format_text("%s: %s", subject, std::strerror(errno));
    if (log_listener)
        return log_listener(text);
    write_to_error_stream(text + '\n');
}
