// SPDX-License-Identifier: GPL-3.0-or-later
// The conformance suite and the group rules over the SQLite backend, each test in a fresh temporary database.
#include "GroupRules.h"
#include "KeyStoreConformance.h"
#include "TempDir.h"
#include "TempStore.h"
#include "store/SqliteKeyStore.h"

#include <optional>

namespace runbolt::test {
namespace {

KeyStoreBackend SqliteBackend() {
    auto dir = std::make_shared<std::optional<TempDir>>();
    return KeyStoreBackend{
        "Sqlite",
        [dir] { dir->emplace(); },
        [dir] { return std::make_unique<SqliteKeyStore>(((*dir)->path() / "registry.db").string()); },
        [dir] { dir->reset(); },
    };
}

INSTANTIATE_TEST_SUITE_P(Sqlite, KeyStoreConformance, ::testing::Values(SqliteBackend()), BackendName);
INSTANTIATE_TEST_SUITE_P(Sqlite, GroupRules, ::testing::Values(SqliteBackend()), BackendName);

} // namespace
} // namespace runbolt::test
