// Chooses the user's store by platform.
#include "store/DefaultKeyStore.h"

#ifdef _WIN32
#include "store/WinRegistryKeyStore.h"
#else
#include "store/SqliteKeyStore.h"
#endif

namespace runbolt {

std::unique_ptr<KeyStore> OpenDefaultKeyStore() {
#ifdef _WIN32
    return std::make_unique<WinRegistryKeyStore>();
#else
    return std::make_unique<SqliteKeyStore>(SqliteKeyStore::DefaultPath());
#endif
}

} // namespace runbolt
