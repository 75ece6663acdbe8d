// SPDX-License-Identifier: GPL-3.0-or-later
// The registry behaviour that the group store relies on, as one suite that every KeyStore backend must pass.
#pragma once

#include "store/KeyStore.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <ostream>
#include <string>

namespace runbolt {
void PrintTo(KeyStatus status, std::ostream* out);
}

namespace runbolt::test {

// One backend under test. open() is called more than once in a test: each call gives another handle on the
// same hive, as a second window or a second program would hold.
struct KeyStoreBackend {
    std::string name;                                // the instantiation's name: letters, digits and "_"
    std::function<void()> setUp;                     // before each test (e.g. a fresh temporary folder); may be empty
    std::function<std::unique_ptr<KeyStore>()> open; // another handle on the hive
    std::function<void()> cleanup;                   // after each test, once every handle is released; may be empty
};

inline void PrintTo(const KeyStoreBackend& backend, std::ostream* out) {
    *out << backend.name;
}

// Names each instantiated case after its backend.
std::string BackendName(const ::testing::TestParamInfo<KeyStoreBackend>& info);

// The status a call failed with, or nothing when it succeeded.
template <class Call> std::optional<KeyStatus> StatusOf(Call&& call) {
    try {
        call();
        return std::nullopt;
    } catch (const KeyStoreError& failure) {
        return failure.status();
    }
}

// Each test works below a scratch key of its own under "Software", removed afterwards, so that a run over a real
// registry leaves nothing behind.
class KeyStoreConformance : public ::testing::TestWithParam<KeyStoreBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // Another handle on the hive, and the scratch key opened through it.
    std::unique_ptr<KeyStore> OpenHive() const;
    std::unique_ptr<Key> OpenScratch(KeyStore& hive) const;

    std::unique_ptr<KeyStore> hive_;
    std::unique_ptr<Key> root_; // the scratch key
    std::string rootPath_;
};

} // namespace runbolt::test
