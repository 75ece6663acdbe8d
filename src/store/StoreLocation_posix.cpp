// SPDX-License-Identifier: GPL-3.0-or-later
// Stores are SQLite files here, the user's own at its fixed place.
#include "store/StoreLocation.h"

#include "store/SqliteKeyStore.h"

namespace runbolt {

std::optional<std::string> OwnStoreFile() {
    return SqliteKeyStore::DefaultPath();
}

std::unique_ptr<KeyStore> OpenStoreFile(const std::string& file) {
    return std::make_unique<SqliteKeyStore>(file);
}

bool OpensStoreFiles() {
    return true;
}

} // namespace runbolt
