// SPDX-License-Identifier: GPL-3.0-or-later
// The tests' store elsewhere than Windows: XDG_CONFIG_HOME pointed into a temporary folder, with the store opened at
// its default path there.
#include "TempStore.h"

#include "TempDir.h"
#include "store/SqliteKeyStore.h"

#include <cstdlib>
#include <optional>

namespace runbolt::test {

struct TempStore::Place {
    TempDir dir;
    std::optional<std::string> previous;
    std::string file;

    Place() {
        if (const char* configHome = std::getenv("XDG_CONFIG_HOME"))
            previous = configHome;
        setenv("XDG_CONFIG_HOME", dir.path().c_str(), 1);
    }
    ~Place() {
        if (previous)
            setenv("XDG_CONFIG_HOME", previous->c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
    }
};

TempStore::TempStore() : place_(std::make_unique<Place>()) {
    place_->file = SqliteKeyStore::DefaultPath();
    hive = std::make_unique<SqliteKeyStore>(place_->file);
}

TempStore::~TempStore() {
    hive.reset();
}

bool TempStore::KeepsBytesThatAreNotUtf8() {
    return true;
}

// The file opened at first, even when another TempStore has pointed XDG_CONFIG_HOME elsewhere since.
std::string TempStore::File() const {
    return place_->file;
}

std::unique_ptr<KeyStore> TempStore::OpenAgain() const {
    return std::make_unique<SqliteKeyStore>(File());
}

} // namespace runbolt::test
