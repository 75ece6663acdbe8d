// SPDX-License-Identifier: GPL-3.0-or-later
// A second program on the same store, for the tests that kill it, run two of it at once, or limit its file size.
//   save FILE GROUP N         write entries 1..N, each followed by "Nos"; prints i once both are stored
//   create FILE PREFIX TAG N ROUNDS
//                             saves the groups "PREFIX 0" … "PREFIX ROUNDS-1" as the Create Group window does, each
//                             of N entries EntryText(TAG, i), each once "go" is read; prints "created NAME" or
//                             "taken NAME" once each is done
//   churn FILE PREFIX STEPS   waits for "go", runs the churn plan, prints "done", waits for "list", prints ListGroups
//   rename FILE N             saves "Ping" with N entries, then renames it to "Pong" and back for ever, printing
//                             each name once the group stands under it
//   read FILE [LIMIT [room]]  with no file allowed to grow past LIMIT bytes (0 unless given: a full disk), opens the
//                             store and prints each group with its entries, "group\tident\ttext" a line, then "end",
//                             then tries to add the entry "More" to the first group and prints "write failed:
//                             MESSAGE\tCAUSE" or "written"; with "room", then lifts the limit (room was made on the
//                             disk) and tries the same write again, printing the same way
//   watch FILE                opens the store, prints "open", then lists the groups and reads each one's "Nos" for ever
//   fill FILE LIMIT           with files limited to LIMIT bytes, writes groups of 20 entries until a write fails,
//                             then prints "failed: MESSAGE\tCAUSE", checks what it wrote reads back, prints "readable"
#include "WorkerPlan.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <exception>
#include <iostream>
#include <string>
#include <sys/resource.h>
#include <vector>

using namespace runbolt;
using namespace runbolt::test;

namespace {

int Fail(const std::string& why) {
    std::cerr << "store_worker: " << why << std::endl;
    return 2;
}

int Save(const std::string& file, const std::string& group, int count) {
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    for (int i = 1; i <= count; ++i) {
        groups.WriteEntry(group, std::to_string(i), EntryText(group, i));
        groups.WriteEntry(group, "Nos", std::to_string(i));
        std::cout << i << std::endl;
    }
    return 0;
}

int Create(const std::string& file, const std::string& prefix, const std::string& tag, int count, int rounds) {
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    std::vector<std::string> entries;
    for (int i = 1; i <= count; ++i)
        entries.push_back(EntryText(tag, i));
    std::string line;
    for (int round = 0; round < rounds; ++round) {
        if (!std::getline(std::cin, line) || line != "go")
            return Fail("no go");
        const std::string name = prefix + " " + std::to_string(round);
        std::cout << (groups.CreateGroup(name, entries) ? "created " : "taken ") << name << std::endl;
    }
    return 0;
}

int Rename(const std::string& file, int count) {
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    for (int i = 1; i <= count; ++i)
        groups.WriteEntry("Ping", std::to_string(i), EntryText("Ping", i));
    groups.WriteEntry("Ping", "Nos", std::to_string(count));
    std::cout << "Ping" << std::endl;
    for (std::string from = "Ping", to = "Pong";; std::swap(from, to)) {
        groups.MoveGroup(from, to);
        if (!groups.GroupExists(to) || groups.GroupExists(from))
            return Fail("renaming " + from + " to " + to + " did not take");
        std::cout << to << std::endl;
    }
}

int Churn(const std::string& file, const std::string& prefix, int steps) {
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    std::string line;
    if (!std::getline(std::cin, line) || line != "go")
        return Fail("no go");
    GroupModel model;
    std::vector<std::string> listed;
    for (int i = 0; i < steps; ++i) {
        const ChurnStep step = ChurnPlan(prefix, i);
        switch (step.kind) {
        case ChurnStep::Write:
            groups.WriteEntry(step.group, step.ident, step.text);
            if (groups.ReadEntry(step.group, step.ident, "Error") != step.text)
                return Fail("step " + std::to_string(i) + ": " + step.group + " does not read back");
            break;
        case ChurnStep::Erase:
            if (groups.EraseGroup(step.group) != (model.count(step.group) == 1))
                return Fail("step " + std::to_string(i) + ": erasing " + step.group + " answered wrongly");
            break;
        case ChurnStep::List:
            groups.ListGroups(listed);
            for (const auto& [name, values] : model)
                if (std::find(listed.begin(), listed.end(), name) == listed.end())
                    return Fail("step " + std::to_string(i) + ": " + name + " is not listed");
            break;
        }
        Apply(model, step);
    }
    std::cout << "done" << std::endl;
    if (!std::getline(std::cin, line) || line != "list")
        return Fail("no list");
    groups.ListGroups(listed);
    for (const auto& name : listed)
        std::cout << name << "\n";
    std::cout << "end" << std::endl;
    return 0;
}

int Fill(const std::string& file, long limit) {
    SqliteKeyStore hive(file); // opened before the limit, as a running program would be
    GroupStore groups(hive);
    std::signal(SIGXFSZ, SIG_IGN); // a write past the limit then fails with EFBIG instead of ending the process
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

int Watch(const std::string& file) {
    SqliteKeyStore hive(file);
    GroupStore groups(hive);
    std::cout << "open" << std::endl;
    std::vector<std::string> names;
    for (;;) {
        groups.ListGroups(names);
        for (const std::string& name : names)
            groups.ReadEntry(name, "Nos", "Error");
    }
}

int main(int argc, char* argv[]) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    try {
        if (args.size() == 4 && args[0] == "save")
            return Save(args[1], args[2], std::stoi(args[3]));
        if (args.size() == 4 && args[0] == "churn")
            return Churn(args[1], args[2], std::stoi(args[3]));
        if (args.size() == 6 && args[0] == "create")
            return Create(args[1], args[2], args[3], std::stoi(args[4]), std::stoi(args[5]));
        if (args.size() == 3 && args[0] == "rename")
            return Rename(args[1], std::stoi(args[2]));
        if (args.size() >= 2 && args.size() <= 4 && args[0] == "read" && (args.size() < 4 || args[3] == "room"))
            return Read(args[1], args.size() > 2 ? std::stoul(args[2]) : 0, args.size() == 4);
        if (args.size() == 2 && args[0] == "watch")
            return Watch(args[1]);
        if (args.size() == 3 && args[0] == "fill")
            return Fill(args[1], std::stol(args[2]));
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
    return Fail("usage: save FILE GROUP N | create FILE PREFIX TAG N ROUNDS | churn FILE PREFIX STEPS | rename FILE N "
                "| read FILE [LIMIT [room]] | watch FILE | fill FILE LIMIT");
}
