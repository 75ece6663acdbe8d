// SPDX-License-Identifier: GPL-3.0-or-later
// The group operations over a temporary store: each row's behaviour, the four messages, and handles that see
// each other's changes, in this process and from another one.
#include "store/GroupStore.h"
#include "AnotherCopy.h"
#include "FaultyHive.h"
#include "TempStore.h"

#include <gtest/gtest.h>

#include <map>

namespace runbolt::test {
namespace {

using Names = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// The StoreError message a call failed with, or "" when it succeeded.
template <class Call> std::string MessageOf(Call&& call) {
    // Only StoreError is turned into text. Any other exception passes through and fails the test.
    // The empty string stands for success, so callers compare with "" to assert that nothing was
    // thrown.
    try {
        call();
        return "";
    } catch (const StoreError& failure) {
        return failure.what();
    }
}

class GroupStoreTest : public ::testing::Test {
protected:
    // Goes to the hive directly and not through groups_, so a test can check the stored types and
    // bytes, or plant values that WriteEntry would not write. createKey makes the key when it is
    // missing, so calling this after the root was deleted would bring the root back.
    std::unique_ptr<Key> Root() { return store_.hive->createKey(GroupStore::kRootPath); }
    Names List(GroupStore& groups) {
        // The vector starts with a stale name so that ListGroups has to replace its contents. If
        // it appended, or left the vector alone for an empty root, every comparison made through
        // this helper would show the extra name.
        Names names{"left over from before"};
        groups.ListGroups(names);
        return names;
    }
    // A group as the program writes it: entries "1" … "n" and "Nos".
    void Save(const std::string& name, const Names& paths) {
        // Entry names count from 1 while the vector counts from 0: two paths become "1", "2" and
        // "Nos" = "2". An empty list writes only "Nos" = "0".
        for (std::size_t i = 0; i < paths.size(); ++i)
            groups_.WriteEntry(name, std::to_string(i + 1), paths[i]);
        groups_.WriteEntry(name, "Nos", std::to_string(paths.size()));
    }

    // Must be declared before groups_, which is built from *store_.hive. Members are constructed
    // in this order and destroyed in reverse, so the hive outlives the GroupStore that refers to
    // it.
    TempStore store_;
    GroupStore groups_{*store_.hive};
};

// --- Open, ListGroups, GroupExists ---

TEST_F(GroupStoreTest, OpeningCreatesAnEmptyRootKey) {
    EXPECT_EQ(List(groups_), Names{});
    // Asks for the names under the top key before the next line calls createKey("Software"),
    // because that call would itself make the key if opening the store had not.
    EXPECT_EQ(store_.hive->createKey("")->subkeyNames(), Names{"Software"});
    EXPECT_EQ(store_.hive->createKey("Software")->subkeyNames(), Names{"PLW"});
}

TEST_F(GroupStoreTest, ListGroupsNamesEveryGroupAsTypedInCaseInsensitiveOrder) {
    // Written out of order and in mixed case: a plain byte comparison would list Alpha, Work,
    // beta, games, while the expected order ignores case.
    for (const char* name : {"games", "Work", "Alpha", "beta"})
        Save(name, {"c:\\a.exe", "c:\\b.exe"});
    groups_.WriteEntry("GAMES", "3", "c:\\c.exe"); // the same group
    EXPECT_EQ(List(groups_), (Names{"Alpha", "beta", "games", "Work"}));
}

TEST_F(GroupStoreTest, GroupExistsIgnoresCaseAndFindsOnlyGroupsDirectlyUnderTheRoot) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    // Creating the nested key also creates "outer", which then counts as a group although no entry
    // was ever written to it. "outer\\inner" exists as a key too, but it must not be found by that
    // path.
    Root()->createKey("outer\\inner");
    // A sibling of the root key, so "..\\Other" in the table would lead to a real key if ".." were
    // taken as the parent.
    store_.hive->createKey("Software\\Other");
    struct Case {
        std::string name;
        bool exists;
    };
    // Only case is ignored: a trailing space or backslash makes a different name that is not
    // found. The 256-character name is one over the longest that can be stored.
    const Case cases[] = {
        {"Games", true},    {"GAMES", true},         {"games", true},
        {"Game", false},    {"Games ", false},       {"", true}, // the root itself
        {"outer", true},    {"outer\\inner", false}, {"Games\\", false},
        {"\\Games", false}, {"..\\Other", false},    {std::string(256, 'g'), false},
    };
    for (const auto& c : cases) {
        // The brackets make the empty name and the trailing space visible in a failure message.
        SCOPED_TRACE("[" + c.name + "]");
        EXPECT_EQ(groups_.GroupExists(c.name), c.exists);
    }
}

// --- WriteEntry and ReadEntry ---

TEST_F(GroupStoreTest, WriteEntryStoresStringsWithTheirNulAndReadEntryGivesThemBack) {
    groups_.WriteEntry("Games", "1", "c:\\games\\chess.exe");
    groups_.WriteEntry("Games", "2", "");
    groups_.WriteEntry("Games", "Nos", "2");
    groups_.WriteEntry("games", "NOS", "3"); // replaces, keeps the names as first written

    // Reads the raw values, so type and bytes are compared as well as text. The entry "2" must be
    // stored as an empty string and not be left out.
    auto key = Root()->openKey("Games");
    EXPECT_EQ(key->readValue("1"), Value::string("c:\\games\\chess.exe"));
    EXPECT_EQ(key->readValue("2"), Value::string(""));
    EXPECT_EQ(Root()->subkeyNames(), Names{"Games"});
    EXPECT_EQ(key->valueNames(), (Names{"1", "2", "Nos"}));

    EXPECT_EQ(groups_.ReadEntry("GAMES", "1", "Error"), "c:\\games\\chess.exe");
    EXPECT_EQ(groups_.ReadEntry("Games", "2", "Error"), "");
    EXPECT_EQ(groups_.ReadEntry("Games", "nos", "Error"), "3");
}

TEST_F(GroupStoreTest, ReadEntryGivesTheDefaultWhenTheGroupOrTheValueIsMissing) {
    // The group has a "1" but no "Nos", so a missing value in an existing group is covered as well
    // as a missing group. The last check would return c:\x.exe if the trailing backslash were
    // dropped from the name.
    Root()->createKey("Made by another tool")->writeValue("1", Value::string("c:\\x.exe"));
    EXPECT_EQ(groups_.ReadEntry("Made by another tool", "Nos", "Error"), "Error");
    EXPECT_EQ(groups_.ReadEntry("Made by another tool", "2", "fallback"), "fallback");
    EXPECT_EQ(groups_.ReadEntry("No such group", "Nos", "Error"), "Error");
    EXPECT_EQ(groups_.ReadEntry("Made by another tool\\", "1", "Error"), "Error");
}

TEST_F(GroupStoreTest, ReadEntryReadsTextTypesOnlyAndNamesTheValueOtherwise) {
    struct Case {
        const char* label;
        Value stored;
        std::string result; // or the message
    };
    // Text ends at the first NUL or at the end of the data, whichever comes first: {'1', 0, '2',
    // 0} reads as "1" and {'1', '2'} as "12". A value of size zero reads as "" and not as the
    // default, because the value does exist.
    const Case cases[] = {
        {"string", Value::string("3"), "3"},
        {"expandable string", Value{ValueType::ExpandString, {'%', 'A', '%', 0}}, "%A%"},
        {"string without its NUL", Value{ValueType::String, {'1', '2'}}, "12"},
        {"string with an embedded NUL", Value{ValueType::String, {'1', 0, '2', 0}}, "1"},
        {"string of size zero", Value{ValueType::String, {}}, ""},
        {"number", Value::dword(3), "Invalid data type for 'Nos'"},
        {"binary", Value{ValueType::Binary, {'3', 0}}, "Invalid data type for 'Nos'"},
        {"multi-string", Value{ValueType::MultiString, {'3', 0, 0}}, "Invalid data type for 'Nos'"},
        {"binary of size zero", Value{ValueType::Binary, {}}, ""}, // the size is asked before the type
    };
    auto key = Root()->createKey("g");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Each row overwrites the same value, type included, so no row depends on the one before
        // it.
        key->writeValue("Nos", c.stored);
        std::string result;
        // When the call throws, result stays empty and the message is compared; otherwise the
        // message is empty and the text is compared. One expected column can therefore hold
        // either.
        const std::string message = MessageOf([&] { result = groups_.ReadEntry("g", "Nos", "Error"); });
        EXPECT_EQ(message.empty() ? result : message, c.result);
    }
}

TEST_F(GroupStoreTest, AGroupNameTheStoreCannotHoldIsNeverWritten) {
    // 255 characters is the longest name accepted; the loop below starts with 256, the first
    // length refused.
    const std::string longest(255, 'n');
    groups_.WriteEntry(longest, "1", "kept");
    EXPECT_EQ(groups_.ReadEntry(longest, "1", "Error"), "kept");

    for (const std::string& name : {std::string(256, 'n'), std::string("a\\b"), std::string("\\a"), std::string("a\\"),
                                    std::string("..\\..\\Other")}) {
        SCOPED_TRACE(name);
        // The same bad name is treated differently by the two calls: a write throws, while a read
        // gives the default as for any missing group.
        EXPECT_EQ(MessageOf([&] { groups_.WriteEntry(name, "1", "x"); }), "Failed to create key " + name);
        EXPECT_EQ(groups_.ReadEntry(name, "1", "Error"), "Error");
    }
    // Looks for side effects of the refused writes at three levels: an "a" left under the root by
    // "a\\b", and an "Other" created above it by "..\\..\\Other", which two steps up from the root
    // key would reach the top of the hive.
    EXPECT_EQ(List(groups_), Names{longest});
    EXPECT_EQ(store_.hive->createKey("Software")->subkeyNames(), Names{"PLW"});
    EXPECT_EQ(store_.hive->createKey("")->subkeyNames(), Names{"Software"});
}

TEST_F(GroupStoreTest, NamesThatLookLikePathsStayInsideTheRoot) {
    // Only the backslash separates keys, so dots, a slash and a colon are ordinary characters in a
    // group name.
    for (const char* name : {"..", ".", "a/b", "C:"})
        groups_.WriteEntry(name, "1", name);
    EXPECT_EQ(List(groups_), (Names{".", "..", "a/b", "C:"}));
    EXPECT_EQ(store_.hive->createKey("")->subkeyNames(), Names{"Software"});
    EXPECT_EQ(store_.hive->createKey("Software")->subkeyNames(), Names{"PLW"});
}

TEST_F(GroupStoreTest, TheFourFailureMessages) {
    // Wraps the same hive that groups_ uses directly. Data written through either is seen by both,
    // but the faults hit only calls made through groups.
    FaultyHive faulty(*store_.hive);
    GroupStore groups(faulty);
    groups.WriteEntry("Games", "1", "c:\\a.exe");

    // A fault names one kind of call and one key or value. The list may grow through this test
    // because the later steps touch other names than the earlier faults do.
    faulty.faults.push_back({Call::CreateKey, "Work"});
    EXPECT_EQ(MessageOf([&] { groups.WriteEntry("Work", "1", "x"); }), "Failed to create key Work");
    faulty.faults.push_back({Call::WriteValue, "Nos"});
    EXPECT_EQ(MessageOf([&] { groups.WriteEntry("Games", "Nos", "1"); }), "Failed to set data for 'Nos'");
    faulty.faults.push_back({Call::ReadValue, "1"});
    EXPECT_EQ(MessageOf([&] { groups.ReadEntry("Games", "1", "Error"); }), "Failed to get data for '1'");
    // This message needs no injected fault: a number planted through the hive is read normally and
    // then refused for its type.
    Root()->openKey("Games")->writeValue("2", Value::dword(2));
    EXPECT_EQ(MessageOf([&] { groups.ReadEntry("Games", "2", "Error"); }), "Invalid data type for '2'");

    // the real backend refuses a value name over its limit, and cannot make a group under a root deleted elsewhere
    const std::string ident(16384, 'i');
    // The group already exists here, so the failure belongs to the value and not to the key.
    EXPECT_EQ(MessageOf([&] { groups_.WriteEntry("Games", ident, "x"); }), "Failed to set data for '" + ident + "'");
    // The constructor creates Software\Gone, and the next line deletes it while orphan still holds
    // it. The write must then fail and not quietly create the root again.
    GroupStore orphan(*store_.hive, "Software\\Gone");
    store_.hive->createKey("Software")->deleteKey("Gone");
    EXPECT_EQ(MessageOf([&] { orphan.WriteEntry("Games", "1", "x"); }), "Failed to create key Games");
    // what was written before a failure stays written
    EXPECT_EQ(groups_.ReadEntry("Games", "1", "Error"), "c:\\a.exe");
}

TEST_F(GroupStoreTest, ReadEntriesReadsAsReadEntryDoesAndStopsAtTheFirstFailure) {
    FaultyHive faulty(*store_.hive);
    GroupStore groups(faulty);
    Save("Games", {"c:\\a.exe", "", "c:\\c.exe"});
    // A number among the strings gives a type failure at a known position, without any fault.
    Root()->openKey("Games")->writeValue("5", Value::dword(5));
    std::vector<std::string> texts{"left over"};

    // One text comes back for each name asked, in the same order. The missing "4" takes the
    // default in its own place, so later texts keep their positions.
    groups_.ReadEntries("games", {"1", "2", "3", "4", "nos"}, "Error", texts);
    EXPECT_EQ(texts, (Names{"c:\\a.exe", "", "c:\\c.exe", "Error", "3"}));
    // A missing group and a name that cannot be stored both give a default for each name, not an
    // empty vector and not an exception.
    for (const std::string& group : {std::string("Missing"), std::string("Games\\"), std::string(256, 'g')}) {
        groups_.ReadEntries(group, {"1", "Nos"}, "Error", texts);
        EXPECT_EQ(texts, (Names{"Error", "Error"})) << group;
    }

    // the texts before a failure are kept, whether the store gives all values at once or one by one
    EXPECT_EQ(MessageOf([&] {
                  // The missing "4" is no failure and yields "Error"; reading ends at "5", so the
                  // text of "3" is never added although that value is readable. The texts from the
                  // previous call are gone even though this one throws.
                  groups_.ReadEntries("Games", {"1", "4", "5", "3"}, "Error", texts);
              }),
              "Invalid data type for '5'");
    EXPECT_EQ(texts, (Names{"c:\\a.exe", "Error"}));
    // Entry "3" holds a path and reads well without the fault, so this covers a failing store
    // where the step above covered a wrong type.
    faulty.faults = {{Call::ReadValue, "3"}};
    EXPECT_EQ(MessageOf([&] {
                  groups.ReadEntries("Games", {"1", "2", "3", "Nos"}, "Error", texts);
              }),
              "Failed to get data for '3'");
    EXPECT_EQ(texts, (Names{"c:\\a.exe", ""}));
}

// --- CreateGroup ---

// Every value of the group, by name.
std::map<std::string, Value> ValuesOf(Key& root, const std::string& group) {
    // Callers pass a group that exists, since the opened key and each value read are dereferenced
    // unchecked. Subkeys are not included, and the map makes comparisons independent of the order
    // in which the store lists names.
    std::map<std::string, Value> values;
    auto key = root.openKey(group);
    for (const auto& name : key->valueNames())
        values[name] = *key->readValue(name);
    return values;
}

TEST_F(GroupStoreTest, CreateGroupWritesEveryEntryAndTheCount) {
    // The empty path in the middle keeps its number and is counted, so "Nos" is 3 and not 2.
    EXPECT_TRUE(groups_.CreateGroup("Tools", {"c:\\a.exe", "", "c:\\c.exe"}));
    const std::map<std::string, Value> expected{{"1", Value::string("c:\\a.exe")},
                                                {"2", Value::string("")},
                                                {"3", Value::string("c:\\c.exe")},
                                                {"Nos", Value::string("3")}};
    EXPECT_EQ(ValuesOf(*Root(), "Tools"), expected);
    EXPECT_EQ(List(groups_), Names{"Tools"});
}

TEST_F(GroupStoreTest, CreateGroupRefusesANameTakenInAnyCaseAndLeavesThatGroupAsItWas) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    // The snapshot holds two entries while the refused calls bring three different ones, so any
    // overwritten path, added "3" or changed "Nos" would show.
    const auto before = ValuesOf(*Root(), "Games");
    for (const std::string name : {"Games", "GAMES", "games"}) {
        EXPECT_FALSE(groups_.CreateGroup(name, {"c:\\x.exe", "c:\\y.exe", "c:\\z.exe"})) << name;
        EXPECT_EQ(ValuesOf(*Root(), "Games"), before) << name;
    }
    EXPECT_EQ(List(groups_), Names{"Games"});
}

TEST_F(GroupStoreTest, ACreateGroupThatFailsPartWayLeavesNoGroupAndSaysWhy) {
    FaultyHive faulty(*store_.hive);
    GroupStore groups(faulty);
    const Names entries{"c:\\a.exe", "c:\\b.exe", "c:\\c.exe", "c:\\d.exe"};
    struct Case {
        Fault fault;
        std::string message;
    };
    // The faults strike at three stages of writing four entries: before anything exists, after "1"
    // and "2" are stored, and at the count, when all four entries are in place.
    const std::vector<Case> cases{
        {{Call::CreateKey, "Work"}, "Failed to create key Work"},
        {{Call::WriteValue, "3"}, "Failed to set data for '3'"},
        {{Call::WriteValue, "Nos"}, "Failed to set data for 'Nos'"},
    };
    for (const Case& row : cases) {
        SCOPED_TRACE(row.message);
        faulty.faults = {row.fault};
        // Caught here and not through MessageOf, because cause() is checked too: what() names the
        // failed step, and cause() carries the text from the store below.
        try {
            groups.CreateGroup("Work", entries);
            ADD_FAILURE() << "no failure";
        } catch (const StoreError& failure) {
            EXPECT_EQ(std::string(failure.what()), row.message);
            EXPECT_EQ(failure.cause(), "injected failure");
        }
        // Asked through groups_, whose hive injects no faults, so the answer shows what is really
        // stored.
        EXPECT_FALSE(groups_.GroupExists("Work")) << "a part of the group was kept";
    }
    // With the faults cleared, the same name must work. CreateGroup returns false for a name that
    // is taken, so a leftover key would show here as well.
    faulty.faults = {};
    EXPECT_TRUE(groups.CreateGroup("Work", entries));
    EXPECT_EQ(ValuesOf(*Root(), "Work").size(), entries.size() + 1);
    // a name the store cannot hold is refused as any write under it is
    EXPECT_EQ(MessageOf([&] { groups_.CreateGroup("a\\b", entries); }), "Failed to create key a\\b");
    // A path split at the backslash would have left "a" behind as the parent key.
    EXPECT_FALSE(groups_.GroupExists("a"));
}

// --- EraseGroup ---

TEST_F(GroupStoreTest, EraseGroupDeletesTheGroupWithEverythingBeneathIt) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    Save("Work", {"c:\\w.exe", "c:\\v.exe"});
    // Two levels of subkeys, one holding a value, so the deletion has to reach below the group's
    // direct children.
    Root()->createKey("Games\\sub\\deeper")->writeValue("x", Value::dword(1));
    Root()->createKey("Games\\sub2");

    EXPECT_TRUE(groups_.EraseGroup("GAMES"));
    EXPECT_EQ(List(groups_), Names{"Work"});
    EXPECT_FALSE(groups_.GroupExists("Games"));
    EXPECT_FALSE(groups_.EraseGroup("Games"));
    // The trailing backslash is not trimmed: nothing is erased, and the read below confirms that
    // Work still has its count.
    EXPECT_FALSE(groups_.EraseGroup("Work\\"));
    EXPECT_EQ(groups_.ReadEntry("Work", "Nos", "Error"), "2");
}

TEST_F(GroupStoreTest, EraseGroupOfTheEmptyNameKeepsEveryGroup) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    // GroupExists says true for the empty name because it means the root itself. EraseGroup has to
    // refuse that name, or it would delete the root with all groups in it.
    EXPECT_FALSE(groups_.EraseGroup(""));
    EXPECT_EQ(List(groups_), Names{"Games"});
}

// --- MoveGroup ---

TEST_F(GroupStoreTest, MoveGroupKeepsEveryValueAndSubkeyByteExact) {
    Save("Games", {"c:\\a.exe", ""});
    auto old = Root()->openKey("Games");
    // A value with an empty name is legal in the store and must move like the others.
    old->writeValue("", Value::string("default"));
    old->writeValue("Count", Value::dword(7));
    old->writeValue("Blob", Value{ValueType::Binary, {0, 1, 255}});
    old->writeValue("List", Value{ValueType::MultiString, {'a', 0, 'b', 0, 0}});
    Root()->createKey("Games\\Sub\\Deeper")->writeValue("v", Value{ValueType::ExpandString, {'%', 0}});
    // A subkey without values or children is easy to lose in a copy that only follows values.
    Root()->createKey("Games\\Empty");

    groups_.MoveGroup("games", "Fun");

    EXPECT_EQ(List(groups_), Names{"Fun"});
    auto moved = Root()->openKey("Fun");
    EXPECT_EQ(moved->valueNames(), (Names{"", "1", "2", "Blob", "Count", "List", "Nos"}));
    EXPECT_EQ(moved->readValue(""), Value::string("default"));
    EXPECT_EQ(moved->readValue("1"), Value::string("c:\\a.exe"));
    EXPECT_EQ(moved->readValue("2"), Value::string(""));
    EXPECT_EQ(moved->readValue("Nos"), Value::string("2"));
    EXPECT_EQ(moved->readValue("Count"), Value::dword(7));
    EXPECT_EQ(moved->readValue("Blob"), (Value{ValueType::Binary, {0, 1, 255}}));
    EXPECT_EQ(moved->readValue("List"), (Value{ValueType::MultiString, {'a', 0, 'b', 0, 0}}));
    EXPECT_EQ(moved->subkeyNames(), (Names{"Empty", "Sub"}));
    EXPECT_EQ(moved->openKey("Sub\\Deeper")->readValue("v"), (Value{ValueType::ExpandString, {'%', 0}}));
}

TEST_F(GroupStoreTest, MoveGroupChangesNothingWhenItCannotMove) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    Save("Work", {"c:\\w.exe", "c:\\v.exe"});
    const std::string tooLong(256, 'n');
    struct Case {
        std::string from, to;
    };
    // Each row must leave both groups as they were, so the rows can share one setup and run in any
    // order.
    const Case cases[] = {
        {"Games", "Work"},                                                       // the new name exists
        {"Games", "WORK"},                                                       // in another case
        {"Games", "games"},                                                      // only the case differs
        {"Games", ""},                                                           // the root itself exists
        {"Missing", "New"},                                                      // nothing to move
        {"Games", "a\\b"},  {"Games", "New\\"}, {"Games", tooLong}, {"", "New"}, // the root is no group
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.from + " -> " + c.to);
        // A refused move is silent, even for "a\\b", for which WriteEntry and CreateGroup throw.
        // Callers cannot learn from MoveGroup itself that nothing was moved.
        EXPECT_EQ(MessageOf([&] { groups_.MoveGroup(c.from, c.to); }), "");
        EXPECT_EQ(List(groups_), (Names{"Games", "Work"}));
        EXPECT_EQ(groups_.ReadEntry("Games", "1", "Error"), "c:\\a.exe");
        EXPECT_EQ(groups_.ReadEntry("Work", "1", "Error"), "c:\\w.exe");
    }
    // Had the move to "" gone ahead, the values of Games would have been copied into the root key,
    // which normally holds only subkeys.
    EXPECT_TRUE(Root()->valueNames().empty());
}

TEST_F(GroupStoreTest, AMoveThatFailsPartWayKeepsTheOldGroup) {
    FaultyHive faulty(*store_.hive);
    GroupStore groups(faulty);
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});

    faulty.faults = {{Call::CreateKey, "Fun"}};
    EXPECT_EQ(MessageOf([&] { groups.MoveGroup("Games", "Fun"); }), "Failed to create key Fun");
    EXPECT_EQ(List(groups_), Names{"Games"});

    // The copy stops after "1" has reached Fun. Unlike CreateGroup, MoveGroup does not remove the
    // partial result; the rule it keeps is that the old group stays until the copy is complete.
    faulty.faults = {{Call::WriteValue, "2"}};
    EXPECT_EQ(MessageOf([&] { groups.MoveGroup("Games", "Fun"); }), "Failed to set data for '2'");
    EXPECT_EQ(List(groups_), (Names{"Fun", "Games"}));
    EXPECT_EQ(groups_.ReadEntry("Fun", "1", "Error"), "c:\\a.exe"); // what was copied stays
    EXPECT_EQ(groups_.ReadEntry("Games", "Nos", "Error"), "2");

    // The target is "Other" because Fun is left over from the step above: moving onto an existing
    // name returns silently and would never reach the fault.
    faulty.faults = {{Call::ReadValue, "Nos"}};
    EXPECT_EQ(MessageOf([&] { groups.MoveGroup("Games", "Other"); }), "Failed to get data for 'Nos'");
    EXPECT_TRUE(groups_.GroupExists("Games"));
}

// --- Handles ---

TEST_F(GroupStoreTest, TwoHandlesSeeEachOthersChangesAtOnce) {
    GroupStore other = store_.Groups();
    EXPECT_EQ(List(other), Names{});

    groups_.WriteEntry("Games", "1", "c:\\a.exe");
    EXPECT_EQ(List(other), Names{"Games"});
    EXPECT_TRUE(other.GroupExists("games"));
    EXPECT_EQ(other.ReadEntry("Games", "1", "Error"), "c:\\a.exe");

    // The move goes through one handle and is checked through the other, which must lose the old
    // name and find the new one without being reopened.
    other.MoveGroup("Games", "Fun");
    EXPECT_EQ(groups_.ReadEntry("Games", "1", "Error"), "Error");
    EXPECT_EQ(groups_.ReadEntry("Fun", "1", "Error"), "c:\\a.exe");

    groups_.EraseGroup("Fun");
    EXPECT_EQ(List(other), Names{});
}

TEST_F(GroupStoreTest, AGroupWrittenByAnotherCopyIsSeenThroughAnOpenHandle) {
    // Listing before the other copy writes means the handle has already seen an empty root; an
    // answer remembered from this call would fail the check below.
    EXPECT_EQ(List(groups_), Names{});
    // ASSERT and not EXPECT, since the checks that follow mean nothing if the group was never
    // written.
    ASSERT_TRUE(WriteGroupAsAnotherCopy(store_, "From elsewhere", {"c:\\x.exe"}));
    EXPECT_EQ(List(groups_), Names{"From elsewhere"});
    EXPECT_EQ(groups_.ReadEntry("from elsewhere", "1", "Error"), "c:\\x.exe");
}

TEST_F(GroupStoreTest, AClosedHandleOrADeletedRootFindsNothingAndWritesNothing) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    GroupStore other = store_.Groups();
    // After Close, reads act as if the store were empty, and EraseGroup and MoveGroup do nothing
    // without an error. Only a write throws, because otherwise its data would be lost unnoticed.
    other.Close();
    EXPECT_EQ(List(other), Names{});
    EXPECT_FALSE(other.GroupExists("Games"));
    EXPECT_EQ(other.ReadEntry("Games", "1", "Error"), "Error");
    EXPECT_EQ(MessageOf([&] { other.WriteEntry("Games", "1", "x"); }), "Failed to create key Games");
    EXPECT_FALSE(other.EraseGroup("Games"));
    other.MoveGroup("Games", "Fun");
    EXPECT_EQ(List(groups_), Names{"Games"});

    // the root deleted from outside, as with the sqlite3 shell or a registry editor
    groups_.EraseGroup("Games");
    // groups_ still holds the deleted root. Root() must not be used from here on, as its createKey
    // would make the key again and hide what the old handle does.
    store_.hive->createKey("Software")->deleteKey("PLW");
    EXPECT_EQ(List(groups_), Names{});
    EXPECT_EQ(groups_.ReadEntry("Games", "1", "Error"), "Error");
    EXPECT_EQ(MessageOf([&] { groups_.WriteEntry("Games", "1", "x"); }), "Failed to create key Games");
}

} // namespace
} // namespace runbolt::test
