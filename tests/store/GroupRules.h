// SPDX-License-Identifier: GPL-3.0-or-later
// The group rules (GroupStore's checks, reads, renames and deletes) as one suite that runs over every KeyStore
// backend, so that the windows and runbolt-groups decide alike on Linux and on Windows.
#pragma once

#include "KeyStoreConformance.h"
#include "store/GroupStore.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace runbolt::test {

class GroupRules : public ::testing::TestWithParam<KeyStoreBackend> {
protected:
    void SetUp() override;
    void TearDown() override;

    // A group as the Create Group window writes it: "1" … "n" and "Nos" = n.
    void Save(const std::string& name, const std::vector<std::string>& paths);
    std::vector<std::string> List();
    std::unique_ptr<Key> Root();

    std::unique_ptr<KeyStore> hive_;
    std::unique_ptr<GroupStore> groups_;
};

} // namespace runbolt::test
