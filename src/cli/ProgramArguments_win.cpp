// SPDX-License-Identifier: GPL-3.0-or-later
// Windows hands a program its command line as UTF-16.
#include "cli/ProgramArguments.h"

#include "regfile/TextCodec.h"

#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#include <windows.h>

#include <shellapi.h>

namespace runbolt {

std::vector<std::string> ProgramArguments(int argc, char* argv[]) {
    int count = 0;
    wchar_t** words = ::CommandLineToArgvW(::GetCommandLineW(), &count);
    if (!words)
        return std::vector<std::string>(argv + 1, argv + argc);
    std::vector<std::string> args;
    for (int i = 1; i < count; ++i) {
        const std::u16string units(words[i], words[i] + wcslen(words[i]));
        // A word with an unpaired surrogate cannot be UTF-8; U+FFFD stands for it, as Windows shows it.
        const auto utf8 = regtext::Utf16ToUtf8(units);
        args.push_back(utf8 ? *utf8 : std::string("\xEF\xBF\xBD"));
    }
    ::LocalFree(words);
    return args;
}

} // namespace runbolt
