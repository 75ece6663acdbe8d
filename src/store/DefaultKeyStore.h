// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own store on this platform: the registry on Windows, SQLite elsewhere.
#pragma once

#include "store/KeyStore.h"

#include <memory>

namespace runbolt {

// Throws KeyStoreError with a message the user can read when the store cannot be opened.
std::unique_ptr<KeyStore> OpenDefaultKeyStore();

} // namespace runbolt
