// SPDX-License-Identifier: GPL-3.0-or-later
// On Windows the groups are in the registry, and a build there carries no SQLite for store files.
#include "store/StoreLocation.h"

#include <stdexcept>

namespace runbolt {

std::optional<std::string> OwnStoreFile() {
    return std::nullopt;
}

std::unique_ptr<KeyStore> OpenStoreFile(const std::string& file) {
    throw std::runtime_error("cannot open " + file +
                             ": on Windows the groups are in the registry, and --store is not available");
}

bool OpensStoreFiles() {
    return false;
}

} // namespace runbolt
