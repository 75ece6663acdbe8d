// SPDX-License-Identifier: GPL-3.0-or-later
// A helper program run as a child process with pipes on its standard input and output, killed and reaped on
// destruction: a second program on the same store, or one killed in the middle of a save.
#pragma once

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace runbolt::test {

// One end of a pipe, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    Fd(Fd&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
    Fd& operator=(Fd&& other) noexcept {
        if (this != &other) {
            Close();
            fd_ = other.fd_;
            other.fd_ = -1;
        }
        return *this;
    }
    Fd(const Fd&) = delete;
    Fd& operator=(const Fd&) = delete;
    int get() const { return fd_; }
    void Close() {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = -1;
    }

private:
    int fd_;
};

class ChildProcess {
public:
    // Starts program with args; its standard error stays the test's own, so its failures show in the test log, unless
    // errorsToOutput puts it with its standard output.
    explicit ChildProcess(const std::string& program, const std::vector<std::string>& args,
                          bool errorsToOutput = false) {
        int in[2], out[2];
        if (::pipe2(in, O_CLOEXEC) != 0 || ::pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
        Fd inRead(in[0]), outWrite(out[1]);
        toChild_ = Fd(in[1]);
        fromChild_ = Fd(out[0]);

        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, inRead.get(), STDIN_FILENO);
        posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDOUT_FILENO);
        if (errorsToOutput)
            posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDERR_FILENO);
        std::vector<std::string> storage{program};
        storage.insert(storage.end(), args.begin(), args.end());
        std::vector<char*> argv;
        for (auto& arg : storage)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        const int error = ::posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
        posix_spawn_file_actions_destroy(&actions);
        if (error != 0)
            throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    }
    ~ChildProcess() {
        if (pid_ > 0) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }

    // The next line the child wrote, without its line end; false at the end of its output.
    bool ReadLine(std::string& line) {
        for (;;) {
            const auto end = buffer_.find('\n');
            if (end != std::string::npos) {
                line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return true;
            }
            char chunk[4096];
            const ssize_t got = ::read(fromChild_.get(), chunk, sizeof chunk);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                return false;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }
    // The next line, or "" at the end of the output.
    std::string ReadLine() {
        std::string line;
        return ReadLine(line) ? line : std::string();
    }
    void WriteLine(const std::string& line) {
        const std::string data = line + "\n";
        if (::write(toChild_.get(), data.data(), data.size()) != static_cast<ssize_t>(data.size()))
            throw std::runtime_error("cannot write to the child");
    }
    // Everything the child writes from now until it ends.
    std::string ReadAll() {
        std::string all;
        for (std::string line; ReadLine(line);)
            all += line + "\n";
        return all + buffer_;
    }
    void Kill() { ::kill(pid_, SIGKILL); }
    // Reaps the child: its exit status, or 128 + the signal that ended it.
    int Wait() {
        if (pid_ <= 0)
            return status_;
        int raw = 0;
        while (::waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
        }
        pid_ = -1;
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status_;
    }

private:
    pid_t pid_ = -1;
    int status_ = -1;
    Fd toChild_;
    Fd fromChild_;
    std::string buffer_;
};

} // namespace runbolt::test
