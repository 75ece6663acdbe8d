// SPDX-License-Identifier: GPL-3.0-or-later
// The child's output taken a line at a time, the same over either platform's pipe.
#include "ChildProcess.h"

namespace runbolt::test {

bool ChildProcess::ReadLine(std::string& line) {
    for (;;) {
        const auto end = buffer_.find('\n');
        if (end != std::string::npos) {
            line = buffer_.substr(0, end);
            buffer_.erase(0, end + 1);
            // a child writing through a C runtime that ends lines in CR LF
            if (!line.empty() && line.back() == '\r')
                line.pop_back();
            return true;
        }
        char chunk[4096];
        const std::size_t got = ReadSome(chunk, sizeof chunk);
        if (got == 0)
            return false;
        buffer_.append(chunk, got);
    }
}

std::string ChildProcess::ReadAll() {
    std::string all;
    for (std::string line; ReadLine(line);)
        all += line + "\n";
    return all + buffer_;
}

} // namespace runbolt::test
