// SPDX-License-Identifier: GPL-3.0-or-later
// Another copy elsewhere than Windows: a child process of its own, over its own handle on the store file.
#include "AnotherCopy.h"

#include "WriteGroup.h"

#include <sys/wait.h>
#include <unistd.h>

namespace runbolt::test {

bool WriteGroupAsAnotherCopy(const TempStore& store, const std::string& name, const std::vector<std::string>& entries) {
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
