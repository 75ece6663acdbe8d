// SPDX-License-Identifier: GPL-3.0-or-later
// A Windows console shows bytes in its code page, which is seldom UTF-8 and, even set to it, garbles what lies
// beyond it under some consoles: the text goes to a console as UTF-16 instead. A file or a pipe gets UTF-8, through
// the C runtime as before (a line ends in CR LF there).
#include "cli/StandardStreams.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <iostream>
#include <streambuf>
#include <string>

namespace runbolt {

namespace {

// Collects UTF-8 and writes it to the console whole characters at a time: a character split between two writes
// waits for the rest.
class ConsoleBuffer : public std::streambuf {
public:
    explicit ConsoleBuffer(HANDLE console) : console_(console) {}
    ~ConsoleBuffer() override { sync(); }

protected:
    int_type overflow(int_type c) override {
        if (traits_type::eq_int_type(c, traits_type::eof()))
            return sync() == 0 ? traits_type::not_eof(c) : traits_type::eof();
        pending_ += traits_type::to_char_type(c);
        if (pending_.size() >= kFlushAt && sync() != 0)
            return traits_type::eof();
        return c;
    }
    std::streamsize xsputn(const char* text, std::streamsize count) override {
        pending_.append(text, static_cast<std::size_t>(count));
        if (pending_.size() >= kFlushAt && sync() != 0)
            return 0;
        return count;
    }
    int sync() override {
        const std::size_t whole = WholeCharacters();
        if (whole == 0)
            return 0;
        std::wstring wide(whole, L'\0');
        const int units = ::MultiByteToWideChar(CP_UTF8, 0, pending_.data(), static_cast<int>(whole), wide.data(),
                                                static_cast<int>(wide.size()));
        pending_.erase(0, whole);
        for (int written = 0; written < units;) {
            DWORD done = 0;
            if (!::WriteConsoleW(console_, wide.data() + written, static_cast<DWORD>(units - written), &done,
                                 nullptr) ||
                done == 0)
                return -1;
            written += static_cast<int>(done);
        }
        return 0;
    }

private:
    static constexpr std::size_t kFlushAt = 16 * 1024;

    // How much of pending_ ends on a character boundary: all of it, less a last sequence still incomplete.
    std::size_t WholeCharacters() const {
        const std::size_t size = pending_.size();
        std::size_t start = size;
        // The last sequence's first byte lies at most three bytes back.
        while (start > 0 && size - start < 4 && (static_cast<unsigned char>(pending_[start - 1]) & 0xC0) == 0x80)
            --start;
        if (start == 0)
            return size;
        const auto lead = static_cast<unsigned char>(pending_[start - 1]);
        const std::size_t length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
        return size - (start - 1) < length ? start - 1 : size;
    }

    HANDLE console_;
    std::string pending_;
};

bool IsConsole(HANDLE handle) {
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && handle != nullptr && ::GetConsoleMode(handle, &mode) != 0;
}

} // namespace

std::ostream& StandardOutput() {
    static const HANDLE handle = ::GetStdHandle(STD_OUTPUT_HANDLE);
    if (!IsConsole(handle))
        return std::cout;
    static ConsoleBuffer buffer(handle);
    static std::ostream console(&buffer);
    return console;
}

std::ostream& StandardError() {
    static const HANDLE handle = ::GetStdHandle(STD_ERROR_HANDLE);
    if (!IsConsole(handle))
        return std::cerr;
    static ConsoleBuffer buffer(handle);
    static std::ostream console(&buffer);
    // As std::cerr: unbuffered, and what was written to the output before it is shown first.
    console.setf(std::ios::unitbuf);
    console.tie(&StandardOutput());
    return console;
}

} // namespace runbolt
