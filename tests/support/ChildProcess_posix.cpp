// SPDX-License-Identifier: GPL-3.0-or-later
// The child process by posix_spawn, over two pipes.
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <spawn.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

// Starts a child with its standard input and output on two pipes and keeps the parent's ends and
// the process id in Process. Reads and writes go through those ends until the child is reaped.
// Wait stores the status and clears the id, which the destructor checks to decide whether there is
// still a child to kill.
extern char** environ;

namespace runbolt::test {

namespace {

// One end of a pipe, closed when it goes.
class Fd {
public:
    explicit Fd(int fd = -1) : fd_(fd) {}
    ~Fd() { Close(); }
    // The source is left at -1, so one descriptor is never closed twice.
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

} // namespace

struct ChildProcess::Process {
    pid_t pid = -1;
    int status = -1;
    Fd toChild;
    Fd fromChild;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, bool errorsToOutput)
    : process_(std::make_unique<Process>()) {
    int in[2], out[2];
    // Close-on-exec keeps the parent's ends out of the child, which would otherwise hold its own
    // input open and never see it end. The dup2 copies below do not inherit the flag.
    if (::pipe2(in, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    Fd inRead(in[0]);
    process_->toChild = Fd(in[1]);
    if (::pipe2(out, O_CLOEXEC) != 0)
        throw std::runtime_error(std::string("pipe: ") + std::strerror(errno));
    // Closed when the constructor returns: a write end left open here would keep ReadSome from
    // ever seeing the end of output.
    Fd outWrite(out[1]);
    process_->fromChild = Fd(out[0]);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, inRead.get(), STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDOUT_FILENO);
    if (errorsToOutput)
        posix_spawn_file_actions_adddup2(&actions, outWrite.get(), STDERR_FILENO);
    // Filled completely before argv takes pointers into it, since growth could move the strings.
    std::vector<std::string> storage{program};
    storage.insert(storage.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (auto& arg : storage)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    // The error comes back as the result, not through errno.
    const int error = ::posix_spawn(&process_->pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (error != 0) {
        process_->pid = -1;
        throw std::runtime_error("cannot start " + program + ": " + std::strerror(error));
    }
}

ChildProcess::~ChildProcess() {
    if (process_->pid > 0) {
        ::kill(process_->pid, SIGKILL);
        // Cannot hang on a child still waiting for input, as SIGKILL went first.
        Wait();
    }
}

std::size_t ChildProcess::ReadSome(char* chunk, std::size_t size) {
    for (;;) {
        const ssize_t got = ::read(process_->fromChild.get(), chunk, size);
        if (got < 0 && errno == EINTR)
            continue;
        // A read error counts as the end of output.
        return got <= 0 ? 0 : static_cast<std::size_t>(got);
    }
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string data = line + "\n";
    if (::write(process_->toChild.get(), data.data(), data.size()) != static_cast<ssize_t>(data.size()))
        throw std::runtime_error("cannot write to the child");
}

void ChildProcess::Kill() {
    ::kill(process_->pid, SIGKILL);
}

int ChildProcess::Wait() {
    if (process_->pid <= 0)
        return process_->status;
    int raw = 0;
    while (::waitpid(process_->pid, &raw, 0) < 0 && errno == EINTR) {
    }
    process_->pid = -1;
    // Exit code 3 gives 3; death by SIGKILL (9) gives 137.
    process_->status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return process_->status;
}

} // namespace runbolt::test
