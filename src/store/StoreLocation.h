// SPDX-License-Identifier: GPL-3.0-or-later
// Where Runbolt and runbolt-groups find a store: the user's own, or a file that --store names.
#pragma once

#include "store/KeyStore.h"

#include <memory>
#include <optional>
#include <string>

namespace runbolt {

// The file of the user's own store, empty when no configuration folder is known; none on Windows, where the user's
// own groups are in the registry.
std::optional<std::string> OwnStoreFile();

// The store in a file other than the user's own. Windows builds keep groups in the registry only, and refuse it.
std::unique_ptr<KeyStore> OpenStoreFile(const std::string& file);

// Whether OpenStoreFile opens files at all: where it does not, --store is refused before its file is looked at.
bool OpensStoreFiles();

} // namespace runbolt
