/*
 * Grows a text up to a fixed limit by checking each append against a ladder of sizes. Once
 * overflowed is set, both appends refuse until reset_buf clears it.
 */
#include "core/base/text_buffer.hpp"

#include "core/base/log.hpp"
#include "core/base/numbers.hpp"

int buf_ladder_size(int size)
{
    constexpr int text_buffer_sizes[] = {16, 32, 64, 128, 256, 1024, 2048, 4096, 8192, 16384};
    for (const int step : text_buffer_sizes)
        if (step >= size)
            return step;
    return -1;
}

bool append_buf(text_buffer& buffer, std::string_view text)
{
    if (buffer.overflowed)
        return false;

    // With 2 added, 16382 characters still reach the last step, 16384, and 16383 do not.
    const int size = buf_ladder_size(saturate(buffer.string.size() + text.size() + 2));
    if (size < 0) {
        buffer.overflowed = true;
        log_bug("buffer overflow past size %d", buffer.size);
        return false;
    }

    buffer.size = std::max(buffer.size, size);
    buffer.string += text;
    return true;
}

bool append_line(text_buffer& buffer, std::string_view lines, std::string_view notice)
{
    if (buffer.overflowed)
        return false;
    if (buf_ladder_size(saturate(buffer.string.size() + lines.size() + notice.size() + 2)) >= 0)
        return append_buf(buffer, lines);

    append_buf(buffer, notice);
    // Set here because an append of the notice that succeeds leaves it false, and later lines
    // would then follow the notice.
    buffer.overflowed = true;
    return false;
}

void reset_buf(text_buffer& buffer)
{
    buffer.string.clear();
    buffer.overflowed = false;
}

std::string_view buf_text(const text_buffer& buffer)
{
    return buffer.string;
}
