/*
 * Decides what is saved when the process faults or is told to end. During the boot a segmentation
 * fault only leaves the note of the last command; the later handlers log the signal and make an
 * emergency save, and a termination request goes through that same path when the game polls for
 * it.
 */
#include "server/signals.hpp"

#include "core/core.hpp"
#include "core/storage/files.hpp"
#include "core/storage/paths.hpp"
#include "platform/signals.hpp"
#include "server/hot_restart.hpp"
#include "server/interpreter.hpp"

namespace {

using platform::signal_kind;

// In the order of signal_kind.
constexpr std::array<std::string_view, 6> SIGNAL_REPORTS{"sig_hander: SIGILL.", "sig_hander: SIGTERM.",
                                                         "sig_hander: SIGABRT", "sig_hander: SIGSEGV",
                                                         "sig_hander: SIGINT.", "sig_hander: SIGHUP."};

void write_crash_note(signal_kind)
{
    // With no command begun since the note was cleared, no file is written. A failed write is
    // ignored.
    if (!last_command.empty())
        static_cast<void>(replace_file(CRASH_NOTE_FILE, last_command.text()));
}

void sig_hander(signal_kind signal)
{
    // The signal's value is the index, so a new signal_kind needs its text at the same place in
    // the table.
    log_bug_text(SIGNAL_REPORTS[static_cast<std::size_t>(signal)]);
    emergency_save();
}

} // namespace

void install_crash_note()
{
    last_command.clear();
    platform::ignore_signals_of_failed_calls();
    platform::catch_faults({signal_kind::segmentation_fault}, write_crash_note);
}

void install_signal_handlers()
{
    platform::catch_faults({signal_kind::illegal_instruction, signal_kind::abort, signal_kind::segmentation_fault},
                           sig_hander);
    platform::catch_termination();
}

void obey_termination_request()
{
    if (const std::optional<signal_kind> request = platform::termination_request())
        sig_hander(*request);
}
