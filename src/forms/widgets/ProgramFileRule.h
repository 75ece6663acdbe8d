// SPDX-License-Identifier: GPL-3.0-or-later
// Which of a folder's regular files the file list offers as programs.
#pragma once

#include <functional>

namespace runbolt {

// How the system marks a file as a program.
enum class ProgramMark {
    Ending,           // Windows: by its name's ending, which the mask names
    ExecutePermission // Linux and other Unix systems: program files carry no ending, only the right to run them
};

// The mark of the system the program runs on (ProgramFileRule_win.cpp, ProgramFileRule_posix.cpp).
ProgramMark HostProgramMark();

// Whether the file list shows a regular file whose name matchesMask. Where programs are marked by permission it
// also shows every file the user may execute; mayExecute is asked only then, as it costs a look at the file.
bool IsListedFile(bool matchesMask, const std::function<bool()>& mayExecute, ProgramMark mark = HostProgramMark());

} // namespace runbolt
