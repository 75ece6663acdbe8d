// SPDX-License-Identifier: GPL-3.0-or-later
// The store worker over a store file, and its commands that limit the size a file may grow to.
#include "StoreWorker.h"
#include "WorkerPlan.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <csignal>
#include <iostream>
#include <sys/resource.h>

namespace runbolt::test {

// Opens the worker's store and runs the two commands that work under a file size limit,
// RLIMIT_FSIZE. RunLimitedCommand picks one from the arguments, or returns nothing so that main
// falls through to its usage message. Both commands ignore SIGXFSZ, so a write past the limit
// comes back as a StoreError, whose message and cause are printed to standard output. Fill opens
// the store before setting the limit, while Read sets it first, so that opening and listing run
// under it too.
std::unique_ptr<KeyStore> OpenWorkerStore(const std::string& file) {
    return std::make_unique<SqliteKeyStore>(file);
}

namespace {

int Fill(const std::string& file, long limit) {
    SqliteKeyStore hive(file); // opened before the limit, as a running program would be
    GroupStore groups(hive);
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG instead of ending the process
    // Lowers the hard limit as well as the soft one: nothing here raises it again, and the
    // read-back below runs under it.
    const rlimit size{static_cast<rlim_t>(limit), static_cast<rlim_t>(limit)};
    if (setrlimit(RLIMIT_FSIZE, &size) != 0)
        return Fail("setrlimit");
    int written = 0;
    try {
        for (int g = 0;; ++g) {
            const std::string group = "Fill " + std::to_string(g);
            for (int i = 1; i <= 20; ++i) {
                groups.WriteEntry(group, std::to_string(i), EntryText(group, i) + std::string(200, 'x'));
                std::cout << group << "\t" << i << std::endl;
                // Counted only once WriteEntry has returned, so the entry that failed is left out
                // of the check below.
                ++written;
            }
        }
    } catch (const StoreError& failure) {
        std::cout << "failed: " << failure.what() << "\t" << failure.cause() << std::endl;
    }
    if (written == 0)
        return Fail("nothing could be written under the limit");
    for (int g = 0; g * 20 < written; ++g) {
        const std::string group = "Fill " + std::to_string(g);
        // With 45 written, groups 0 and 1 are checked whole and group 2 stops at entry 5, since 2
        // * 20 + 5 is 45.
        for (int i = 1; i <= 20 && g * 20 + i <= written; ++i)
            if (groups.ReadEntry(group, std::to_string(i), "Error") != EntryText(group, i) + std::string(200, 'x'))
                return Fail(group + " entry " + std::to_string(i) + " is not readable after the failure");
    }
    std::cout << "readable" << std::endl;
    return 0;
}

// Tries to add "More" to group, printing the outcome.
void TryWrite(GroupStore& groups, const std::string& group) {
    try {
        groups.WriteEntry(group, "More", "c:\\more.exe");
        std::cout << "written" << std::endl;
    } catch (const StoreError& failure) {
        std::cout << "write failed: " << failure.what() << "\t" << failure.cause() << std::endl;
    }
}

int Read(const std::string& file, rlim_t limit, bool room) {
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit size{};
    if (getrlimit(RLIMIT_FSIZE, &size) != 0)
        return Fail("getrlimit");
    // Only the soft limit is lowered; the hard one stays, so the soft limit can be raised back to
    // it later without privileges.
    const rlim_t unlimited = size.rlim_max;
    size.rlim_cur = limit;
    if (setrlimit(RLIMIT_FSIZE, &size) != 0)
        return Fail("setrlimit");
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    std::vector<std::string> names;
    groups.ListGroups(names);
    for (const auto& group : names) {
        const int count = std::stoi(groups.ReadEntry(group, "Nos", "0"));
        std::vector<std::string> idents{"Nos"};
        for (int i = 1; i <= count; ++i)
            idents.push_back(std::to_string(i));
        std::vector<std::string> texts;
        groups.ReadEntries(group, idents, "Error", texts);
        for (std::size_t i = 0; i < idents.size(); ++i)
            std::cout << group << "\t" << idents[i] << "\t" << texts[i] << "\n";
    }
    std::cout << "end" << std::endl;
    // On a store with no groups, at() throws and main reports the failure.
    TryWrite(groups, names.at(0));
    if (room) {
        size.rlim_cur = unlimited;
        if (setrlimit(RLIMIT_FSIZE, &size) != 0)
            return Fail("setrlimit");
        TryWrite(groups, names.at(0));
    }
    return 0;
}

} // namespace

std::optional<int> RunLimitedCommand(const std::vector<std::string>& args) {
    // The size tests come first, so args[0] and args[3] are read only when present; "room" needs
    // an explicit LIMIT before it.
    if (args.size() >= 2 && args.size() <= 4 && args[0] == "read" && (args.size() < 4 || args[3] == "room"))
        return Read(args[1], args.size() > 2 ? std::stoul(args[2]) : 0, args.size() == 4);
    if (args.size() == 3 && args[0] == "fill")
        return Fill(args[1], std::stol(args[2]));
    return std::nullopt;
}

} // namespace runbolt::test
