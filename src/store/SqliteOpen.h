// SPDX-License-Identifier: GPL-3.0-or-later
// Opening the store's file.
#pragma once

namespace runbolt::sqlite {

struct Database;

// Opens db.file (creating it owner-only when absent) as a store, upgrading an older format and replaying a log that
// a program which did not end cleanly left beside it. Everything that could refuse the file only reads it, so a
// refused file and its log are left as they were. Throws KeyStoreError(IoError) naming the file and the reason.
void Open(Database& db);

} // namespace runbolt::sqlite
