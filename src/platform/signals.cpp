#include "platform/signals.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <signal.h>

namespace platform {
namespace {

// In the order of signal_kind.
constexpr std::array SIGNAL_NUMBERS{SIGILL, SIGTERM, SIGABRT, SIGSEGV};

void (*fault_handler)(signal_kind) = nullptr;
std::atomic<bool> termination_seen = false;

void set_action(int number, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    action.sa_flags = SA_RESTART | SA_NODEFER;
    ::sigaction(number, &action, nullptr);
}

void on_fault(int number)
{
    for (const int fault : {SIGILL, SIGABRT, SIGSEGV})
        set_action(fault, SIG_DFL);
    fault_handler(static_cast<signal_kind>(std::ranges::find(SIGNAL_NUMBERS, number) - SIGNAL_NUMBERS.begin()));
    ::raise(number);
}

void on_termination(int)
{
    termination_seen = true;
}

} // namespace

void catch_faults(std::initializer_list<signal_kind> kinds, void (*handler)(signal_kind))
{
    fault_handler = handler;
    for (const signal_kind kind : kinds)
        set_action(SIGNAL_NUMBERS[static_cast<std::size_t>(kind)], on_fault);
}

void catch_termination()
{
    set_action(SIGTERM, on_termination);
    set_action(SIGINT, on_termination);
}

bool termination_requested()
{
    return termination_seen;
}

void ignore_broken_pipes()
{
    set_action(SIGPIPE, SIG_IGN);
}

} // namespace platform
