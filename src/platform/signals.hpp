#pragma once

#include <initializer_list>

namespace platform {

enum class signal_kind { illegal_instruction, termination, abort, segmentation_fault };

// The handler runs at most once, whatever happens in it. If it returns, the fault takes its ordinary course.
void catch_faults(std::initializer_list<signal_kind> kinds, void (*handler)(signal_kind));

// From now on the termination and interrupt signals only make termination_requested true.
void catch_termination();
bool termination_requested();

void ignore_broken_pipes();

} // namespace platform
