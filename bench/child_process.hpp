#pragma once

#include <functional>
#include <string_view>
#include <sys/types.h>

// A process under measurement. It is killed when this object goes, or when the bench ends in any other way.
class child_process {
public:
    explicit child_process(const std::function<void()>& body);
    ~child_process();
    child_process(const child_process&) = delete;
    child_process& operator=(const child_process&) = delete;

    bool is_running() const;
    // In the program and in the kernel, all threads together.
    double cpu_time() const;
    // In the program alone, all threads together, to a hundredth of a second.
    double user_cpu_time() const;
    double resident_megabytes() const;
    double peak_megabytes() const;

private:
    double status_megabytes(std::string_view label) const;

    pid_t id_;
};
