// SPDX-License-Identifier: GPL-3.0-or-later
// A second program over the same store file, for the tests that need another process.
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>
#include <thread>

using namespace runbolt;

namespace {

// Status 2 means a bad command line, as distinct from the 1 that main returns for an exception.
int Usage() {
    std::fputs("usage: store_helper write FILE GROUP IDENT TEXT\n"
               "       store_helper hold FILE MILLISECONDS   (keeps a write transaction open, says \"held\")\n"
               "       store_helper crash FILE GROUP COUNT   (writes COUNT entries, then is killed)\n",
               stderr);
    return 2;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3)
        return Usage();
    const std::string command = argv[1];
    try {
        SqliteKeyStore hive(argv[2]);
        // argc counts the program name and the command too, so four operands make 6.
        if (command == "write" && argc == 6) {
            GroupStore(hive).WriteEntry(argv[3], argv[4], argv[5]);
            return 0;
        }
        if (command == "hold" && argc == 4) {
            hive.RunAtomically([&] {
                GroupStore(hive).WriteEntry("held", "1", "by the helper");
                // Printed inside the callback and after the write, so whoever reads "held" knows
                // the transaction is already under way.
                std::puts("held");
                // A piped stdout is normally block-buffered; without the flush the word would not
                // arrive until the hold was over.
                std::fflush(stdout);
                std::this_thread::sleep_for(std::chrono::milliseconds(std::stoi(argv[3])));
            });
            return 0;
        }
        if (command == "crash" && argc == 5) {
            GroupStore groups(hive);
            const int count = std::stoi(argv[4]);
            // Idents start at 1: a COUNT of 3 writes "1", "2" and "3", then "Nos" with the text
            // "3".
            for (int i = 1; i <= count; ++i)
                groups.WriteEntry(argv[3], std::to_string(i), "entry " + std::to_string(i));
            groups.WriteEntry(argv[3], "Nos", std::to_string(count));
            std::raise(SIGKILL); // no destructor runs: the database is never closed
        }
    } catch (const std::exception& failure) {
        // A MILLISECONDS or COUNT that std::stoi cannot parse also ends here.
        std::fprintf(stderr, "store_helper: %s\n", failure.what());
        return 1;
    }
    // Reached by an unknown command or a wrong operand count, after the store object has been
    // constructed on FILE.
    return Usage();
}
