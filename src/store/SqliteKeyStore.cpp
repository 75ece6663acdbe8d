// Placeholder until the SQLite backend lands.
#include "SqliteKeyStore.h"

namespace runbolt {
struct SqliteKeyStore::Database {};
SqliteKeyStore::SqliteKeyStore(const std::string&) {}
SqliteKeyStore::~SqliteKeyStore() = default;
std::string SqliteKeyStore::DefaultPath() { return {}; }
std::unique_ptr<Key> SqliteKeyStore::createKey(const std::string&) { throw KeyStoreError(KeyStatus::IoError, "not yet built"); }
} // namespace runbolt
