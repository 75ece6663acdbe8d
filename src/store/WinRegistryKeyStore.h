// SPDX-License-Identifier: GPL-3.0-or-later
// The key store over the Windows registry of the current user: the default on Windows.
#pragma once

#include "store/KeyStore.h"

#include <memory>
#include <string>

namespace runbolt {

// Names and string data are UTF-8 here and UTF-16 in the registry, so every character the ANSI functions could
// write reaches the registry unchanged. Text that is not valid UTF-8 is refused (InvalidParameter).
class WinRegistryKeyStore : public KeyStore {
public:
    // The top of the hive is HKEY_CURRENT_USER\base, created when absent; HKEY_CURRENT_USER itself when base is
    // empty. A base lets tests work in a key of their own without touching the user's groups.
    // Throws KeyStoreError when base cannot be opened or created, or the system will not make the session's mutex
    // that keeps the units of every store over it in turn.
    explicit WinRegistryKeyStore(const std::string& base = {});
    ~WinRegistryKeyStore() override;
    WinRegistryKeyStore(const WinRegistryKeyStore&) = delete;
    WinRegistryKeyStore& operator=(const WinRegistryKeyStore&) = delete;

    std::unique_ptr<Key> createKey(const std::string& path) override;
    // The registry cannot hold changes back until a commit, so each change made inside work is journalled and,
    // when work throws, undone newest first. Other handles see the changes while work runs, but no other store over
    // the same key runs work of its own meanwhile, in this process or another (a copy of Runbolt checking that a
    // name is free and then saving the group under it is one step). When another such unit goes on for longer than
    // kStoreWaitMs, work does not run: KeyStoreError(IoError) says the store was held.
    void RunAtomically(const std::function<void()>& work) override;
    // work runs while no other store over the same key runs RunAtomically, so it reads no change half made; and
    // while it runs, their units wait (each for at most kStoreWaitMs, as this one waits for theirs).
    void ReadAtomically(const std::function<void()>& work) override;

private:
    struct State;
    std::unique_ptr<State> state_;
    std::unique_ptr<Key> top_;
};

} // namespace runbolt
