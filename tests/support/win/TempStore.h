// SPDX-License-Identifier: GPL-3.0-or-later
// The Windows form of the tests' store: a registry key of the test's own, deleted afterwards, so no test touches the
// user's groups under HKEY_CURRENT_USER\Software\PLW. The window tests' build for Windows finds this file first.
#pragma once

#include "TempDir.h"
#include "WinRegistryTestRoot.h"
#include "store/GroupStore.h"

#include <memory>

namespace runbolt::test {

class TempStore {
    WinRegistryTestRoot root_; // made before the store over it, removed after it

public:
    TempStore() : hive(root_.Open()) {}
    // A handle of its own on the same key, as another copy of Runbolt opens it.
    std::unique_ptr<KeyStore> OpenAgain() const { return root_.Open(); }
    // A second handle on the root key, as another window would hold.
    GroupStore Groups() { return GroupStore(*hive); }

    std::unique_ptr<KeyStore> hive;
};

} // namespace runbolt::test
