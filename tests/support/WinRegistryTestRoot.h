// SPDX-License-Identifier: GPL-3.0-or-later
// A key of the test's own under HKEY_CURRENT_USER\Software\RunboltTest, deleted with everything in it afterwards.
#pragma once

#include "store/WinRegistryKeyStore.h"

#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <random>
#include <string>

namespace runbolt::test {

// Deletes parent\name and everything beneath it. Names are collected before deleting: deleting while
// enumerating by index would skip every second key.
inline void DeleteTree(Key& parent, const std::string& name) {
    std::unique_ptr<Key> key;
    try {
        key = parent.openKey(name);
    } catch (const KeyStoreError& error) {
        if (error.status() == KeyStatus::NotFound)
            return;
        throw;
    }
    for (const std::string& child : key->subkeyNames())
        DeleteTree(*key, child);
    key.reset();
    parent.deleteKey(name);
}

class WinRegistryTestRoot {
public:
    static constexpr const char* kParent = "Software\\RunboltTest";

    WinRegistryTestRoot() {
        std::random_device random;
        name_ =
            "run-" + std::to_string(GetCurrentProcessId()) + "-" + std::to_string(random()) + std::to_string(random());
        path_ = std::string(kParent) + "\\" + name_;
        WinRegistryKeyStore create{path_};
    }
    ~WinRegistryTestRoot() {
        try {
            WinRegistryKeyStore user;
            auto parent = user.createKey(kParent);
            DeleteTree(*parent, name_);
            if (!parent->subkeyNames().empty() || !parent->valueNames().empty())
                return; // another run is still using it; its own clean-up removes it
            parent.reset();
            RemoveParent(user);
        } catch (const KeyStoreError& error) {
            ADD_FAILURE() << "Cannot remove the test keys at HKEY_CURRENT_USER\\" << path_ << ": " << error.what();
        }
    }
    WinRegistryTestRoot(const WinRegistryTestRoot&) = delete;
    WinRegistryTestRoot& operator=(const WinRegistryTestRoot&) = delete;

    // The path of the root below HKEY_CURRENT_USER.
    const std::string& path() const { return path_; }
    // A store whose top is the root.
    std::unique_ptr<KeyStore> Open() const { return std::make_unique<WinRegistryKeyStore>(path_); }

private:
    static void RemoveParent(KeyStore& user) {
        try {
            user.createKey("Software")->deleteKey("RunboltTest");
        } catch (const KeyStoreError& error) {
            // Another run may have made its own key in the parent since it was looked at.
            if (error.status() != KeyStatus::AccessDenied)
                throw;
        }
    }

    std::string name_;
    std::string path_;
};

} // namespace runbolt::test
