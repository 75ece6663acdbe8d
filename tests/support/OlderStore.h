// SPDX-License-Identifier: GPL-3.0-or-later
// A store file as Runbolt wrote it in format 4, before its pages carried checksums: made by SQLite itself, pages
// without reserved bytes, the schema and logbook of that format.
#pragma once

#include <sqlite3.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace runbolt::test {

// Writes a new format-4 store at file holding groups, each with its entries "1" … "n" and "Nos"; closed, so that
// all of it is in the file.
inline void WriteFormat4Store(const std::string& file,
                              const std::vector<std::pair<std::string, std::vector<std::string>>>& groups) {
    sqlite3* raw = nullptr;
    const int opened = sqlite3_open_v2(file.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Owned before the result is checked, because SQLite usually hands out a connection even when
    // opening fails. Declared before the statements, it is destroyed after them; sqlite3_close
    // refuses while any is unfinalized. Closing the last connection also moves the write-ahead log
    // into the file.
    const std::unique_ptr<sqlite3, decltype(&sqlite3_close)> db(raw, &sqlite3_close);
    const auto run = [&](const std::string& sql) {
        char* message = nullptr;
        if (sqlite3_exec(raw, sql.c_str(), nullptr, nullptr, &message) != SQLITE_OK) {
            // The message is copied before it is freed, as the exception outlives it.
            const std::string reason = message ? message : sqlite3_errmsg(raw);
            sqlite3_free(message);
            throw std::runtime_error(reason);
        }
    };
    if (opened != SQLITE_OK)
        throw std::runtime_error("cannot make " + file);
    // The page size has to be set before WAL mode and the first table, after which it is fixed,
    // and the journal mode can't change inside a transaction, so both precede BEGIN. Key 3 is the
    // parent of every group added below.
    run("PRAGMA page_size = 1024; PRAGMA journal_mode = WAL; BEGIN;"
        "CREATE TABLE keys (id INTEGER PRIMARY KEY AUTOINCREMENT, parent INTEGER REFERENCES keys(id),"
        "  name TEXT NOT NULL, fold TEXT NOT NULL);"
        "CREATE UNIQUE INDEX keys_by_name ON keys(parent, fold);"
        "CREATE INDEX keys_listed ON keys(parent, fold, name);"
        "CREATE TABLE vals (key INTEGER NOT NULL REFERENCES keys(id), name TEXT NOT NULL, fold TEXT NOT NULL,"
        "  type INTEGER NOT NULL, data BLOB NOT NULL, PRIMARY KEY (key, fold)) WITHOUT ROWID;"
        "INSERT INTO keys(id, parent, name, fold) VALUES (1, NULL, '', '');"
        "INSERT INTO keys(id, parent, name, fold) VALUES (2, 1, 'Software', 'SOFTWARE'), (3, 2, 'PLW', 'PLW');"
        "CREATE TABLE logbook (id INTEGER PRIMARY KEY CHECK (id = 1), base BLOB, self BLOB NOT NULL);"
        "INSERT INTO logbook(id, base, self) VALUES (1, NULL, randomblob(16));");
    sqlite3_stmt* key = nullptr;
    sqlite3_stmt* value = nullptr;
    // The name is bound once and used twice, as written and upper-cased. The unique index on
    // parent and fold makes two groups fail if their names differ only in ASCII case.
    sqlite3_prepare_v2(raw, "INSERT INTO keys(parent, name, fold) VALUES (3, ?1, upper(?1))", -1, &key, nullptr);
    sqlite3_prepare_v2(raw, "INSERT INTO vals(key, name, fold, type, data) VALUES (?1, ?2, upper(?2), 1, ?3)", -1,
                       &value, nullptr);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> keys(key, &sqlite3_finalize);
    const std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)> values(value, &sqlite3_finalize);
    for (const auto& [name, entries] : groups) {
        sqlite3_bind_text(key, 1, name.c_str(), -1, SQLITE_TRANSIENT);
        if (sqlite3_step(key) != SQLITE_DONE)
            throw std::runtime_error(sqlite3_errmsg(raw));
        // A statement must be reset before it can be bound again for the next group.
        sqlite3_reset(key);
        const sqlite3_int64 id = sqlite3_last_insert_rowid(raw);
        std::vector<std::pair<std::string, std::string>> named;
        // Names count from 1: the entries a and b give 1=a, 2=b and Nos=2. A group without entries
        // gets only Nos=0.
        for (std::size_t i = 0; i < entries.size(); ++i)
            named.emplace_back(std::to_string(i + 1), entries[i]);
        named.emplace_back("Nos", std::to_string(entries.size()));
        for (const auto& [ident, text] : named) {
            // The stored text includes a closing zero byte, so "2" takes two bytes. It is added as
            // a counted string because a plain "\0" literal would append nothing.
            const std::string data = text + std::string(1, '\0');
            sqlite3_bind_int64(value, 1, id);
            sqlite3_bind_text(value, 2, ident.c_str(), -1, SQLITE_TRANSIENT);
            sqlite3_bind_blob(value, 3, data.data(), static_cast<int>(data.size()), SQLITE_TRANSIENT);
            if (sqlite3_step(value) != SQLITE_DONE)
                throw std::runtime_error(sqlite3_errmsg(raw));
            sqlite3_reset(value);
        }
    }
    // The version is set inside the transaction, so it appears together with the tables and
    // groups. A throw before this point leaves everything since BEGIN to be rolled back on close.
    run("PRAGMA application_id = 1380076628; PRAGMA user_version = 4; COMMIT;");
}

} // namespace runbolt::test
