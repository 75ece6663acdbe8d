// SPDX-License-Identifier: GPL-3.0-or-later
// Keys nested far deeper than the registry allows: refused when read and when written, and walked, deleted and
// replaced without exhausting the stack, whatever depth a store hands over.
#include "MemoryKeyStore.h"
#include "RegFileTestSupport.h"
#include "regfile/RegFile.h"
#include "regfile/RegImport.h"
#include "store/GroupStore.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace runbolt {
namespace {

using test::ByteFile;
using test::MemoryKeyStore;
using ::testing::HasSubstr;
using ::testing::StartsWith;

// Far past any stack: a walk that recursed once a level would overflow long before the bottom.
constexpr std::size_t kVeryDeep = 200000;

// Builds one key line. levelsBelowRoot counts the names after PLW, so 0 gives the root key itself
// and KeyLine(2, true) gives [-HKEY_CURRENT_USER\Software\PLW\k\k]. The depth the limit is
// measured in is two more, for Software and PLW.
std::string KeyLine(std::size_t levelsBelowRoot, bool deletion = false) {
    std::string line = std::string("[") + (deletion ? "-" : "") + kRegRootKey;
    for (std::size_t i = 0; i < levelsBelowRoot; ++i)
        line += "\\k";
    return line + "]\r\n";
}

TEST(DeepKeys, TheReaderTakesTheRegistrysDepthAndRefusesOneLevelMore) {
    // The root key is two levels below the top of the hive, so 510 levels fit beneath it.
    const std::string header = "REGEDIT4\r\n\r\n";
    // Two changes are expected, the key and its value. The path leaves the root out, so its size
    // is 510 although the key lies at level 512.
    const auto deepest = ReadRegFile(ByteFile(header + KeyLine(kMaxKeyDepth - 2) + "\"x\"=\"y\"\r\n"));
    ASSERT_EQ(deepest.size(), 2u);
    EXPECT_EQ(deepest[0].path.size(), kMaxKeyDepth - 2);

    // 511 levels below the root make 513, the first depth over the limit. The 14000-level line
    // runs to about 28,000 characters, far below the bound on a line's length, so depth is what
    // gets it refused.
    for (const std::size_t levels : {kMaxKeyDepth - 1, std::size_t{14000}}) {
        for (const bool deletion : {false, true}) {
            SCOPED_TRACE(std::to_string(levels) + (deletion ? " deleted" : ""));
            try {
                ReadRegFile(ByteFile(header + "[HKEY_CURRENT_USER\\Software\\PLW\\G]\r\n" + KeyLine(levels, deletion)));
                ADD_FAILURE() << "the key was taken";
            } catch (const RegFileError& error) {
                EXPECT_THAT(error.what(), StartsWith("line 4: the key \"HKEY_CURRENT_USER\\Software\\PLW\\k\\k\\k"));
                EXPECT_THAT(error.what(), HasSubstr("\" lies " + std::to_string(levels + 2) +
                                                    " levels deep; the registry holds keys at most 512 levels deep"));
            }
        }
    }
}

TEST(DeepKeys, ExportRefusesAKeyTooDeepToImportAndWritesTheDeepestThatFits) {
    MemoryKeyStore fits;
    // Chain returns the deepest key, so the value sits at level 512 and has to survive the round
    // trip at the very bottom.
    fits.Chain(GroupStore::kRootPath, "k", kMaxKeyDepth - 2)->writeValue("x", Value::string("bottom"));
    const auto file = ExportGroups(fits, RegFormat::Ansi);
    MemoryKeyStore copy;
    ImportGroups(copy, file, false);
    EXPECT_EQ(ExportGroups(copy, RegFormat::Ansi), file) << "the deepest key the registry holds goes and comes back";

    MemoryKeyStore deep;
    deep.Chain(GroupStore::kRootPath, "k", kVeryDeep);
    try {
        ExportGroups(deep, RegFormat::Unicode);
        ADD_FAILURE() << "the file was written";
    } catch (const RegFileError& error) {
        EXPECT_THAT(error.what(), StartsWith("cannot export the key \"HKEY_CURRENT_USER\\Software\\PLW\\k\\k"));
        // The chain reaches level 200002 but is reported at 513: the export stops at the first
        // level past the limit instead of going on to the bottom.
        EXPECT_THAT(error.what(), HasSubstr(": it lies 513 levels deep; the registry holds keys at most 512"));
    }
}

TEST(DeepKeys, DeletingOrReplacingAVeryDeepGroupRemovesEveryLevel) {
    struct Case {
        const char* name;
        std::string file;
        bool replace;
        std::vector<std::string> groupsAfter;
    };
    const Case cases[] = {
        {"[-group]", "REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\PLW\\Deep]\r\n", false, {"Kept"}},
        {"[-root]", "REGEDIT4\r\n[-HKEY_CURRENT_USER\\Software\\PLW]\r\n", false, {}},
        {"import --replace",
         "REGEDIT4\r\n[HKEY_CURRENT_USER\\Software\\PLW\\Deep]\r\n\"1\"=\"new\"\r\n",
         true,
         {"Deep", "Kept"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        MemoryKeyStore store;
        store.Chain(std::string(GroupStore::kRootPath) + "\\Deep", "k", kVeryDeep);
        store.createKey(std::string(GroupStore::kRootPath) + "\\Kept")->writeValue("1", Value::string("kept"));
        ImportGroups(store, ByteFile(c.file), c.replace);
        // createKey makes PLW anew if the import removed it, so this line has to run before the
        // count below, which expects PLW in each case.
        EXPECT_EQ(store.createKey(GroupStore::kRootPath)->subkeyNames(), c.groupsAfter);
        // The names above would not show keys left alive further down; the count does. It is 3 + 1
        // = 4 after [-group], 3 + 0 = 3 after [-root] and 3 + 2 = 5 after the replacement.
        EXPECT_EQ(store.KeyCount(), 3u + c.groupsAfter.size()) << "the top, Software, PLW and its groups only";
    }
}

TEST(DeepKeys, DeleteKeyTreeTakesEveryBranchAndLeavesTheParent) {
    MemoryKeyStore store;
    const auto top = store.createKey("top");
    top->createKey("tree\\a\\a1")->writeValue("v", Value::dword(1));
    top->createKey("tree\\a\\a2");
    top->createKey("tree\\b");
    store.Chain("top\\tree\\b", "deep", kVeryDeep);
    // The name begins with that of the deleted key, so a deletion that matched by prefix would
    // take this sibling too.
    top->createKey("treeside")->writeValue("v", Value::dword(2));
    DeleteKeyTree(*top, "tree");
    EXPECT_EQ(top->subkeyNames(), std::vector<std::string>{"treeside"});
    // Of 200008 keys, the top of the hive, "top" and "treeside" remain.
    EXPECT_EQ(store.KeyCount(), 3u);
}

} // namespace
} // namespace runbolt
