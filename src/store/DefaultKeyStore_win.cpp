// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own store on Windows: the registry itself.
#include "store/DefaultKeyStore.h"

#include "store/WinRegistryKeyStore.h"

namespace runbolt {

std::unique_ptr<KeyStore> OpenDefaultKeyStore() {
    return std::make_unique<WinRegistryKeyStore>();
}

} // namespace runbolt
