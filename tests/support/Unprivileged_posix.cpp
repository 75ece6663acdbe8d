// SPDX-License-Identifier: GPL-3.0-or-later
// The rerun as nobody, through setpriv, when the suite runs as root.
#include "Unprivileged.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <fcntl.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

// When the process is root, the current googletest test is started again as a child under another
// user id, with its stdout and stderr collected through a pipe. The collected text, together with
// the exit status, decides the outcome handed back. Whatever prevents the rerun from starting
// gives Skipped with the reason, so Failed is left for a test that really began.
extern char** environ;

namespace runbolt::test {

UnprivilegedOutcome RerunUnprivilegedWhenRoot() {
    if (::geteuid() != 0)
        return {};
    const passwd* nobody = ::getpwnam("nobody");
    if (nobody == nullptr)
        return {UnprivilegedRun::Skipped, "running as root, with no user \"nobody\" to run the test as"};
    char self[PATH_MAX] = {};
    // readlink writes no terminator, so the last byte of the zeroed buffer is kept out of its
    // reach.
    if (::readlink("/proc/self/exe", self, sizeof self - 1) <= 0)
        return {UnprivilegedRun::Skipped, std::string("running as root, and /proc/self/exe: ") + std::strerror(errno)};
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // The filter names this one test, as in Suite.Name. In the child geteuid is no longer 0, so
    // the same call returns Here and the test body runs instead of spawning again.
    std::vector<std::string> args{"setpriv",
                                  "--reuid=" + std::to_string(nobody->pw_uid),
                                  "--regid=" + std::to_string(nobody->pw_gid),
                                  "--clear-groups",
                                  "--",
                                  self,
                                  std::string("--gtest_filter=") + test->test_suite_name() + "." + test->name(),
                                  "--gtest_color=no"};
    // nobody makes its temporary folders where anyone may.
    std::vector<std::string> environment{"TMPDIR=/tmp"};
    for (char** variable = environ; *variable != nullptr; ++variable)
        if (std::strncmp(*variable, "TMPDIR=", 7) != 0)
            environment.emplace_back(*variable);
    const auto pointers = [](std::vector<std::string>& strings) {
        std::vector<char*> result;
        for (auto& s : strings)
            result.push_back(s.data());
        result.push_back(nullptr);
        return result;
    };
    // These arrays point into the strings, so args and environment must stay unchanged until the
    // spawn.
    auto argv = pointers(args);
    auto envp = pointers(environment);

    int pipe[2];
    // Close-on-exec keeps the child from inheriting the original pipe ends; the copies made by
    // dup2 lose the flag and stay open as its stdout and stderr.
    if (::pipe2(pipe, O_CLOEXEC) != 0)
        return {UnprivilegedRun::Skipped, std::string("running as root, and pipe: ") + std::strerror(errno)};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, pipe[1], STDERR_FILENO);
    pid_t pid = 0;
    const int error = ::posix_spawnp(&pid, "setpriv", &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    ::close(pipe[1]);
    std::string output;
    if (error == 0) {
        char buffer[4096];
        ssize_t n = 0;
        // Reading comes before waitpid, since a child blocked on a full pipe would never exit. End
        // of file needs the parent's own write end closed first.
        while ((n = ::read(pipe[0], buffer, sizeof buffer)) > 0 || (n < 0 && errno == EINTR))
            if (n > 0)
                output.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(pipe[0]);
    if (error != 0)
        return {UnprivilegedRun::Skipped,
                std::string("running as root, and setpriv cannot be run: ") + std::strerror(error)};
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    // Without this line from googletest no test started, for example because setpriv failed or
    // nobody may not execute the binary.
    if (output.find("[ RUN      ]") == std::string::npos)
        return {UnprivilegedRun::Skipped, "running as root, and the test could not be run as nobody:\n" + output};
    // A skipped test also exits with 0, so the status cannot tell it from a pass.
    if (output.find("[  SKIPPED ] 1 test") != std::string::npos)
        return {UnprivilegedRun::Skipped, "as the user nobody:\n" + output};
    if (WIFEXITED(status) && WEXITSTATUS(status) == 0 && output.find("[  PASSED  ] 1 test.") != std::string::npos)
        return {UnprivilegedRun::Passed, output};
    return {UnprivilegedRun::Failed, output};
}

} // namespace runbolt::test
