// SPDX-License-Identifier: GPL-3.0-or-later
// The key store in one SQLite database file: the default wherever there is no system registry.
#pragma once

#include "store/KeyStore.h"

#include <memory>
#include <string>

namespace runbolt {

namespace sqlite {
struct Database;
}

// Not for use from several threads at once; several processes may share the file.
class SqliteKeyStore : public KeyStore {
public:
    // Opens (creating when absent, owner-only) the database at file.
    // Throws KeyStoreError(IoError) naming the file and the reason when it cannot be opened or is not a store.
    explicit SqliteKeyStore(const std::string& file);
    ~SqliteKeyStore() override;

    // $XDG_CONFIG_HOME/PLW/registry.db, ~/.config when the variable is unset or empty.
    static std::string DefaultPath();

    std::unique_ptr<Key> createKey(const std::string& path) override;
    // One SQLite transaction (a savepoint when nested); another process waits for it to end.
    void RunAtomically(const std::function<void()>& work) override;
    // One read transaction: a snapshot that other processes may write past.
    void ReadAtomically(const std::function<void()>& work) override;
    std::string File() const override;
    bool MadeAtOpen() const override;

private:
    std::shared_ptr<sqlite::Database> db_; // shared with the key handles, so a handle outliving the store stays safe
};

} // namespace runbolt
