// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups: Runbolt's groups from the command line.
#include "cli/GroupsCommand.h"
#include "cli/ProgramArguments.h"
#include "cli/StandardStreams.h"
#include "store/FileSizeLimit.h"

int main(int argc, char* argv[]) {
    // Comes before the command runs, so that it already applies to whatever the command writes.
    runbolt::FailWritesPastTheFileSizeLimit();
    const int status = runbolt::RunGroupsCommand(runbolt::ProgramArguments(argc, argv), runbolt::StandardOutput(),
                                                 runbolt::StandardError());
    // Pushes out text still buffered before the process ends with status.
    runbolt::StandardOutput().flush();
    return status;
}
