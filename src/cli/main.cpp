// runbolt-groups: Runbolt's groups from the command line.
#include "GroupsCommand.h"

#include <iostream>

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    return runbolt::RunGroupsCommand(args, std::cout, std::cerr);
}
