/*
 * Handles signals in two ways: a fault calls the registered handler inside the signal itself,
 * while a request to end is only stored, for the program to poll. Both paths install their actions
 * through one helper and turn numbers into kinds by position in one table.
 */
#include "platform/signals.hpp"

#include <algorithm>
#include <array>
#include <atomic>
#include <signal.h>

namespace platform {
namespace {

// In the order of signal_kind.
constexpr std::array SIGNAL_NUMBERS{SIGILL, SIGTERM, SIGABRT, SIGSEGV, SIGINT, SIGHUP};
constexpr int NO_SIGNAL = 0;

void (*fault_handler)(signal_kind) = nullptr;
std::atomic<int> termination_signal = NO_SIGNAL;

signal_kind kind_of(int number)
{
    // SIGSEGV stands at index 3, the value of segmentation_fault; a number outside the table would
    // give 6, which is no kind.
    return static_cast<signal_kind>(std::ranges::find(SIGNAL_NUMBERS, number) - SIGNAL_NUMBERS.begin());
}

void set_action(int number, void (*handler)(int))
{
    struct sigaction action {};
    action.sa_handler = handler;
    // SA_NODEFER keeps a signal deliverable inside its own handler, so the raise at the end of
    // on_fault acts at once.
    action.sa_flags = SA_RESTART | SA_NODEFER;
    ::sigaction(number, &action, nullptr);
}

void on_fault(int number)
{
    for (const int fault : {SIGILL, SIGABRT, SIGSEGV})
        set_action(fault, SIG_DFL);
    fault_handler(kind_of(number));
    ::raise(number);
}

// The first one is the one that is reported.
void on_termination(int number)
{
    int none = NO_SIGNAL;
    // Succeeds only while nothing is stored: a SIGINT after a SIGTERM leaves SIGTERM in place.
    termination_signal.compare_exchange_strong(none, number);
}

} // namespace

void catch_faults(std::initializer_list<signal_kind> kinds, void (*handler)(signal_kind))
{
    // Set before the first action is installed, since a fault may arrive right after it.
    fault_handler = handler;
    for (const signal_kind kind : kinds)
        set_action(SIGNAL_NUMBERS[static_cast<std::size_t>(kind)], on_fault);
}

// A hang-up that the server was started to ignore (under nohup) stays ignored.
void catch_termination()
{
    for (const int number : {SIGTERM, SIGINT})
        set_action(number, on_termination);
    struct sigaction hang_up {};
    if (::sigaction(SIGHUP, nullptr, &hang_up) != 0 || hang_up.sa_handler != SIG_IGN)
        set_action(SIGHUP, on_termination);
}

std::optional<signal_kind> termination_request()
{
    const int number = termination_signal;
    if (number == NO_SIGNAL)
        return std::nullopt;
    return kind_of(number);
}

void ignore_signals_of_failed_calls()
{
    set_action(SIGPIPE, SIG_IGN);
    set_action(SIGXFSZ, SIG_IGN);
}

} // namespace platform
