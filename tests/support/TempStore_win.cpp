// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' store on Windows: a registry key of the test's own, deleted afterwards, so no test touches the user's
// groups under HKEY_CURRENT_USER\Software\PLW.
#include "TempStore.h"

#include "WinRegistryTestRoot.h"

namespace runbolt::test {

struct TempStore::Place {
    WinRegistryTestRoot root;
};

TempStore::TempStore() : place_(std::make_unique<Place>()), hive(place_->root.Open()) {}

TempStore::~TempStore() {
    hive.reset();
}

bool TempStore::KeepsBytesThatAreNotUtf8() {
    return false;
}

std::string TempStore::File() const {
    return place_->root.path();
}

std::unique_ptr<KeyStore> TempStore::OpenAgain() const {
    return place_->root.Open();
}

} // namespace runbolt::test
