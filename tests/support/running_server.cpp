/*
 * Runs the server as a child process and watches it through its exit status and its log file.
 * start reserves a port, launches the server on it and waits for the boot line; launch alone forks
 * and executes. has_ended is where the child is reaped and its exit code kept, and the signal,
 * limit and wait functions all go through it. The destructor kills a server that is still running
 * before it prints the log.
 */
#include "support/running_server.hpp"

#include "platform/clock.hpp"
#include "platform/files.hpp"

#include <gtest/gtest.h>

#include <csignal>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

constexpr int PATIENCE_MILLISECONDS = 60'000;
constexpr int LOOK_AGAIN_MILLISECONDS = 20;

// Tests the condition at once and then about every 20 milliseconds; false means that the deadline
// passed first.
bool wait_until(auto&& condition)
{
    const std::int64_t deadline = platform::monotonic_milliseconds() + PATIENCE_MILLISECONDS;
    while (!condition()) {
        if (platform::monotonic_milliseconds() > deadline)
            return false;
        platform::sleep_until(platform::monotonic_milliseconds() + LOOK_AGAIN_MILLISECONDS);
    }
    return true;
}

// Keeps the system from giving a free port to anyone else until the server has bound it too.
class port_reservation {
public:
    // Binding to port 0 makes the system pick a free port, which getsockname then reads back. The
    // socket never listens, because Linux lets a second SO_REUSEADDR socket bind the same port
    // only while none is listening.
    port_reservation() : socket_(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
    {
        sockaddr_in address{};
        address.sin_family = AF_INET;
        socklen_t size = sizeof address;
        const int on = 1;
        setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        EXPECT_EQ(bind(socket_, reinterpret_cast<sockaddr*>(&address), size), 0);
        getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &size);
        port = ntohs(address.sin_port);
    }

    ~port_reservation() { close(socket_); }

    int port;

private:
    int socket_;
};

std::string log_path(const std::string& folder)
{
    return folder + "/server.log";
}

} // namespace

running_server::running_server(void (*copy_world)(const std::string& folder))
    : executable(server_executable()), folder_(make_scratch_folder())
{
    copy_world(folder_);
}

running_server::~running_server()
{
    // process_ is 0 until the first launch, so an unused server has nothing to kill.
    if (process_ && !has_ended()) {
        send_signal(SIGKILL);
        wait_for_exit();
    }
    if (testing::Test::HasFailure())
        std::printf("The server's log:\n%s\n", log().c_str());
}

void running_server::start()
{
    // Lives until start returns, so the port stays held while the server boots.
    const port_reservation reserved;
    port_ = reserved.port;
    launch({std::to_string(port_)});
    wait_for_log("The ashes are waltzing");
}

void running_server::launch(const std::vector<std::string>& arguments)
{
    // These pointers borrow from executable and arguments, which outlive the execv; the list must
    // end in a null pointer.
    std::vector<const char*> words{executable.c_str()};
    for (const std::string& argument : arguments)
        words.push_back(argument.c_str());
    words.push_back(nullptr);

    // Each launch empties the log. The descriptor itself closes on exec, but its dup2 copies on
    // standard output and error stay open.
    const int log_file = open(log_path(folder_).c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_APPEND | O_CLOEXEC, 0600);
    setenv("VESKARD_ROOT", folder_.c_str(), 1);
    // A code left from an earlier run would make has_ended report the new process as ended.
    exit_code_.reset();
    process_ = fork();
    if (process_ < 0)
        std::abort();
    if (process_ == 0) {
        // A test that crashes must not leave its server behind.
        prctl(PR_SET_PDEATHSIG, SIGKILL);
        dup2(log_file, STDOUT_FILENO);
        dup2(log_file, STDERR_FILENO);
        execv(words.front(), const_cast<char* const*>(words.data()));
        // Reached only if execv fails. _exit skips the exit handlers and buffered output that the
        // child inherited from the test.
        _exit(127);
    }
    close(log_file);
}

void running_server::send_signal(int number)
{
    // A child that has not been reaped keeps its process number, so the signal cannot reach a
    // stranger.
    ASSERT_TRUE(process_ && !has_ended());
    kill(process_, number);
}

void running_server::limit_file_size(std::optional<long> bytes)
{
    ASSERT_TRUE(process_ && !has_ended());
    rlimit limit{};
    ASSERT_EQ(prlimit(process_, RLIMIT_FSIZE, nullptr, &limit), 0);
    // Only the soft limit changes. The hard limit stays as it was, so a later call without a
    // number can raise the soft one back to it.
    limit.rlim_cur = bytes ? static_cast<rlim_t>(*bytes) : limit.rlim_max;
    ASSERT_EQ(prlimit(process_, RLIMIT_FSIZE, &limit, nullptr), 0);
}

// waitpid reports an ended child just once, so the result is kept. Exit code 1 is stored as 1,
// death by SIGKILL as -9.
bool running_server::has_ended()
{
    if (int status; !exit_code_ && waitpid(process_, &status, WNOHANG) == process_)
        exit_code_ = WIFEXITED(status) ? WEXITSTATUS(status) : -WTERMSIG(status);
    return exit_code_.has_value();
}

int running_server::wait_for_exit()
{
    EXPECT_TRUE(wait_until([&] { return has_ended(); })) << "the server is still running";
    return exit_code_.value_or(0);
}

std::string running_server::log() const
{
    return platform::read_file(log_path(folder_)).value_or("");
}

void running_server::wait_for_log(std::string_view text)
{
    const auto logged = [&] { return log().find(text) != std::string::npos; };
    wait_until([&] { return logged() || has_ended(); });
    // Looks again, because the server may have logged the text and ended between the two halves of
    // the condition above.
    EXPECT_TRUE(logged()) << "the server never logged \"" << text << '"';
}
