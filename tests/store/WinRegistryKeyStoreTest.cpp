// SPDX-License-Identifier: GPL-3.0-or-later
// What only the registry backend can show: the bytes that reach the registry, handle ownership, the default store.
#include "store/WinRegistryKeyStore.h"
#include "WinRegistryTestRoot.h"
#include "store/DefaultKeyStore.h"
#include "store/GroupStore.h"
#include "store/RegistryFold.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <future>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace runbolt::test {
namespace {

// Checks the registry backend from both sides: several tests write through the store and read with
// raw Win32 calls, or the other way round, so a conversion that is wrong in both directions still
// shows. Text is UTF-8 on the store side and code page 1252 or UTF-16 on the registry side. Every
// test works below its own WinRegistryTestRoot, which removes its keys when destroyed. The last
// tests give RunAtomically work that succeeds, throws or nests, and judge the outcome through a
// second store on the same root.
std::vector<std::uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// The handles this process holds, from the system's handle table: Wine's GetProcessHandleCount always says 0.
std::size_t OpenHandleCount() {
    // The system writes these records straight into the buffer, so the order and width of the
    // fields must stay as they are.
    struct Entry {
        ULONG process;
        BYTE type;
        BYTE flags;
        USHORT value;
        PVOID object;
        ULONG access;
    };
    // The one-element array marks where the records start; count of them follow in the larger
    // buffer.
    struct Table {
        ULONG count;
        Entry entries[1];
    };
    using Query = LONG(NTAPI*)(ULONG, PVOID, ULONG, PULONG);
    constexpr ULONG kSystemHandleInformation = 16;
    constexpr LONG kInfoLengthMismatch = LONG(0xC0000004);
    // Going through void* avoids the warning some compilers give for a cast between unlike
    // function pointer types.
    const auto query = reinterpret_cast<Query>(
        reinterpret_cast<void*>(GetProcAddress(GetModuleHandleW(L"ntdll.dll"), "NtQuerySystemInformation")));
    if (!query)
        throw std::runtime_error("NtQuerySystemInformation is missing");
    // 16384 elements of 8 bytes give 128 KiB to begin with, and the element type gives the buffer
    // the alignment that the pointer in Entry needs.
    std::vector<std::uint64_t> buffer(1 << 14);
    for (;;) {
        ULONG needed = 0;
        const auto bytes = ULONG(buffer.size() * sizeof(buffer[0]));
        const LONG status = query(kSystemHandleInformation, buffer.data(), bytes, &needed);
        // The table may grow between two calls, so the buffer doubles until a call fits, 128 KiB,
        // 256 KiB and so on, instead of relying on the size reported in needed.
        if (status == kInfoLengthMismatch) {
            buffer.resize(buffer.size() * 2);
            continue;
        }
        if (status != 0)
            throw std::runtime_error("cannot list the system's handles");
        break;
    }
    const auto* table = reinterpret_cast<const Table*>(buffer.data());
    std::size_t count = 0;
    // The comparison adds 1 for a handle of this process and 0 for one of another, since the table
    // covers the whole system.
    for (ULONG i = 0; i < table->count; ++i)
        count += table->entries[i].process == GetCurrentProcessId();
    return count;
}

class WinRegistryKeyStoreTest : public ::testing::Test {
protected:
    // A raw handle on root\path, for looking at the registry past the store.
    HKEY RawKey(const std::string& path) {
        HKEY key = nullptr;
        const std::string full = root.path() + (path.empty() ? "" : "\\" + path);
        // A fatal assertion cannot be used in a function that returns a value, so a failed open is
        // recorded and the null handle is returned. The caller closes the handle.
        EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, full.c_str(), 0, KEY_ALL_ACCESS, &key), ERROR_SUCCESS) << full;
        return key;
    }

    // Must stay above hive: members are built in this order and destroyed in reverse, so the store
    // is opened from a finished root and is gone before the root removes its keys.
    WinRegistryTestRoot root;
    std::unique_ptr<KeyStore> hive = root.Open();
};

// Groups written and read with the ANSI functions in code page 1252 must arrive as the same bytes.
TEST_F(WinRegistryKeyStoreTest, ExchangesTextWithTheAnsiFunctions) {
    if (GetACP() != 1252)
        GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", these bytes are Windows-1252";
    struct Case {
        std::string utf8;
        std::string ansi;
    };
    // The pound sign is two bytes in UTF-8 and one in code page 1252. Its literal is split because
    // a hex escape would otherwise take in the 3 that follows. The empty pair addresses the key's
    // default value.
    const std::vector<Case> cases = {
        {"c:\\games\\doom.exe", "c:\\games\\doom.exe"},
        {"\xC2\xA3"
         "3",
         "\xA3"
         "3"},
        {"Caf\xC3\xA9 \xC3\xBF", "Caf\xE9 \xFF"},
        {"", ""},
    };
    auto group = hive->createKey("Games");
    HKEY raw = RawKey("Games");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ansi);
        // The same text is both name and data, so one write checks both conversions.
        group->writeValue(c.utf8, Value::string(c.utf8));
        DWORD type = 0;
        char data[64] = {};
        DWORD size = sizeof data;
        ASSERT_EQ(RegQueryValueExA(raw, c.ansi.c_str(), nullptr, &type, reinterpret_cast<BYTE*>(data), &size),
                  ERROR_SUCCESS);
        EXPECT_EQ(type, DWORD(REG_SZ));
        // The size includes the terminating NUL: the six characters of the third case come back as
        // 7 bytes.
        EXPECT_EQ(std::string(data, size), c.ansi + '\0');

        // Now the other direction, ANSI in and store out. The added mark makes this data differ
        // from what the store has just written.
        const std::string old = c.ansi + "!";
        ASSERT_EQ(
            RegSetValueExA(raw, "Old", 0, REG_SZ, reinterpret_cast<const BYTE*>(old.c_str()), DWORD(old.size() + 1)),
            ERROR_SUCCESS);
        EXPECT_EQ(group->readValue("Old"), Value::string(c.utf8 + "!"));
    }
    RegCloseKey(raw);
}

// String data crosses as UTF-16 unit for character, NULs included, so nothing is cut at an embedded NUL.
TEST_F(WinRegistryKeyStoreTest, StoresStringDataAsUtf16WithEveryNul) {
    struct Case {
        ValueType type;
        std::string utf8;
        std::wstring stored;
    };
    // Lengths are given because a plain literal would end at its first NUL. The first case is 5
    // bytes but 4 UTF-16 units, as the accented letter shrinks from two bytes to one unit; the
    // euro sign shrinks from three, so 9 bytes become 7 units.
    const std::vector<Case> cases = {
        {ValueType::String, std::string("a\0\xC3\xA9\0", 5), std::wstring(L"a\0\u00E9\0", 4)},
        {ValueType::String, "abc", L"abc"},
        {ValueType::ExpandString, std::string("%TEMP%\0", 7), std::wstring(L"%TEMP%\0", 7)},
        {ValueType::MultiString, std::string("one\0\xE2\x82\xAC\0\0", 9), std::wstring(L"one\0\u20AC\0\0", 7)},
        {ValueType::String, "", L""},
    };
    auto key = hive->createKey("Layout");
    HKEY raw = RawKey("Layout");
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        key->writeValue("v", Value{c.type, Bytes(c.utf8)});
        DWORD type = 0;
        std::vector<BYTE> data(64);
        DWORD size = DWORD(data.size());
        ASSERT_EQ(RegQueryValueExW(raw, L"v", nullptr, &type, data.data(), &size), ERROR_SUCCESS);
        // The enumerators of ValueType are compared directly with the registry's type codes, so
        // their numbers have to agree.
        EXPECT_EQ(type, static_cast<DWORD>(c.type));
        // An exact size shows that no terminator is added: "abc" takes 6 bytes, not 8. The check
        // is fatal because the comparison below reads size bytes from the expected text.
        ASSERT_EQ(size, c.stored.size() * sizeof(wchar_t));
        EXPECT_EQ(std::memcmp(data.data(), c.stored.data(), size), 0);
        EXPECT_EQ(key->readValue("v"), (Value{c.type, Bytes(c.utf8)}));
    }
    RegCloseKey(raw);
}

// Bytes that are no UTF-8 would reach the registry as something else, so they are refused and nothing is written.
TEST_F(WinRegistryKeyStoreTest, RefusesTextThatIsNotUtf8) {
    auto key = hive->createKey("Checked");
    // FF occurs nowhere in UTF-8, and C3 opens a two-byte sequence that the end of the string cuts
    // off.
    const std::string bad = "bad\xFF\xC3";
    // An exception of another type is not caught here and fails the test by itself.
    auto expectRefused = [](auto call) {
        try {
            call();
            ADD_FAILURE() << "accepted";
        } catch (const KeyStoreError& error) {
            EXPECT_EQ(error.status(), KeyStatus::InvalidParameter) << error.what();
        }
    };
    expectRefused([&] { key->createKey(bad); });
    expectRefused([&] { key->writeValue(bad, Value::string("x")); });
    expectRefused([&] { key->writeValue("v", Value::string(bad)); });
    expectRefused([&] { key->writeValue("m", Value{ValueType::MultiString, Bytes(bad + '\0')}); });
    // A key or value made before the refusal would show up in these lists.
    EXPECT_TRUE(key->subkeyNames().empty());
    EXPECT_TRUE(key->valueNames().empty());

    // Binary data is not text and is kept as it is.
    key->writeValue("b", Value{ValueType::Binary, Bytes(bad)});
    EXPECT_EQ(key->readValue("b"), (Value{ValueType::Binary, Bytes(bad)}));
}

// Every key handle a call opens is closed again, on success and on failure alike.
TEST_F(WinRegistryKeyStoreTest, ReleasesEveryKeyHandle) {
    // Made beforehand, so that the first round of work finds the same keys as the later ones.
    hive->createKey("Held")->writeValue("Nos", Value::string("1"));
    auto work = [&] {
        auto key = hive->createKey("Held");
        // The returned key is dropped at once, so its handle has to be closed by the end of the
        // statement.
        key->openKey("");
        key->subkeyNames();
        key->readValue("Nos");
        EXPECT_THROW(key->openKey("Missing"), KeyStoreError);
        // The registry limits a key name to 255 characters, so this create fails inside the system
        // call or before it.
        EXPECT_THROW(key->createKey(std::string(300, 'x')), KeyStoreError);
        hive->createKey("Gone");
        // Removing the key again lets the next round take the path that creates it.
        hive->createKey("")->deleteKey("Gone");
    };
    work(); // the first round may open handles the system keeps for itself
    const std::size_t before = OpenHandleCount();
    // Repetition makes a small leak plain: one handle lost per round would leave the count 50
    // higher.
    for (int round = 0; round < 50; ++round)
        work();
    const std::size_t after = OpenHandleCount();
    EXPECT_EQ(after, before);
}

// Status codes the registry gives for a deleted key reach the caller as KeyDeleted.
TEST_F(WinRegistryKeyStoreTest, ReportsCallsThroughADeletedKey) {
    auto held = hive->createKey("Doomed");
    // Deleted through a second key object while held still has its handle open; the registry then
    // answers calls on that handle with a deleted-key status.
    hive->createKey("")->deleteKey("Doomed");
    try {
        held->writeValue("Nos", Value::string("2"));
        ADD_FAILURE() << "wrote through a deleted key";
    } catch (const KeyStoreError& error) {
        EXPECT_EQ(error.status(), KeyStatus::KeyDeleted) << error.what();
    }
}

TEST(WinRegistryDefaultStore, IsTheCurrentUsersRegistry) {
    WinRegistryTestRoot root;
    // The default store takes paths from the top of the user's registry, so the root's path goes
    // in front to have the probe removed with the root.
    OpenDefaultKeyStore()->createKey(root.path() + "\\Probe")->writeValue("Nos", Value::string("2"));
    HKEY key = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (root.path() + "\\Probe").c_str(), 0, KEY_READ, &key), ERROR_SUCCESS);
    char data[8] = {};
    DWORD size = sizeof data;
    EXPECT_EQ(RegQueryValueExA(key, "Nos", nullptr, nullptr, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
    EXPECT_STREQ(data, "2");
    RegCloseKey(key);
}

// The tree has two branches and is three levels deep, so a removal that handled just one key or
// one level would fail. The path is copied out because the root is gone when the check runs, and
// the store, declared after the root, is closed first.
TEST(WinRegistryTestRootTest, RemovesItsKeysWhenDone) {
    std::string path;
    {
        WinRegistryTestRoot root;
        path = root.path();
        auto store = root.Open();
        store->createKey("a\\b\\c")->writeValue("v", Value::string("x"));
        store->createKey("a\\d");
    }
    HKEY key = nullptr;
    // This exact code tells a missing key from one that exists but could not be opened.
    EXPECT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key), ERROR_FILE_NOT_FOUND);
}

// A group written under the key through the ANSI functions, in Windows-1252, is listed, read as UTF-8 text and
// renamed like any other: Runbolt reads the key's groups whatever wrote them.
TEST_F(WinRegistryKeyStoreTest, GroupsWrittenThroughTheAnsiFunctionsAreReadAndRenamed) {
    if (GetACP() != 1252)
        GTEST_SKIP() << "the ANSI code page is " << GetACP() << ", these bytes are Windows-1252";
    const std::string plw = root.path() + "\\Software\\PLW";
    auto setString = [](HKEY key, const char* name, const std::string& text) {
        ASSERT_EQ(
            RegSetValueExA(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()), DWORD(text.size() + 1)),
            ERROR_SUCCESS);
    };
    HKEY games = nullptr;
    ASSERT_EQ(RegCreateKeyExA(HKEY_CURRENT_USER, (plw + "\\Jeux \xE9t\xE9").c_str(), 0, nullptr, 0, KEY_ALL_ACCESS,
                              nullptr, &games, nullptr),
              ERROR_SUCCESS);
    setString(games, "1",
              "c:\\jeux\\\xA3"
              "chess.exe");
    setString(games, "2", "");
    setString(games, "Nos", "2");
    const DWORD number = 2;
    ASSERT_EQ(RegSetValueExA(games, "Count", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&number), sizeof number),
              ERROR_SUCCESS);
    RegCloseKey(games);

    GroupStore groups(*hive);
    std::vector<std::string> names;
    groups.ListGroups(names);
    EXPECT_EQ(names, std::vector<std::string>{"Jeux \xC3\xA9t\xC3\xA9"});
    EXPECT_TRUE(groups.GroupExists("JEUX \xC3\x89T\xC3\x89"));
    EXPECT_EQ(groups.ReadEntry("jeux \xC3\xA9t\xC3\xA9", "1", "Error"), "c:\\jeux\\\xC2\xA3"
                                                                        "chess.exe");
    EXPECT_EQ(groups.ReadEntry("Jeux \xC3\xA9t\xC3\xA9", "2", "Error"), "");
    EXPECT_EQ(groups.ReadEntry("Jeux \xC3\xA9t\xC3\xA9", "3", "Error"), "Error");
    try {
        groups.ReadEntry("Jeux \xC3\xA9t\xC3\xA9", "Count", "Error");
        ADD_FAILURE() << "read a number as text";
    } catch (const StoreError& error) {
        EXPECT_STREQ(error.what(), "Invalid data type for 'Count'");
    }

    groups.MoveGroup("Jeux \xC3\xA9t\xC3\xA9", "Games");
    HKEY moved = nullptr;
    ASSERT_EQ(RegOpenKeyExA(HKEY_CURRENT_USER, (plw + "\\Games").c_str(), 0, KEY_READ, &moved), ERROR_SUCCESS);
    char data[64] = {};
    DWORD size = sizeof data;
    DWORD type = 0;
    EXPECT_EQ(RegQueryValueExA(moved, "1", nullptr, &type, reinterpret_cast<BYTE*>(data), &size), ERROR_SUCCESS);
    EXPECT_EQ(std::string(data, size), std::string("c:\\jeux\\\xA3"
                                                   "chess.exe") +
                                           '\0');
    DWORD copied = 0;
    size = sizeof copied;
    EXPECT_EQ(RegQueryValueExA(moved, "Count", nullptr, &type, reinterpret_cast<BYTE*>(&copied), &size), ERROR_SUCCESS);
    EXPECT_EQ(type, DWORD(REG_DWORD));
    EXPECT_EQ(copied, number);
    RegCloseKey(moved);
    groups.ListGroups(names);
    EXPECT_EQ(names, std::vector<std::string>{"Games"});
}

// --- Atomic groups of operations, which the registry backend undoes itself ---

using Names = std::vector<std::string>;

class WinRegistryRunAtomicallyTest : public WinRegistryKeyStoreTest {
protected:
    // Opened before RunAtomically is called, yet changes made through it during the work must be
    // undone too.
    std::unique_ptr<Key> top_ = hive->createKey("");
    // A separate store for checking the outcome, so that what it reads comes from the registry and
    // not from state kept in hive.
    std::unique_ptr<KeyStore> otherHive_ = root.Open();
    std::unique_ptr<Key> other_ = otherHive_->createKey("");
};

TEST_F(WinRegistryRunAtomicallyTest, KeepsEveryChangeWhenTheWorkSucceeds) {
    hive->RunAtomically([&] {
        top_->createKey("a")->writeValue("1", Value::string("x"));
        hive->createKey("b");
        // The work sees its own earlier changes: the key opened here was created in the same call.
        top_->openKey("a")->writeValue("Nos", Value::string("1"));
    });
    EXPECT_EQ(other_->subkeyNames(), (Names{"a", "b"}));
    EXPECT_EQ(other_->openKey("a")->readValue("Nos"), Value::string("1"));
    // nothing is left to undo: a later failure takes back only its own changes
    EXPECT_THROW(hive->RunAtomically([&] {
        top_->createKey("c");
        throw std::runtime_error("later");
    }),
                 std::runtime_error);
    EXPECT_EQ(other_->subkeyNames(), (Names{"a", "b"}));
}

TEST_F(WinRegistryRunAtomicallyTest, PutsBackExactlyWhatWasThereWhenTheWorkThrows) {
    auto kept = top_->createKey("Kept");
    kept->writeValue("Nos", Value::string("2"));
    kept->writeValue("Raw", Value{ValueType::Binary, {0, 1, 2}});
    kept->writeValue("Gone", Value{ValueType::MultiString, Bytes(std::string("a\0b\0\0", 5))});
    // Creates Doomed on the way to Leaf, giving the undo a parent that must stay and a child that
    // must come back.
    auto doomed = top_->createKey("Doomed\\Leaf");
    doomed->writeValue("", Value::string("default"));
    doomed->writeValue("Number", Value::dword(7));

    EXPECT_THROW(hive->RunAtomically([&] {
        // Three new levels from one call. They have to be removed from the deepest up, as a key
        // with subkeys cannot be deleted by deleteKey.
        top_->createKey("New\\Deep\\Deeper")->writeValue("1", Value::string("x"));
        // Key names ignore case, so this adds Child to the existing Kept; the undo must remove
        // Child and leave its parent.
        top_->createKey("kept\\Child");
        kept->writeValue("NOS", Value::dword(3)); // another case, another type
        kept->writeValue("Added", Value::string("y"));
        kept->deleteValue("gone");
        // Deletes a key that holds two values, so the undo has to create it again and refill both,
        // the unnamed one included.
        top_->deleteKey("doomed\\leaf");
        top_->openKey("Doomed")->writeValue("Later", Value::string("z"));
        throw std::runtime_error("the import found a bad line");
    }),
                 std::runtime_error);

    EXPECT_EQ(other_->subkeyNames(), (Names{"Doomed", "Kept"}));
    auto keptNow = other_->openKey("Kept");
    EXPECT_TRUE(keptNow->subkeyNames().empty());
    auto values = keptNow->valueNames();
    // The registry promises no order for value names, so they are sorted before the comparison.
    std::sort(values.begin(), values.end());
    EXPECT_EQ(values, (Names{"Gone", "Nos", "Raw"}));
    // Data, type and spelling all return: the number written as NOS gives way to the string under
    // Nos.
    EXPECT_EQ(keptNow->readValue("Nos"), Value::string("2"));
    EXPECT_EQ(keptNow->readValue("Raw"), (Value{ValueType::Binary, {0, 1, 2}}));
    EXPECT_EQ(keptNow->readValue("Gone"), (Value{ValueType::MultiString, Bytes(std::string("a\0b\0\0", 5))}));
    EXPECT_EQ(other_->openKey("Doomed")->subkeyNames(), Names{"Leaf"});
    EXPECT_TRUE(other_->openKey("Doomed")->valueNames().empty());
    auto leaf = other_->openKey("Doomed\\Leaf");
    EXPECT_EQ(leaf->readValue(""), Value::string("default"));
    EXPECT_EQ(leaf->readValue("Number"), Value::dword(7));
}

TEST_F(WinRegistryRunAtomicallyTest, ANestedCallJoinsTheOuterOne) {
    EXPECT_THROW(hive->RunAtomically([&] {
        // The inner call ends normally, but its change is not final until the outer call ends, so
        // the outer failure removes it.
        hive->RunAtomically([&] { top_->createKey("inner"); });
        throw std::runtime_error("outer fails");
    }),
                 std::runtime_error);
    EXPECT_TRUE(other_->subkeyNames().empty());

    hive->RunAtomically([&] {
        top_->createKey("outer");
        // The expectation catches the inner exception inside the outer work, which then goes on to
        // succeed. The inner changes are undone back to where that call began, so "outer" stays
        // and "inner" goes.
        EXPECT_THROW(hive->RunAtomically([&] {
            top_->createKey("inner");
            throw std::runtime_error("inner fails");
        }),
                     std::runtime_error);
    });
    EXPECT_EQ(other_->subkeyNames(), Names{"outer"});
}

TEST_F(WinRegistryRunAtomicallyTest, AFailedOperationInsideLeavesTheOthersStanding) {
    // Both failures are caught within the work, so the undo must still cover what succeeded around
    // them: p, p\c and q all have to go.
    EXPECT_THROW(hive->RunAtomically([&] {
        top_->createKey("p\\c");
        EXPECT_THROW(top_->deleteKey("p"), KeyStoreError); // has a subkey: nothing to undo for it
        EXPECT_THROW(top_->createKey(std::string(300, 'x')), KeyStoreError);
        top_->createKey("q");
        throw std::runtime_error("then the work fails");
    }),
                 std::runtime_error);
    EXPECT_TRUE(other_->subkeyNames().empty());
}

// What cannot be put back is said, with the work's own failure nested inside, never passed over in silence.
TEST_F(WinRegistryRunAtomicallyTest, SaysSoWhenAChangeCannotBeUndone) {
    try {
        hive->RunAtomically([&] {
            top_->createKey("Made");
            // The foreign subkey keeps Made from being deleted, which makes the undo fail.
            other_->createKey("Made\\ByAnother"); // another hive's change is not the work's to undo
            throw std::runtime_error("the work fails");
        });
        ADD_FAILURE() << "no failure came out";
    } catch (const KeyStoreError& error) {
        EXPECT_EQ(error.status(), KeyStatus::IoError);
        EXPECT_NE(std::string(error.what()).find("Not every change could be undone"), std::string::npos)
            << error.what();
        try {
            // Throws the nested exception if there is one and otherwise returns, so reaching the
            // next line means the original failure was lost.
            std::rethrow_if_nested(error);
            ADD_FAILURE() << "the work's own failure is not inside";
        } catch (const std::runtime_error& inner) {
            EXPECT_STREQ(inner.what(), "the work fails");
        }
    }
    // The undo leaves Made in place with the other store's subkey rather than deleting a change it
    // did not make.
    EXPECT_EQ(other_->openKey("Made")->subkeyNames(), Names{"ByAnother"});
}

// --- Another store's unit holding the key: a save waits for it, but only for kStoreWaitMs ---

class WinRegistryHeldStoreTest : public WinRegistryRunAtomicallyTest {
protected:
    // Another store over the key runs a unit on a thread of its own: it writes the group "Holder", says so through
    // held_, and keeps the key until letGo_ is set or for holdMs, whichever comes first; then it looks whether the
    // group "Tools" was saved meanwhile.
    void Hold(int holdMs) {
        holder_ = std::thread([this, holdMs] {
            otherHive_->RunAtomically([&] {
                GroupStore(*otherHive_).WriteEntry("Holder", "1", "c:\\h.exe");
                held_.set_value();
                letGo_.get_future().wait_for(std::chrono::milliseconds(holdMs));
                toolsWhileHeld_ = GroupStore(*otherHive_).GroupExists("Tools");
            });
        });
        held_.get_future().wait();
    }
    void LetGo() {
        if (holder_.joinable()) {
            letGo_.set_value();
            holder_.join();
        }
    }
    void TearDown() override { LetGo(); }

    std::string HeldText(const std::string& doing) const {
        return doing + " \"HKEY_CURRENT_USER\\" + root.path() + "\": another program held it locked for longer than " +
               std::to_string(kStoreWaitMs / 1000) + " s";
    }

    std::promise<void> held_;
    std::promise<void> letGo_;
    std::thread holder_;
    bool toolsWhileHeld_ = false;
};

// Both attempts wait at once, so the test waits the bound once.
TEST_F(WinRegistryHeldStoreTest, ASaveOrAReadPastTheBoundIsRefusedAndChangesNothing) {
    Hold(3 * kStoreWaitMs); // let go by the test well before that
    auto save = std::async(std::launch::async, [&] {
        try {
            GroupStore(*hive).CreateGroup("Tools", {"c:\\t.exe", "c:\\u.exe"});
            ADD_FAILURE() << "the save went through while the key was held";
        } catch (const StoreError& failure) {
            EXPECT_STREQ(failure.what(), "Failed to create key Tools");
            EXPECT_EQ(failure.cause(), HeldText("Cannot write to the group store"));
        }
    });
    auto third = root.Open();
    auto read = std::async(std::launch::async, [&] {
        try {
            third->ReadAtomically([] { ADD_FAILURE() << "the read ran while the key was held"; });
            ADD_FAILURE() << "no failure";
        } catch (const KeyStoreError& failure) {
            EXPECT_EQ(failure.status(), KeyStatus::IoError);
            EXPECT_EQ(std::string(failure.what()), HeldText("Cannot read the group store"));
        }
    });
    save.get();
    read.get();
    LetGo();
    GroupStore groups(*hive);
    EXPECT_FALSE(groups.GroupExists("Tools"));
    EXPECT_TRUE(groups.GroupExists("Holder"));
}

TEST_F(WinRegistryHeldStoreTest, ASaveWaitsForAHolderThatLetsGoWithinTheBound) {
    Hold(300);
    GroupStore groups(*hive);
    EXPECT_TRUE(groups.CreateGroup("Tools", {"c:\\t.exe", "c:\\u.exe"}));
    holder_.join();
    EXPECT_FALSE(toolsWhileHeld_) << "the save ran inside the other unit";
    EXPECT_EQ(groups.ReadEntry("Tools", "1", "Error"), "c:\\t.exe");
    EXPECT_EQ(groups.ReadEntry("Holder", "1", "Error"), "c:\\h.exe");
}

// A thread that ends inside its unit leaves the mutex abandoned: the next save takes it at once and keeps what the
// ended one wrote. (Its store is left as it stood; only the thread is gone.)
TEST_F(WinRegistryHeldStoreTest, AMutexLeftByAThreadThatEndedInsideItsUnitIsTaken) {
    const auto endsInside = [](void* hive) -> DWORD {
        static_cast<KeyStore*>(hive)->RunAtomically([&] {
            GroupStore(*static_cast<KeyStore*>(hive)).WriteEntry("Ended", "1", "c:\\e.exe");
            ::ExitThread(0);
        });
        return 1;
    };
    HANDLE thread = ::CreateThread(nullptr, 0, endsInside, otherHive_.get(), 0, nullptr);
    ASSERT_NE(thread, nullptr);
    ASSERT_EQ(::WaitForSingleObject(thread, INFINITE), WAIT_OBJECT_0);
    DWORD code = 1;
    EXPECT_TRUE(::GetExitCodeThread(thread, &code));
    EXPECT_EQ(code, 0u) << "the thread did not end inside its unit";
    ::CloseHandle(thread);

    GroupStore groups(*hive);
    EXPECT_TRUE(groups.CreateGroup("Tools", {"c:\\t.exe", "c:\\u.exe"}));
    EXPECT_EQ(groups.ReadEntry("Tools", "1", "Error"), "c:\\t.exe");
    EXPECT_EQ(groups.ReadEntry("Ended", "1", "Error"), "c:\\e.exe");
}

// Without the session's mutex a store could not keep another copy's saves out of its own: one Windows will not make
// (here, as another object holds its name) is not opened, rather than opened to save unguarded. The name is every
// build's, so that copies of different builds take turns too.
TEST(WinRegistryStoreMutexTest, AStoreWhoseMutexCannotBeMadeIsNotOpened) {
    const WinRegistryTestRoot root;
    const std::string base = root.path() + "\\Blocked";
    std::uint64_t hash = 14695981039346656037ull;
    for (const char byte : RegistryFold(base))
        hash = (hash ^ static_cast<unsigned char>(byte)) * 1099511628211ull;
    const std::wstring name = L"Local\\Runbolt-registry-store-" + std::to_wstring(hash);
    HANDLE squatter = ::CreateEventW(nullptr, TRUE, FALSE, name.c_str());
    ASSERT_NE(squatter, nullptr);
    const std::string prefix = "Cannot open the group store \"HKEY_CURRENT_USER\\" + base + "\": ";
    try {
        WinRegistryKeyStore store(base);
        ADD_FAILURE() << "the store opened without its mutex";
    } catch (const KeyStoreError& failure) {
        EXPECT_THAT(std::string(failure.what()), ::testing::StartsWith(prefix));
        EXPECT_GT(std::string(failure.what()).size(), prefix.size()) << "no reason is given";
    }
    ::CloseHandle(squatter);
    EXPECT_NO_THROW(WinRegistryKeyStore{base});
}

} // namespace
} // namespace runbolt::test
