// SPDX-License-Identifier: GPL-3.0-or-later
// The store file's layout: what marks it as a store, its format, its tables and every statement run on them.
#pragma once

#include <cstddef>
#include <cstdint>

namespace runbolt::sqlite {

// Marks a database as a Runbolt store ("RBLT"), so that another program's database is never taken for one.
constexpr int kApplicationId = 0x52424C54;
// 2: names folded as the registry folds them (version 1 upper-cased some letters the registry keeps apart).
// 3: an index that holds each key's name beside its parent and fold, so listing subkeys reads no table row.
// 4: the logbook, which ties each write-ahead log to the state of the file it was written on.
// 5: a checksum at the end of every page (SQLite's reserved bytes), and the logbook's count of writes.
constexpr int kFormatVersion = 5;
// Small pages keep each commit's write to the log short: a value write touches one or two pages.
constexpr int kPageSize = 1024;

// The tables and indexes of a new store, and its top key.
extern const char* const kSchema;
// The logbook of a store made before format 4.
extern const char* const kLogbook;
// The logbook's count of writes, for a store made before format 5.
extern const char* const kLogbookWrites;
constexpr std::int64_t kTopKeyId = 1;

// Every statement the store runs, prepared once per connection and reused.
enum class Sql {
    Begin,
    BeginImmediate,
    Commit,
    Rollback,
    Savepoint,
    Release,
    RollbackTo,
    KeyIsTop,
    FindChild,
    InsertKey,
    ListChildren,
    HasChild,
    DeleteKeyValues,
    DeleteKey,
    ListValues,
    ReadValue,
    ListValueData,
    ListNamedValues,
    ListChildrenWithValues,
    ReadChildValue,
    WriteValue,
    WriteChildValue,
    WriteKnownValue,
    DeleteValue,
    StampLog,
    CountWrites,
    ReadLogbook,
    Count
};

// The text of a statement.
const char* SqlText(Sql which);

} // namespace runbolt::sqlite
