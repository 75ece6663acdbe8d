// SPDX-License-Identifier: GPL-3.0-or-later
// The key store in one SQLite database: keys and values in two tables, names compared through an upper-cased column.
#include "store/SqliteKeyStore.h"
#include "store/SqliteDatabase.h"
#include "store/SqliteKey.h"
#include "store/SqliteOpen.h"

#include <cstdlib>
#include <filesystem>

#include <pwd.h>
#include <unistd.h>

namespace runbolt {

using sqlite::Transaction;

// Every key handle made later shares this one Database, so all of them use the same connection and
// transaction state.
SqliteKeyStore::SqliteKeyStore(const std::string& file) : db_(std::make_shared<sqlite::Database>()) {
    db_->file = file;
    // Open receives only the Database, so the path has to be stored in it first.
    sqlite::Open(*db_);
}

SqliteKeyStore::~SqliteKeyStore() = default;

// With XDG_CONFIG_HOME set to "conf" and HOME to "/home/u", the result is
// "/home/u/.config/PLW/registry.db".
std::string SqliteKeyStore::DefaultPath() {
    const std::string tail = "PLW/registry.db";
    const char* config = std::getenv("XDG_CONFIG_HOME");
    if (config && std::filesystem::path(config).is_absolute()) // ignored when empty or relative
        return (std::filesystem::path(config) / tail).string();
    const char* home = std::getenv("HOME");
    // An empty HOME counts as unset; the user database may have no entry either, which leaves home
    // null.
    if (!home || !*home) {
        const passwd* user = ::getpwuid(::getuid());
        home = user ? user->pw_dir : nullptr;
    }
    // An empty result means that no home directory was found, so callers must check for it.
    return home && *home ? (std::filesystem::path(home) / ".config" / tail).string() : std::string();
}

std::unique_ptr<Key> SqliteKeyStore::createKey(const std::string& path) {
    return sqlite::TopKey(db_)->createKey(path);
}

void SqliteKeyStore::RunAtomically(const std::function<void()>& work) {
    Transaction transaction(*db_, Transaction::Write);
    work();
    // Reached only when work returns: an exception from it skips the commit and goes on to the
    // caller.
    transaction.Commit();
}

// Batched reads of a big key belong inside work: readValuesAt keeps the key's values for later
// batches only when a transaction is already open around it.
void SqliteKeyStore::ReadAtomically(const std::function<void()>& work) {
    Transaction transaction(*db_, Transaction::Read);
    work();
    transaction.Commit();
}

std::string SqliteKeyStore::File() const {
    return db_->file;
}

bool SqliteKeyStore::MadeAtOpen() const {
    return db_->made;
}

} // namespace runbolt
