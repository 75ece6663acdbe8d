// SPDX-License-Identifier: GPL-3.0-or-later
// Group names and data a person, another tool or a hand-edited store may bring: kept inside the root or refused.
#include "Repeat.h"
#include "TempStore.h"
#include "store/GroupStore.h"
#include "store/SqliteKeyStore.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace runbolt;
using namespace runbolt::test;

namespace {

enum class Outcome {
    Kept,    // stored under exactly this name and found again by it
    Refused, // WriteEntry fails with "Failed to create key %s" and nothing is written
};

struct HostileName {
    const char* what;
    std::string name;
    Outcome outcome;
};

std::vector<HostileName> HostileNames() {
    std::vector<HostileName> names{
        {"backslash inside", "Games\\Arcade", Outcome::Refused},
        {"leading backslash", "\\Software", Outcome::Refused},
        {"trailing backslash", "Games\\", Outcome::Refused},
        {"a path up and out", "..\\..\\Microsoft", Outcome::Refused},
        {"slash", "Tools/Editors", Outcome::Kept},
        {"dot dot", "..", Outcome::Kept},
        {"dot", ".", Outcome::Kept},
        {"an absolute Unix path", "/etc/passwd", Outcome::Kept},
        {"SQL quoting", "x'); DROP TABLE keys; --", Outcome::Kept},
        {"printf directives", "%s%n%x", Outcome::Kept},
        {"control characters", "tab\there\r\nbell\a\x1b[31mred", Outcome::Kept},
        {"DEL", "rub\x7fout", Outcome::Kept},
        {"spaces only", "   ", Outcome::Kept},
        {"255 characters", std::string(255, 'n'), Outcome::Kept},
        {"256 characters", std::string(256, 'n'), Outcome::Refused},
        {"255 Cyrillic letters", Repeat("Ж", 255), Outcome::Kept},
        {"256 Cyrillic letters", Repeat("Ж", 256), Outcome::Refused},
        {"127 emoji (254 UTF-16 units)", Repeat("🎮", 127), Outcome::Kept},
        {"128 emoji (256 UTF-16 units)", Repeat("🎮", 128), Outcome::Refused},
        {"Cyrillic", "Игры", Outcome::Kept},
        {"Chinese", "游戏和工具", Outcome::Kept},
        {"Japanese", "ゲーム", Outcome::Kept},
        {"Hebrew, right to left", "משחקים", Outcome::Kept},
        {"Arabic with a direction mark", "\u200fألعاب", Outcome::Kept},
        {"combining accents", "Cafe\u0301", Outcome::Kept},
        {"NUL inside", std::string("Games\0Hidden", 12), Outcome::Refused},
    };
    // Bytes that are not UTF-8 (a store edited by another tool) are kept byte for byte and found again, where the
    // store can hold them at all: the registry keeps names as UTF-16, so none is ever there to be found.
    if (TempStore::KeepsBytesThatAreNotUtf8())
        names.insert(names.end(), {
                                      {"invalid UTF-8 byte", "Caf\xe9", Outcome::Kept},
                                      {"truncated UTF-8", "Games \xc3", Outcome::Kept},
                                      {"UTF-8 surrogate", "\xed\xa0\x80", Outcome::Kept},
                                      {"overlong UTF-8 slash", std::string("a\xc0\xaf") + "b", Outcome::Kept},
                                  });
    return names;
}

std::vector<std::string> Listed(GroupStore& groups) {
    std::vector<std::string> names;
    groups.ListGroups(names);
    std::sort(names.begin(), names.end());
    return names;
}

void ExpectCreateFailure(const StoreError& failure, const std::string& name) {
    // what() is a C string: a name holding NUL is named up to that NUL.
    EXPECT_STREQ(failure.what(), ("Failed to create key " + name).c_str());
}

// Nothing was ever written outside the root key.
void ExpectOnlyTheRoot(KeyStore& hive) {
    EXPECT_EQ(hive.createKey("")->subkeyNames(), std::vector<std::string>{"Software"});
    EXPECT_EQ(hive.createKey("Software")->subkeyNames(), std::vector<std::string>{"PLW"});
}

} // namespace

TEST(HostileNames, AreKeptExactlyInsideTheRootOrRefusedWithTheMessage) {
    TempStore temp;
    GroupStore groups(*temp.hive);
    groups.WriteEntry("Arcade", "1", "c:\\arcade.exe"); // a neighbour that nothing may touch
    const std::vector<std::string> before = Listed(groups);

    for (const auto& row : HostileNames()) {
        SCOPED_TRACE(row.what);
        bool kept = true;
        try {
            groups.WriteEntry(row.name, "1", "c:\\tools\\x.exe");
        } catch (const StoreError& failure) {
            kept = false;
            ExpectCreateFailure(failure, row.name);
        }
        EXPECT_EQ(kept, row.outcome == Outcome::Kept);
        ExpectOnlyTheRoot(*temp.hive);
        EXPECT_EQ(groups.ReadEntry("Arcade", "1", "Error"), "c:\\arcade.exe");

        if (!kept) {
            EXPECT_EQ(Listed(groups), before);
            EXPECT_FALSE(groups.GroupExists(row.name));
            EXPECT_EQ(groups.ReadEntry(row.name, "1", "Error"), "Error");
            // Renaming to it changes nothing; it may say that the key cannot be made.
            try {
                groups.MoveGroup("Arcade", row.name);
            } catch (const StoreError& failure) {
                ExpectCreateFailure(failure, row.name);
            }
            EXPECT_EQ(Listed(groups), before);
            EXPECT_EQ(groups.ReadEntry("Arcade", "1", "Error"), "c:\\arcade.exe");
            continue;
        }
        // Kept: listed once under exactly this name, beside the others, and every operation finds it by it.
        std::vector<std::string> expected = before;
        expected.push_back(row.name);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(Listed(groups), expected);
        EXPECT_TRUE(groups.GroupExists(row.name));
        EXPECT_EQ(groups.ReadEntry(row.name, "1", "Error"), "c:\\tools\\x.exe");
        groups.MoveGroup(row.name, "Renamed");
        EXPECT_FALSE(groups.GroupExists(row.name));
        EXPECT_EQ(groups.ReadEntry("Renamed", "1", "Error"), "c:\\tools\\x.exe");
        groups.MoveGroup("Renamed", row.name);
        EXPECT_EQ(Listed(groups), expected);
        EXPECT_TRUE(groups.EraseGroup(row.name));
        EXPECT_EQ(Listed(groups), before);
    }
}

TEST(HostileData, LargeEntriesAndNulsReadBackAsTheRegistryGivesThem) {
    TempStore temp;
    GroupStore groups(*temp.hive);
    std::string mebibyte(1 << 20, 'a');
    for (std::size_t i = 0; i < mebibyte.size(); i += 4099)
        mebibyte[i] = static_cast<char>('b' + i % 20);
    groups.WriteEntry("Big", "1", mebibyte);
    groups.WriteEntry("Big", "2", std::string("before\0after", 12));
    groups.WriteEntry("Big", "3", "");
    EXPECT_TRUE(groups.ReadEntry("Big", "1", "Error") == mebibyte);
    EXPECT_EQ(groups.ReadEntry("Big", "2", "Error"), "before"); // a text reader stops at the first NUL
    EXPECT_EQ(groups.ReadEntry("Big", "3", "Error"), "");
    // Through a second handle, as the other window reads it.
    GroupStore other(*temp.hive);
    EXPECT_TRUE(other.ReadEntry("Big", "1", "Error") == mebibyte);
}

TEST(HostileData, AGroupOfAHundredThousandEntriesIsSavedAndReadWhole) {
    TempStore temp;
    GroupStore groups(*temp.hive);
    constexpr int kEntries = 100000;
    const auto path = [](int i) { return "c:\\many\\program" + std::to_string(i) + ".exe"; };
    for (int i = 1; i <= kEntries; ++i)
        groups.WriteEntry("Many", std::to_string(i), path(i));
    groups.WriteEntry("Many", "Nos", std::to_string(kEntries));

    const auto reopened = temp.OpenAgain();
    GroupStore again(*reopened);
    ASSERT_EQ(again.ReadEntry("Many", "Nos", "Error"), std::to_string(kEntries));
    for (int i = 1; i <= kEntries; ++i)
        ASSERT_EQ(again.ReadEntry("Many", std::to_string(i), "Error"), path(i)) << i;
    again.MoveGroup("Many", "Many moved");
    EXPECT_EQ(again.ReadEntry("Many moved", std::to_string(kEntries), "Error"), path(kEntries));
    EXPECT_TRUE(again.EraseGroup("Many moved"));
    EXPECT_FALSE(again.GroupExists("Many moved"));
}
