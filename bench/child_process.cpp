/*
 * Forks a process to run a given body, and reads its CPU time and memory from the kernel while it
 * runs. An ended process is left unreaped until the destructor, so its id cannot pass to another
 * process in between.
 */
#include "child_process.hpp"

#include "basics.hpp"
#include "platform/files.hpp"

#include <csignal>
#include <cstring>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

child_process::child_process(const std::function<void()>& body) : id_(fork())
{
    require(id_ >= 0, "cannot start a process");
    if (id_ == 0) {
        // Covers the ways out that skip the destructor, such as the exit in `give_up`.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        body();
        _exit(1);
    }
}

child_process::~child_process()
{
    kill(id_, SIGKILL);
    waitpid(id_, nullptr, 0);
}

bool child_process::is_running() const
{
    siginfo_t ending{};
    // WNOWAIT keeps an ended process waitable for the destructor, and with WNOHANG `si_pid` stays
    // zero while it still runs.
    waitid(P_PID, id_, &ending, WEXITED | WNOHANG | WNOWAIT);
    return ending.si_pid == 0;
}

double child_process::cpu_time() const
{
    clockid_t clock;
    require(clock_getcpuclockid(id_, &clock) == 0, "cannot read the CPU time of a process");
    return read_clock(clock);
}

double child_process::user_cpu_time() const
{
    // The fields after the command's name, which is in brackets and may hold blanks; the user time is the 12th.
    const std::string stat = platform::read_file("/proc/" + std::to_string(id_) + "/stat").value_or("");
    const std::size_t name_end = stat.rfind(')');
    require(name_end != stat.npos, "cannot read the CPU time of a process");
    // This is the blank before the first field, so 11 steps lead to the blank before the 12th,
    // which atof skips.
    const char* field = stat.c_str() + name_end + 1;
    for (int skipped = 0; skipped < 11; ++skipped)
        field = std::strchr(field + 1, ' ');
    require(field != nullptr, "cannot read the CPU time of a process");
    return std::atof(field) * SECOND / sysconf(_SC_CLK_TCK);
}

double child_process::resident_megabytes() const
{
    return status_megabytes("VmRSS:");
}

double child_process::peak_megabytes() const
{
    return status_megabytes("VmHWM:");
}

double child_process::status_megabytes(std::string_view label) const
{
    const std::string status = platform::read_file("/proc/" + std::to_string(id_) + "/status").value_or("");
    const std::size_t at = status.find(label);
    require(at != status.npos, "cannot read the memory of a process");
    // The kernel counts in units of 1024 bytes: 102400 of them are 104.9 megabytes of a million
    // bytes.
    return std::atof(status.c_str() + at + label.size()) * 1024 / 1e6;
}
