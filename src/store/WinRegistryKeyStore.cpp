// SPDX-License-Identifier: GPL-3.0-or-later
// KeyStore over the current user's registry: one owned HKEY per Key, changes undone by a journal on failure.
#include "store/WinRegistryKeyStore.h"

#include "store/WinRegistryHandle.h"
#include "store/WinRegistryJournal.h"
#include "store/WinRegistryKey.h"

namespace runbolt {

struct WinRegistryKeyStore::State {
    std::shared_ptr<winreg::Journal> journal = std::make_shared<winreg::Journal>();
};

WinRegistryKeyStore::WinRegistryKeyStore(const std::string& base) : state_(std::make_unique<State>()) {
    const std::unique_ptr<Key> user =
        winreg::OpenKey(winreg::KeyHandle::Borrowed(HKEY_CURRENT_USER), state_->journal, std::wstring());
    top_ = user->createKey(base);
}

WinRegistryKeyStore::~WinRegistryKeyStore() = default;

std::unique_ptr<Key> WinRegistryKeyStore::createKey(const std::string& path) {
    return top_->createKey(path);
}

void WinRegistryKeyStore::RunAtomically(const std::function<void()>& work) {
    winreg::RunUndoable(*state_->journal, work);
}

} // namespace runbolt
