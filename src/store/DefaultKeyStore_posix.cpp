// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own store where there is no registry: the SQLite file at its default path.
#include "store/DefaultKeyStore.h"

#include "store/SqliteKeyStore.h"

namespace runbolt {

std::unique_ptr<KeyStore> OpenDefaultKeyStore() {
    return std::make_unique<SqliteKeyStore>(SqliteKeyStore::DefaultPath());
}

} // namespace runbolt
