// runbolt-groups: Runbolt's groups from the command line.
#include "GroupsCommand.h"
#include "ProgramArguments.h"
#include "StandardStreams.h"

int main(int argc, char* argv[]) {
    const int status = runbolt::RunGroupsCommand(runbolt::ProgramArguments(argc, argv), runbolt::StandardOutput(),
                                                 runbolt::StandardError());
    runbolt::StandardOutput().flush();
    return status;
}
