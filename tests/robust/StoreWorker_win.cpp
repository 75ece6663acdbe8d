// SPDX-License-Identifier: GPL-3.0-or-later
// The store worker over the registry: the store is a key below HKEY_CURRENT_USER, shared with the test through the
// system, and there is no file whose size could be limited.
#include "StoreWorker.h"
#include "store/WinRegistryKeyStore.h"

namespace runbolt::test {

std::unique_ptr<KeyStore> OpenWorkerStore(const std::string& key) {
    return std::make_unique<WinRegistryKeyStore>(key);
}

std::optional<int> RunLimitedCommand(const std::vector<std::string>&) {
    return std::nullopt;
}

} // namespace runbolt::test
