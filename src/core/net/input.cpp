#include "core/net/input.hpp"

#include "core/commands.hpp"
#include "core/core.hpp"
#include "core/net/connection.hpp"
#include "platform/sockets.hpp"

#include <algorithm>

namespace {

constexpr std::size_t INPUT_LIMIT = 1014; // bytes that may wait
constexpr std::size_t LINE_LIMIT = 254;
constexpr int SPAM_LIMIT = 25;

constexpr std::string_view LID_MESSAGE = "\n\r*** PUT A LID ON IT!!! ***\n\r";
constexpr char REPEAT_MARK = '!';
constexpr std::string_view EMPTY_LINE = " "; // an empty line still counts as one

// A speedwalk is a run of steps: "n", "3n", or "on" for opening the door. A step that was taken stays in front with a
// count of 0 until the next pass, so that the run is still on while its last step is carried out.

// Counts may have any number of digits.
void count_down(std::string& run, std::size_t digits)
{
    std::size_t at = digits - 1;
    while (run[at] == '0')
        run[at--] = '9';
    --run[at];
}

void take_door_step(descriptor& d)
{
    std::string& run = d.run_buffer;
    run.erase(0, 1);
    for (const std::string_view direction : direction_names) {
        if (run.starts_with(direction.front())) {
            d.command_line = format_text("open %s", direction);
            run.insert(0, "0");
            return;
        }
    }
}

// False once the run is over.
bool take_speedwalk_step(descriptor& d)
{
    std::string& run = d.run_buffer;
    for (std::size_t digits; (digits = run.find_first_not_of("0123456789")) != run.npos;) {
        const char letter = run[digits];
        if (letter == 'o') {
            run.erase(0, digits);
            take_door_step(d);
            return true;
        }
        if (digits == 0) {
            run.insert(0, "1");
        } else if (run.find_first_not_of('0') == digits) {
            run.erase(0, digits + 1);
        } else {
            count_down(run, digits);
            d.command_line = letter;
            return true;
        }
    }
    clear_speedwalk(d);
    return false;
}

// The byte tests are function objects rather than functions, so that the searches below test each byte in place: handed
// a function, a search calls it for every byte.
constexpr auto is_line_end = [](char c) { return c == '\n' || c == '\r'; };

// Both searches test each byte against the two line ends directly: searching for or past a set of bytes makes a library
// call for every byte, to look it up in the set.

// Where the first line end is; npos without one.
std::size_t find_line_end(std::string_view bytes)
{
    const auto end = std::find_if(bytes.begin(), bytes.end(), is_line_end);
    return end == bytes.end() ? bytes.npos : static_cast<std::size_t>(end - bytes.begin());
}

// Where the first byte at or after `from` that is not a line end is; npos without one.
std::size_t skip_line_ends(std::string_view bytes, std::size_t from)
{
    const auto next = std::find_if_not(bytes.begin() + from, bytes.end(), is_line_end);
    return next == bytes.end() ? bytes.npos : static_cast<std::size_t>(next - bytes.begin());
}

constexpr auto is_printable = [](char c) { return c >= ' ' && c <= '~'; };

// As the typist sees it: a backspace takes back the character before it, and what cannot be printed is dropped.
void type_into(std::string& line, char c)
{
    if (c == '\b' && !line.empty())
        line.pop_back();
    else if (is_printable(c))
        line += c;
}

// As `type_into` for each byte in turn; the runs of printable bytes, which are nearly all of a line, go in at once.
void type_all(std::string& line, std::string_view bytes)
{
    while (!bytes.empty()) {
        const auto printable_end = std::find_if_not(bytes.begin(), bytes.end(), is_printable);
        line.append(bytes.begin(), printable_end);
        bytes.remove_prefix(static_cast<std::size_t>(printable_end - bytes.begin()));
        if (!bytes.empty()) {
            type_into(line, bytes.front());
            bytes.remove_prefix(1);
        }
    }
}

// Moves the first `length` bytes of the input, as the typist sees them, into `command_line`.
void cut_line(descriptor& d, std::size_t length)
{
    std::string& line = d.command_line;
    const std::string_view sent = std::string_view{d.inbuf}.substr(0, length);
    // As typed, a line is never longer than as sent: one that fits as sent cannot be cut.
    if (line.size() + length <= LINE_LIMIT) {
        type_all(line, sent);
    } else {
        for (const char c : sent) {
            if (line.size() == LINE_LIMIT) {
                write_to_descriptor(d.socket, "Line too long.\n\r");
                d.inbuf.clear();
                return;
            }
            type_into(line, c);
        }
    }
    d.inbuf.erase(0, skip_line_ends(d.inbuf, length));
}

// Adds what arrived to the input, less what is left of a line that was cut short. True when it ends a line.
bool take_in(descriptor& d, std::string_view bytes)
{
    if (d.skipping_line) {
        const std::size_t line_end = find_line_end(bytes);
        if (line_end == bytes.npos)
            return false;
        d.skipping_line = false;
        bytes.remove_prefix(std::min(skip_line_ends(bytes, line_end), bytes.size()));
        if (bytes.empty())
            return true;
    }
    d.inbuf += bytes;
    // The bytes are what the input now ends with; asked of them rather than of the input, the question need not wait
    // for the copy to land.
    return is_line_end(bytes.back());
}

// The input is full and has no line end: one line longer than the input can hold is being typed. What the typist has
// typed so far takes less room; when that is more than a line may be, the line is cut as `cut_line` would cut it, and
// the rest of it is thrown away as it comes.
void make_room_in_line(descriptor& d)
{
    std::string typed;
    for (const char c : d.inbuf) {
        if (typed.size() == LINE_LIMIT) {
            write_to_descriptor(d.socket, "Line too long.\n\r");
            d.inbuf = typed + '\n';
            d.skipping_line = true;
            return;
        }
        type_into(typed, c);
    }
    d.inbuf = typed;
}

void report_spam(descriptor& d, character& ch)
{
    log_format("%s input spamming!", d.host);
    const int trust = effective_trust(ch);
    wiznet_broadcast("Spam spam spam $N spam spam spam spam spam!", &ch, nullptr, WIZNET_SPAM, {}, trust);

    const command_entry* command = command_for_typed_line(d, d.last_line);
    if (!command || command->log != COMMAND_LOG_NEVER)
        wiznet_broadcast(act_format("%s", d.last_line), &ch, nullptr, WIZNET_SPAM, {}, trust);
}

// Steps of one letter may be repeated for ever.
void watch_for_spam(descriptor& d)
{
    if (!d.command_line.starts_with(REPEAT_MARK)) {
        if (d.command_line.size() == 1)
            return;
        if (d.command_line != d.last_line) {
            d.repeat_count = 0;
            return;
        }
    }

    character* ch = playing_character(d);
    if (++d.repeat_count < SPAM_LIMIT || !ch)
        return;

    report_spam(d, *ch);
    d.repeat_count = 0;
    write_to_descriptor(d.socket, LID_MESSAGE);
    d.command_line = "quit";
}

} // namespace

bool awaits_password(const descriptor& d)
{
    return d.connected == CONN_ASK_PASSWORD || d.connected == CONN_NEW_PASSWORD || d.connected == CONN_CONFIRM_PASSWORD;
}

std::vector<std::string> waiting_lines(const descriptor& d, std::size_t most)
{
    std::vector<std::string> lines;
    if (!d.run_buffer.empty())
        return lines;

    const std::string_view input = d.inbuf;
    for (std::size_t start = 0; start != input.npos && lines.size() < most; start = skip_line_ends(input, start)) {
        const std::size_t length = find_line_end(input.substr(start));
        // Shorter than the limit as sent, it is shorter as typed, and so it cannot be cut with a message.
        if (length == input.npos || length >= LINE_LIMIT)
            break;

        std::string& line = lines.emplace_back();
        type_all(line, input.substr(start, length));
        if (line.empty())
            line = EMPTY_LINE;
        start += length;
    }
    return lines;
}

bool read_from_descriptor(descriptor& d)
{
    // While a password is checked beside the game, its lines wait; so does what comes after them, unread, for as long
    // as the check takes. Read meanwhile, it would fill the input and close the connection as though it were held back.
    if (!d.command_line.empty() || d.hashing)
        return true;

    if (d.inbuf.size() >= INPUT_LIMIT) {
        log_format("%s input overflow!", d.host);
        write_to_descriptor(d.socket, LID_MESSAGE);
        return false;
    }

    // At most a buffer's worth a pass, so that the rest of a cut line, which is thrown away as it comes, cannot hold
    // the game here for as long as a sender keeps it coming.
    std::size_t received = 0;
    for (std::array<char, INPUT_LIMIT> block; d.inbuf.size() < INPUT_LIMIT && received < INPUT_LIMIT;) {
        const std::ptrdiff_t count = platform::receive_bytes(d.socket, {block.data(), INPUT_LIMIT - d.inbuf.size()});
        if (count == 0) {
            log_line("EOF encountered on read.");
            return false;
        }
        if (count < 0) {
            if (platform::would_have_blocked())
                return true;
            log_system_error("Read_from_descriptor");
            return false;
        }
        received += static_cast<std::size_t>(count);
        if (take_in(d, {block.data(), static_cast<std::size_t>(count)}))
            return true;
    }

    // Lines that wait are taken one a pass, unless the typist is held back: then the guard above closes the connection.
    if (d.inbuf.size() >= INPUT_LIMIT && find_line_end(d.inbuf) == d.inbuf.npos)
        make_room_in_line(d);
    return true;
}

void assemble_input_line(descriptor& d)
{
    if (!d.command_line.empty() || take_speedwalk_step(d))
        return;

    const std::size_t length = find_line_end(d.inbuf);
    if (length == d.inbuf.npos)
        return;

    cut_line(d, length);
    if (d.command_line.empty())
        d.command_line = EMPTY_LINE;
    if (awaits_password(d))
        return;

    watch_for_spam(d);
    if (d.command_line.starts_with(REPEAT_MARK))
        d.command_line = d.last_line;
    else
        d.last_line = d.command_line;
}
