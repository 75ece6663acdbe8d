// SPDX-License-Identifier: GPL-3.0-or-later
// The conformance suite and the group rules over the Windows registry, each test below a key of its own that is
// removed afterwards.
#include "GroupRules.h"
#include "KeyStoreConformance.h"
#include "WinRegistryTestRoot.h"
#include "store/WinRegistryKeyStore.h"

#include <memory>
#include <optional>

namespace runbolt::test {
namespace {

KeyStoreBackend WinRegistryBackend() {
    auto root = std::make_shared<std::optional<WinRegistryTestRoot>>();
    return KeyStoreBackend{
        "WinRegistry",
        [root] { root->emplace(); },
        [root] { return (*root)->Open(); },
        [root] { root->reset(); },
    };
}

INSTANTIATE_TEST_SUITE_P(WinRegistry, KeyStoreConformance, ::testing::Values(WinRegistryBackend()), BackendName);
INSTANTIATE_TEST_SUITE_P(WinRegistry, GroupRules, ::testing::Values(WinRegistryBackend()), BackendName);

} // namespace
} // namespace runbolt::test
