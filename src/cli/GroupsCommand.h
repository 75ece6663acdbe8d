// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups: list, show, create, rename, delete, export and import Runbolt's groups from the command line.
#pragma once

#include <exception>
#include <functional>
#include <iosfwd>
#include <memory>
#include <string>
#include <vector>

namespace runbolt {

class KeyStore;

// Exit statuses of runbolt-groups.
enum GroupsCommandStatus : int {
    kCommandDone = 0,
    kCommandFailed = 1, // the command ran and could not finish; the message says why
    kCommandMisused = 2 // the command line itself is wrong
};

// The text runbolt-groups prints for a failure, without the program's name: the message, and for a store failure
// whose cause is known, ": " and the cause; control characters escaped as list and show escape them.
std::string FailureText(const std::exception& failure);

// Runs runbolt-groups with args (the words after the program's name): results on out, messages on err.
int RunGroupsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

// Opens the store a command works on when no --store names one.
using OwnStoreOpener = std::function<std::unique_ptr<KeyStore>()>;
// The same over the store openOwn opens in place of the user's own: on Windows the user's own is the registry
// itself, and a test keeps to a key of its own.
int RunGroupsCommand(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
                     const OwnStoreOpener& openOwn);

} // namespace runbolt
