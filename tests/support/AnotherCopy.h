// SPDX-License-Identifier: GPL-3.0-or-later
// Changes made to the store as another running copy of Runbolt makes them: from a process of its own.
#pragma once

#include "TempStore.h"
#include "WriteGroup.h"

#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace runbolt::test {

// Writes the group name with entries from a child process over its own handle on store; true when it did.
inline bool WriteGroupAsAnotherCopy(const TempStore& store, const std::string& name,
                                    const std::vector<std::string>& entries) {
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        int status = 1;
        try {
            WriteGroup(*store.OpenAgain(), name, entries);
            status = 0;
        } catch (...) {
        }
        _exit(status);
    }
    int status = -1;
    return waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace runbolt::test
