// runbolt-groups: Runbolt's groups from the command line.
#include "GroupsCommand.h"
#include "ProgramArguments.h"

#include <iostream>

int main(int argc, char* argv[]) {
    return runbolt::RunGroupsCommand(runbolt::ProgramArguments(argc, argv), std::cout, std::cerr);
}
