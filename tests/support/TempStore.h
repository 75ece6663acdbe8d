// SPDX-License-Identifier: GPL-3.0-or-later
// A store in a temporary folder that the test owns, so no test touches the user's groups.
#pragma once

#include "TempDir.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <random>
#include <string>

namespace runbolt::test {

// XDG_CONFIG_HOME pointed into a temporary folder, with the store opened at its default path there.
class TempStore {
public:
    TempStore() {
        previous_ =
            std::getenv("XDG_CONFIG_HOME") ? std::optional<std::string>(std::getenv("XDG_CONFIG_HOME")) : std::nullopt;
        setenv("XDG_CONFIG_HOME", dir_.path().c_str(), 1);
        hive = std::make_unique<SqliteKeyStore>(SqliteKeyStore::DefaultPath());
    }
    ~TempStore() {
        hive.reset();
        if (previous_)
            setenv("XDG_CONFIG_HOME", previous_->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
    std::string File() const { return SqliteKeyStore::DefaultPath(); }
    // A handle of its own on the same store, as another copy of Runbolt opens it.
    std::unique_ptr<KeyStore> OpenAgain() const { return std::make_unique<SqliteKeyStore>(File()); }
    // A second handle on the root key, as another window would hold.
    GroupStore Groups() { return GroupStore(*hive); }

    std::unique_ptr<KeyStore> hive;

private:
    TempDir dir_;
    std::optional<std::string> previous_;
};

} // namespace runbolt::test
