// SPDX-License-Identifier: GPL-3.0-or-later
// What the store worker does differently by platform (StoreWorker_posix.cpp, _win.cpp).
#pragma once

#include "store/KeyStore.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace runbolt::test {

// Prints why the worker stopped; its exit status.
int Fail(const std::string& why);

// The store at where: a store file, or on Windows a key below HKEY_CURRENT_USER.
std::unique_ptr<KeyStore> OpenWorkerStore(const std::string& where);

// Runs read or fill, which limit the size a file may grow to; nothing when args are neither, or there is no such
// limit.
std::optional<int> RunLimitedCommand(const std::vector<std::string>& args);

} // namespace runbolt::test
