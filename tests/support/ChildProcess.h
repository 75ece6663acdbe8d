// SPDX-License-Identifier: GPL-3.0-or-later
// A helper program run as a child process with pipes on its standard input and output, killed and reaped on
// destruction: a second program on the same store, or one killed in the middle of a save (ChildProcess_posix.cpp,
// _win.cpp).
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace runbolt::test {

class ChildProcess {
public:
    // Starts program with args; its standard error stays the test's own, so its failures show in the test log, unless
    // errorsToOutput puts it with its standard output. Throws std::runtime_error when it cannot be started.
    ChildProcess(const std::string& program, const std::vector<std::string>& args, bool errorsToOutput = false);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // The next line the child wrote, without its line end; false at the end of its output.
    bool ReadLine(std::string& line);
    // The next line, or "" at the end of the output.
    std::string ReadLine() {
        std::string line;
        return ReadLine(line) ? line : std::string();
    }
    void WriteLine(const std::string& line);
    // Everything the child writes from now until it ends.
    std::string ReadAll();
    // Ends the child at once, as SIGKILL does: it runs no code of its own on the way.
    void Kill();
    // Reaps the child: its exit status, or where signals end processes 128 + the signal that ended it.
    int Wait();

private:
    // Reads what the child wrote next into chunk; how many bytes, 0 at the end of its output.
    std::size_t ReadSome(char* chunk, std::size_t size);

    struct Process;
    std::unique_ptr<Process> process_;
    std::string buffer_;
};

} // namespace runbolt::test
