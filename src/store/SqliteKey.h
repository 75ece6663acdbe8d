// SPDX-License-Identifier: GPL-3.0-or-later
// The keys of the SQLite store.
#pragma once

#include "store/KeyStore.h"

#include <memory>

namespace runbolt::sqlite {

struct Database;

// The top of the hive in db; every key opened from it shares db, so a handle outliving the store stays safe.
std::unique_ptr<Key> TopKey(std::shared_ptr<Database> db);

} // namespace runbolt::sqlite
