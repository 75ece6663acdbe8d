// SPDX-License-Identifier: GPL-3.0-or-later
// The child process by CreateProcessW, over two anonymous pipes; only the child's ends are inherited.
#include "ChildProcess.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <stdexcept>

namespace runbolt::test {

namespace {

// A handle closed when it goes.
class Handle {
public:
    explicit Handle(HANDLE handle = nullptr) : handle_(handle) {}
    ~Handle() { Close(); }
    Handle(const Handle&) = delete;
    Handle& operator=(const Handle&) = delete;
    HANDLE get() const { return handle_; }
    // The old handle is closed before the slot is lent out, since a call that writes a new one
    // there would leak it. The slot is then null, so a failed call leaves nothing to close.
    HANDLE* out() {
        Close();
        return &handle_;
    }
    void Close() {
        if (handle_ && handle_ != INVALID_HANDLE_VALUE)
            ::CloseHandle(handle_);
        handle_ = nullptr;
    }

private:
    HANDLE handle_;
};

// Converts in two calls, the first only measuring. Empty text returns early because
// MultiByteToWideChar rejects a zero length.
std::wstring Wide(const std::string& utf8) {
    if (utf8.empty())
        return std::wstring();
    const int length = ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(length), L'\0');
    ::MultiByteToWideChar(CP_UTF8, 0, utf8.data(), static_cast<int>(utf8.size()), wide.data(), length);
    return wide;
}

// One word of a command line, quoted so that the child's CommandLineToArgvW gives it back as it is.
std::wstring Quoted(const std::wstring& word) {
    // An empty word still needs quotes, or it would vanish from the line. Backslashes alone need
    // none: C:\x passes unchanged.
    if (!word.empty() && word.find_first_of(L" \t\n\v\"") == std::wstring::npos)
        return word;
    std::wstring quoted = L"\"";
    // Each pass takes a run of backslashes and the character after it, as backslashes are special
    // only before a quote. The word a\"b has a run of one before its quote, so three backslashes
    // and the quote are written.
    for (std::size_t i = 0;; ++i) {
        std::size_t backslashes = 0;
        while (i < word.size() && word[i] == L'\\') {
            ++i;
            ++backslashes;
        }
        if (i == word.size()) {
            quoted.append(backslashes * 2, L'\\'); // doubled before the closing quote
            break;
        }
        if (word[i] == L'"')
            quoted.append(backslashes * 2 + 1, L'\\').push_back(L'"');
        else
            quoted.append(backslashes, L'\\').push_back(word[i]);
    }
    return quoted + L"\"";
}

// Reads the thread's last error, so call it straight after the failing call, before another one
// replaces it.
std::runtime_error Failure(const std::string& what) {
    return std::runtime_error(what + " (Windows error " + std::to_string(::GetLastError()) + ")");
}

} // namespace

struct ChildProcess::Process {
    Handle process;
    Handle toChild;
    Handle fromChild;
    int status = -1;
};

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, bool errorsToOutput)
    : process_(std::make_unique<Process>()) {
    SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    // These ends close when the constructor leaves, also by a throw. If the test kept outWrite
    // open, ReadSome would never see the output end.
    Handle inRead, outWrite, errorWrite;
    if (!::CreatePipe(inRead.out(), process_->toChild.out(), &inherited, 0) ||
        !::CreatePipe(process_->fromChild.out(), outWrite.out(), &inherited, 0))
        throw Failure("cannot make a pipe for " + program);
    // The test's own ends stay with the test, so that the child's end of its output is seen.
    ::SetHandleInformation(process_->toChild.get(), HANDLE_FLAG_INHERIT, 0);
    ::SetHandleInformation(process_->fromChild.get(), HANDLE_FLAG_INHERIT, 0);
    // The duplicate is made because the test's own error handle may not be inheritable. If that
    // fails, the child starts without one.
    if (errorsToOutput || !::DuplicateHandle(::GetCurrentProcess(), ::GetStdHandle(STD_ERROR_HANDLE),
                                             ::GetCurrentProcess(), errorWrite.out(), 0, TRUE, DUPLICATE_SAME_ACCESS))
        errorWrite.Close();

    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inRead.get();
    startup.hStdOutput = outWrite.get();
    startup.hStdError = errorsToOutput ? outWrite.get() : errorWrite.get();
    std::wstring line = Quoted(Wide(program));
    for (const std::string& arg : args)
        line += L" " + Quoted(Wide(arg));
    // CreateProcessW may write into the command line, so it gets the string's own buffer.
    PROCESS_INFORMATION started{};
    if (!::CreateProcessW(Wide(program).c_str(), line.data(), nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup,
                          &started))
        throw Failure("cannot start " + program);
    ::CloseHandle(started.hThread);
    *process_->process.out() = started.hProcess;
}

// A handle still held means Wait has not collected the child. Killing it first keeps the endless
// wait from hanging.
ChildProcess::~ChildProcess() {
    if (process_->process.get()) {
        Kill();
        Wait();
    }
}

// Blocks until output arrives and may return less than size, so a line can come in pieces.
std::size_t ChildProcess::ReadSome(char* chunk, std::size_t size) {
    DWORD got = 0;
    if (!::ReadFile(process_->fromChild.get(), chunk, static_cast<DWORD>(size), &got, nullptr))
        return 0; // ERROR_BROKEN_PIPE: the child has ended and closed its output
    return got;
}

void ChildProcess::WriteLine(const std::string& line) {
    const std::string data = line + "\n";
    DWORD written = 0;
    if (!::WriteFile(process_->toChild.get(), data.data(), static_cast<DWORD>(data.size()), &written, nullptr) ||
        written != data.size())
        throw Failure("cannot write to the child");
}

// Termination is only requested here; Wait still has to collect the status and close the handle.
void ChildProcess::Kill() {
    ::TerminateProcess(process_->process.get(), 137); // 128 + SIGKILL, as the status of a killed POSIX process
}

int ChildProcess::Wait() {
    if (!process_->process.get())
        return process_->status;
    ::WaitForSingleObject(process_->process.get(), INFINITE);
    // The code must be read before the handle closes. Later calls return the stored status.
    DWORD code = 0;
    ::GetExitCodeProcess(process_->process.get(), &code);
    process_->process.Close();
    // Codes above the int range turn negative: 0xC0000005 becomes -1073741819.
    process_->status = static_cast<int>(code);
    return process_->status;
}

} // namespace runbolt::test
