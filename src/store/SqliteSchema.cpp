// SPDX-License-Identifier: GPL-3.0-or-later
// The schema's SQL and every statement's text.
#include "store/SqliteSchema.h"

#include <array>

namespace runbolt::sqlite {

const char* const kSchema = R"sql(
CREATE TABLE keys (
    id     INTEGER PRIMARY KEY AUTOINCREMENT,
    parent INTEGER REFERENCES keys(id),
    name   TEXT NOT NULL,
    fold   TEXT NOT NULL
);
CREATE UNIQUE INDEX keys_by_name ON keys(parent, fold);
CREATE INDEX keys_listed ON keys(parent, fold, name);
CREATE TABLE vals (
    key  INTEGER NOT NULL REFERENCES keys(id),
    name TEXT NOT NULL,
    fold TEXT NOT NULL,
    type INTEGER NOT NULL,
    data BLOB NOT NULL,
    PRIMARY KEY (key, fold)
) WITHOUT ROWID;
INSERT INTO keys(id, parent, name, fold) VALUES (1, NULL, '', '');
)sql";

// One row: the mark of the store's state as the file holds it (self), and the mark of the state the log beside it
// was started on (base). The first write of each new log moves self to base and makes a new self, in the log; the
// file takes the row when the log is folded into it, and a copy of the file carries it along.
const char* const kLogbook = R"sql(
CREATE TABLE IF NOT EXISTS logbook (
    id     INTEGER PRIMARY KEY CHECK (id = 1),
    base   BLOB,
    self   BLOB NOT NULL,
    writes INTEGER NOT NULL DEFAULT 0
);
INSERT OR IGNORE INTO logbook(id, base, self) VALUES (1, NULL, randomblob(16));
)sql";

const char* const kLogbookWrites = "ALTER TABLE logbook ADD COLUMN writes INTEGER NOT NULL DEFAULT 0";

namespace {

constexpr std::array<const char*, static_cast<std::size_t>(Sql::Count)> kSql = {
    "BEGIN",
    "BEGIN IMMEDIATE",
    "COMMIT",
    "ROLLBACK",
    "SAVEPOINT op",
    "RELEASE op",
    "ROLLBACK TO op",
    "SELECT parent IS NULL FROM keys WHERE id = ?1",
    "SELECT id FROM keys WHERE parent = ?1 AND fold = ?2",
    "INSERT INTO keys(parent, name, fold) VALUES (?1, ?2, ?3)",
    "SELECT name FROM keys WHERE parent = ?1 ORDER BY fold",
    "SELECT 1 FROM keys WHERE parent = ?1 LIMIT 1",
    "DELETE FROM vals WHERE key = ?1",
    "DELETE FROM keys WHERE id = ?1",
    "SELECT name FROM vals WHERE key = ?1 ORDER BY fold",
    "SELECT type, data FROM vals WHERE key = ?1 AND fold = ?2",
    "SELECT fold, type, data FROM vals WHERE key = ?1 ORDER BY fold",
    "SELECT name, type, data FROM vals WHERE key = ?1",
    "SELECT c.id, c.name, EXISTS (SELECT 1 FROM keys g WHERE g.parent = c.id), v.name, v.type, v.data "
    "FROM keys c LEFT JOIN vals v ON v.key = c.id WHERE c.parent = ?1 ORDER BY c.fold",
    "SELECT v.key IS NOT NULL, v.type, v.data FROM keys c LEFT JOIN vals v ON v.key = c.id AND v.fold = ?3 "
    "WHERE c.parent = ?1 AND c.fold = ?2",
    "INSERT INTO vals(key, name, fold, type, data) SELECT id, ?2, ?3, ?4, ?5 FROM keys WHERE id = ?1 "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "INSERT INTO vals(key, name, fold, type, data) SELECT id, ?2, ?3, ?4, ?5 FROM keys WHERE parent = ?1 AND fold = ?6 "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "INSERT INTO vals(key, name, fold, type, data) SELECT ?1, ?2, ?3, ?4, ?5 WHERE true "
    "ON CONFLICT(key, fold) DO UPDATE SET type = excluded.type, data = excluded.data",
    "DELETE FROM vals WHERE key = ?1 AND fold = ?2",
    "UPDATE logbook SET base = self, self = randomblob(16) WHERE id = 1",
    "UPDATE logbook SET writes = writes + 1 WHERE id = 1",
    "SELECT base, self, writes FROM logbook WHERE id = 1",
};

} // namespace

const char* SqlText(Sql which) {
    return kSql[static_cast<std::size_t>(which)];
}

} // namespace runbolt::sqlite
