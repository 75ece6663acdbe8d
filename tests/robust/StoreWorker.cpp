// SPDX-License-Identifier: GPL-3.0-or-later
// A second program on the same store, for the tests that kill it, run two of it at once, or limit its file size.
// FILE is the store's file, or on Windows its key below HKEY_CURRENT_USER (StoreWorker_posix.cpp, _win.cpp); read and
// fill set a POSIX limit on a file's size, and are there alone.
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
#include "StoreWorker.h"
#include "WorkerPlan.h"
#include "store/GroupStore.h"

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

using namespace runbolt;
using namespace runbolt::test;

namespace runbolt::test {

int Fail(const std::string& why) {
    std::cerr << "store_worker: " << why << std::endl;
    return 2;
}

} // namespace runbolt::test

namespace {

int Save(const std::string& file, const std::string& group, int count) {
    const auto hive = OpenWorkerStore(file);
    GroupStore groups(*hive);
    for (int i = 1; i <= count; ++i) {
        groups.WriteEntry(group, std::to_string(i), EntryText(group, i));
        groups.WriteEntry(group, "Nos", std::to_string(i));
        std::cout << i << std::endl;
    }
    return 0;
}

int Create(const std::string& file, const std::string& prefix, const std::string& tag, int count, int rounds) {
    const auto hive = OpenWorkerStore(file);
    GroupStore groups(*hive);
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
    const auto hive = OpenWorkerStore(file);
    GroupStore groups(*hive);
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
    const auto hive = OpenWorkerStore(file);
    GroupStore groups(*hive);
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

} // namespace

int Watch(const std::string& file) {
    const auto hive = OpenWorkerStore(file);
    GroupStore groups(*hive);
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
        if (args.size() == 2 && args[0] == "watch")
            return Watch(args[1]);
        if (const auto status = RunLimitedCommand(args))
            return *status;
    } catch (const std::exception& failure) {
        return Fail(failure.what());
    }
    return Fail("usage: save FILE GROUP N | create FILE PREFIX TAG N ROUNDS | churn FILE PREFIX STEPS | rename FILE N "
                "| read FILE [LIMIT [room]] | watch FILE | fill FILE LIMIT");
}
