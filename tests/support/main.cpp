// The game keeps its state in globals, so each test gets a process of its own, and several run at once. Only the output
// of tests that fail is shown. An argument selects the tests whose "Suite.Name" contains it; several add up.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

constexpr unsigned TIME_LIMIT_SECONDS = 600;

struct running_test {
    std::string name;
    std::FILE* output;
};

// With no arguments every test is selected. The names have the form that the filter in run_alone
// takes.
std::vector<std::string> selected_tests(const std::vector<std::string>& wanted)
{
    std::vector<std::string> names;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int s = 0; s < all.total_test_suite_count(); ++s) {
        const testing::TestSuite& suite = *all.GetTestSuite(s);
        for (int t = 0; t < suite.total_test_count(); ++t) {
            const std::string name = std::string{suite.name()} + '.' + suite.GetTestInfo(t)->name();
            if (wanted.empty() || std::ranges::any_of(wanted, [&](auto& part) { return name.find(part) != name.npos; }))
                names.push_back(name);
        }
    }
    return names;
}

// Runs in the forked child and ends it there. Redirecting the descriptors, not just the streams,
// also catches what processes started by the test write. A test that overruns the alarm is killed
// by SIGALRM, which finish_one sees as a nonzero status.
[[noreturn]] void run_alone(const running_test& test)
{
    dup2(fileno(test.output), STDOUT_FILENO);
    dup2(fileno(test.output), STDERR_FILENO);
    alarm(TIME_LIMIT_SECONDS);
    GTEST_FLAG_SET(filter, test.name);
    std::exit(RUN_ALL_TESTS());
}

// Waits for whichever child ends first. At least one must be running: without children, wait
// answers -1, which is no key of the map.
bool finish_one(std::map<pid_t, running_test>& running)
{
    int status = 0;
    const running_test test = running.extract(wait(&status)).mapped();
    if (status != 0) {
        // Parent and child share one file offset, which the child's writes have left at the end.
        std::rewind(test.output);
        for (int c; (c = std::fgetc(test.output)) != EOF;)
            std::putchar(c);
        std::printf("FAILED: %s\n\n", test.name.c_str());
    }
    std::fclose(test.output);
    return status == 0;
}

} // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // InitGoogleTest has already taken its own flags out of argv, so what remains are parts of
    // names.
    const std::vector<std::string> names = selected_tests({argv + 1, argv + argc});
    // hardware_concurrency may answer 0 when it cannot tell.
    const std::size_t jobs = std::max(1u, std::thread::hardware_concurrency());

    std::map<pid_t, running_test> running;
    std::size_t passed = 0;
    for (const std::string& name : names) {
        if (running.size() == jobs)
            passed += finish_one(running);

        const running_test test{name, std::tmpfile()};
        // Text still buffered at the fork would be copied into the child and end up in its test's
        // output.
        std::fflush(stdout);
        const pid_t child = test.output ? fork() : -1;
        if (child < 0) {
            std::perror("cannot start a test");
            return 1;
        }
        if (child == 0)
            run_alone(test);
        running.emplace(child, test);
    }
    while (!running.empty())
        passed += finish_one(running);

    std::printf("%zu passed, %zu failed\n", passed, names.size() - passed);
    // A selection that matches nothing fails too: 0 of 0 passed still answers 1.
    return passed == names.size() && passed > 0 ? 0 : 1;
}
