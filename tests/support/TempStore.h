// SPDX-License-Identifier: GPL-3.0-or-later
// A store that the test owns, so no test touches the user's groups: an SQLite file in a temporary folder, or on
// Windows a registry key of the test's own (TempStore_posix.cpp, TempStore_win.cpp).
#pragma once

#include "store/GroupStore.h"
#include "store/KeyStore.h"

#include <memory>
#include <string>

namespace runbolt::test {

class TempStore {
    struct Place; // where the store is kept: made before the store over it, removed after it
    std::unique_ptr<Place> place_;

public:
    TempStore();
    ~TempStore();
    TempStore(const TempStore&) = delete;
    TempStore& operator=(const TempStore&) = delete;

    // Whether the store keeps names and text that are not UTF-8 byte for byte, as the SQLite file does; the registry
    // keeps them as UTF-16, so such bytes cannot be stored there to begin with.
    static bool KeepsBytesThatAreNotUtf8();
    // Where the store is kept: its file, or on Windows its key below HKEY_CURRENT_USER.
    std::string File() const;
    // A handle of its own on the same store, as another copy of Runbolt opens it.
    std::unique_ptr<KeyStore> OpenAgain() const;
    // A second handle on the root key, as another window would hold.
    GroupStore Groups() { return GroupStore(*hive); }

    std::unique_ptr<KeyStore> hive;
};

} // namespace runbolt::test
