#pragma once

#include "support/places.hpp"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The real executable in a game folder of its own, which may be changed before the server is started. It is killed
// when the test ends, and its log is shown if the test failed.
class running_server {
public:
    explicit running_server(void (*copy_world)(const std::string& folder) = copy_shipped_world);
    ~running_server();
    running_server(const running_server&) = delete;
    running_server& operator=(const running_server&) = delete;

    // On a free port; returns once it has booted. It may be started again after it has ended.
    void start();
    // With exactly these arguments, and without waiting for anything.
    void launch(const std::vector<std::string>& arguments);

    void send_signal(int number);
    // The largest file that it may write, as if the disk were that full; without a number, no limit.
    void limit_file_size(std::optional<long> bytes);
    // Its exit code, or the negated number of the signal that killed it.
    int wait_for_exit();

    // Its standard output and error, across hot restarts.
    std::string log() const;
    // Fails the test when the server ends, or a minute passes, without having logged the text.
    void wait_for_log(std::string_view text);

    const std::string& folder() const { return folder_; }
    int port() const { return port_; }

    // To run a copy instead of the built one.
    std::string executable;

private:
    bool has_ended();

    std::string folder_;
    int port_ = 0;
    int process_ = 0;
    std::optional<int> exit_code_;
};
