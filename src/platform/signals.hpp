#pragma once

#include <initializer_list>
#include <optional>

namespace platform {

enum class signal_kind { illegal_instruction, termination, abort, segmentation_fault, interrupt, hang_up };

// The handler runs at most once, whatever happens in it. If it returns, the fault takes its ordinary course.
void catch_faults(std::initializer_list<signal_kind> kinds, void (*handler)(signal_kind));

// From now on the termination, interrupt and hang-up signals only note that they came; a hang-up that was ignored
// when the process started stays ignored.
void catch_termination();
// The first of them that came, if any did.
std::optional<signal_kind> termination_request();

// A closed connection and a file that reaches the size limit then fail the call that met them, which reports it,
// instead of ending the process.
void ignore_signals_of_failed_calls();

} // namespace platform
