// SPDX-License-Identifier: GPL-3.0-or-later
// runbolt-groups run in the test's process over the test's own store, with the files its commands read and write.
#pragma once

#include "TempDir.h"
#include "TempStore.h"
#include "cli/GroupsCommand.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace runbolt::test {

// Runs runbolt-groups with args over store as the user's own store: where that is a file at its default path,
// store is that file; where it is the registry, store's key stands in for HKEY_CURRENT_USER
// (GroupsCommandFixture_posix.cpp, _win.cpp).
int RunOverTempStore(const TempStore& store, const std::vector<std::string>& args, std::ostream& out,
                     std::ostream& err);

struct Outcome {
    int status;
    std::string out;
    std::string err;
};

inline std::string ReadFile(const std::string& path) {
    std::ifstream in(std::filesystem::u8path(path), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline void WriteFile(const std::string& path, const std::string& bytes) {
    std::ofstream(std::filesystem::u8path(path), std::ios::binary) << bytes;
}

class GroupsCommandTest : public ::testing::Test {
protected:
    Outcome Run(const std::vector<std::string>& args) {
        std::ostringstream out, err;
        const int status = RunOverTempStore(store_, args, out, err);
        return {status, out.str(), err.str()};
    }
    std::string PathIn(const std::string& name) const {
        return (dir_.path() / std::filesystem::u8path(name)).u8string();
    }
    void Group(const std::string& name, const std::vector<std::string>& entries) {
        auto groups = store_.Groups();
        for (std::size_t i = 0; i < entries.size(); ++i)
            groups.WriteEntry(name, std::to_string(i + 1), entries[i]);
        groups.WriteEntry(name, "Nos", std::to_string(entries.size()));
    }
    // The groups the export tests carry across: two, one with a subkey of its own and one with a missing entry.
    void GroupsToExport() {
        Group("Games", {"c:\\games\\doom.exe", "c:\\tools\\edit.com"});
        Group("Caf\u00e9 \u00a3", {"\u00e9t\u00e9.exe", ""});
        store_.hive->createKey("Software\\PLW\\Games\\Sub")->writeValue("x", Value::dword(7));
    }
    // Exports them to file in the Unicode form or as REGEDIT4, as the command says it did.
    void ExpectExport(const std::string& file, bool regedit4) {
        std::vector<std::string> args{"export", file};
        if (regedit4)
            args.insert(args.begin() + 1, "--regedit4");
        const Outcome exported = Run(args);
        EXPECT_EQ(exported.status, 0) << exported.err;
        EXPECT_EQ(exported.out, "Exported 2 groups to " + file + "\n");
        EXPECT_THAT(ReadFile(file),
                    ::testing::StartsWith(regedit4 ? std::string("REGEDIT4\r\n") : std::string("\xFF\xFEW\0", 4)));
    }
    // The names of the files in the test's folder, sorted.
    std::vector<std::string> FilesInFolder() const {
        std::vector<std::string> files;
        for (const auto& entry : std::filesystem::directory_iterator(dir_.path()))
            files.push_back(entry.path().filename().u8string());
        std::sort(files.begin(), files.end());
        return files;
    }

    TempStore store_;
    TempDir dir_;
};

} // namespace runbolt::test
