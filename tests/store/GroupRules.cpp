// SPDX-License-Identifier: GPL-3.0-or-later
// The group rules over any backend: what each check, read, rename and delete answers, and what the store holds
// afterwards.
#include "GroupRules.h"
#include "Repeat.h"

#include "FaultyHive.h"
#include "text/NumberText.h"

#include <algorithm>
#include <functional>
#include <map>
#include <optional>

namespace runbolt::test {

using Names = std::vector<std::string>;

// The optional setUp hook runs before open, so whatever it prepares is in place when the store is
// opened. groups_ is built on *hive_ and therefore comes last.
void GroupRules::SetUp() {
    if (GetParam().setUp)
        GetParam().setUp();
    hive_ = GetParam().open();
    groups_ = std::make_unique<GroupStore>(*hive_);
}

// Runs in the reverse order of SetUp: the GroupStore goes before the hive it was built on, and the
// cleanup hook runs once this fixture's own handle has been released.
void GroupRules::TearDown() {
    groups_.reset();
    hive_.reset();
    if (GetParam().cleanup)
        GetParam().cleanup();
}

// Writes entries numbered from 1 and then the count: two paths give "1", "2" and "Nos" = "2". It
// goes through WriteEntry, not CreateGroup, so tests can also store names that CreateGroup
// refuses, such as "..". Nothing is deleted first: saving a shorter list over a longer one would
// leave the old higher numbers behind, which is why the row loops erase the groups before they
// save.
void GroupRules::Save(const std::string& name, const std::vector<std::string>& paths) {
    for (std::size_t i = 0; i < paths.size(); ++i)
        groups_->WriteEntry(name, std::to_string(i + 1), paths[i]);
    groups_->WriteEntry(name, "Nos", std::to_string(paths.size()));
}

// The vector starts with a false name so that a ListGroups which appended, or left its argument
// alone, would show up in each comparison made with this list.
Names GroupRules::List() {
    Names names{"left over"};
    groups_->ListGroups(names);
    return names;
}

// Gives direct access to the key above the groups, past GroupStore, to plant what WriteEntry does
// not write here: subkeys, binary and DWORD values, oddly spelled names. Calling it again keeps
// what the root holds. A path such as "Games\\Saves" below it reaches a group's subkey.
std::unique_ptr<Key> GroupRules::Root() {
    return hive_->createKey(GroupStore::kRootPath);
}

namespace {

const std::string kSmile = "\xF0\x9F\x98\x80"; // U+1F600, two UTF-16 units

// Everything a key holds, to compare a group before and after.
struct Image {
    // Both maps are ordered by the exact bytes of the name, so the order in which the store lists
    // things does not matter, but a changed letter case in a value or subkey name does count as a
    // difference.
    std::map<std::string, Value> values;
    std::map<std::string, Image> subkeys;
    bool operator==(const Image& other) const { return values == other.values && subkeys == other.subkeys; }
    // Walks the key recursively. Each name comes from the key's own listing and is dereferenced at
    // once, so nothing may delete from the key while the image is taken. The key's own name is
    // left out, which lets an image of "Games" be compared with the same group after it was
    // renamed to "Fun".
    static Image Of(Key& key) {
        Image image;
        for (const auto& name : key.valueNames())
            image.values[name] = *key.readValue(name);
        for (const auto& name : key.subkeyNames())
            image.subkeys[name] = Of(*key.openKey(name));
        return image;
    }
};

} // namespace

// --- Checks ---

// CheckName refuses for a new group what the store cannot keep and what no export can carry; CheckStoredName, for a
// group already stored, only what the store cannot use.
TEST(GroupNames, CheckNameFindsTheFirstProblemCountingUtf16Units) {
    // Rows that break two rules fix which one is reported: a backslash goes before a NUL or a line
    // break, and too long goes before a line break. Names holding a NUL are built with an explicit
    // length, because a string made from the bare literal would end at the NUL. The length limit
    // counts UTF-16 units and not bytes: 127 emoji are 508 bytes but 254 units, so one more letter
    // still fits, while 128 emoji make 256 and do not.
    const struct {
        const char* what;
        std::string name;
        NameCheck check;
        bool storedUsable = false; // what CheckStoredName says of it
    } rows[] = {
        {"a plain name", "Games", NameCheck::Fine},
        {"empty", "", NameCheck::Empty},
        {"a backslash", "Old\\New", NameCheck::HoldsBackslash},
        {"a backslash and a NUL", std::string("a\\b\0c", 5), NameCheck::HoldsBackslash},
        {"a NUL", std::string("ab\0cd", 5), NameCheck::HoldsNul},
        {"a NUL at the end", std::string("ab\0", 3), NameCheck::HoldsNul},
        {"255 letters", std::string(255, 'n'), NameCheck::Fine},
        {"256 letters", std::string(256, 'n'), NameCheck::TooLong},
        {"255 two-byte letters (510 bytes)", Repeat("\xC3\xA9", 255), NameCheck::Fine},
        {"127 emoji (254 units)", Repeat(kSmile, 127), NameCheck::Fine},
        {"127 emoji and a letter (255 units)", Repeat(kSmile, 127) + "x", NameCheck::Fine},
        {"128 emoji (256 units)", Repeat(kSmile, 128), NameCheck::TooLong},
        {"names that look like paths", "../a/b:", NameCheck::Fine},
        {"a line feed", "Old\nNew", NameCheck::HoldsLineBreak, true},
        {"a carriage return at the end", "Old\r", NameCheck::HoldsLineBreak, true},
        {"a backslash before a line break", "a\\b\n", NameCheck::HoldsBackslash},
        {"a line break in a name too long", std::string(300, 'n') + "\n", NameCheck::TooLong},
        {"\".\"", ".", NameCheck::Dots, true},
        {"\"..\"", "..", NameCheck::Dots, true},
        {"\"...\"", "...", NameCheck::Fine},
        {"\". \"", ". ", NameCheck::Fine},
        {"a byte that is no UTF-8", "Caf\xE9", NameCheck::NotUtf8, true},
        {"an overlong form of \"/\"", "a\xC0\xAF", NameCheck::NotUtf8, true},
        {"a surrogate written as UTF-8", "\xED\xA0\x80", NameCheck::NotUtf8, true},
        {"a cut-off character", kSmile.substr(0, 3), NameCheck::NotUtf8, true},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        EXPECT_EQ(GroupStore::CheckName(row.name), row.check);
        const NameCheck stored = GroupStore::CheckStoredName(row.name);
        // A row without storedUsable expects the same answer from both checks, which also covers
        // the names that are fine. With it, as for "Old\nNew", CheckName says HoldsLineBreak and
        // CheckStoredName says Fine.
        EXPECT_EQ(stored, row.storedUsable ? NameCheck::Fine : row.check) << "CheckStoredName";
    }
}

TEST(GroupNames, CheckEntriesWantsTwoProgramsOrMore) {
    // The check counts entries and does not look at their text: a single empty line is still one
    // entry, and a path followed by an empty line makes the two that are needed.
    EXPECT_EQ(GroupStore::CheckEntries({}), EntriesCheck::Empty);
    EXPECT_EQ(GroupStore::CheckEntries({"c:\\a.exe"}), EntriesCheck::OnlyOne);
    EXPECT_EQ(GroupStore::CheckEntries({""}), EntriesCheck::OnlyOne);
    EXPECT_EQ(GroupStore::CheckEntries({"c:\\a.exe", ""}), EntriesCheck::Fine);
}

// SameName is the comparison every caller uses; the store's own lookup is the truth it must match.
TEST_P(GroupRules, SameNameAgreesWithTheStoresOwnLookup) {
    // Several of the false rows are pairs that full Unicode case folding would join, such as final
    // and capital sigma, the long s, or ß and SS. They keep SameName from being replaced by a more
    // general comparison, which would then call two groups the same that the store holds side by
    // side.
    const struct {
        std::string stored, asked;
        bool same;
    } rows[] = {
        {"Games", "GAMES", true},
        {"games", "Games", true},
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", true}, // été, ÉTÉ
        {"\xC3\xBF", "\xC5\xB8", true},                   // ÿ, Ÿ
        {"\xD0\xB4", "\xD0\x94", true},                   // д, Д
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", false},                              // ß is no SS
        {"As", "A\xC5\xBF", false},                      // long s
        {"\xC2\xB5", "\xCE\x9C", false},                 // micro sign, capital mu
        {"\xCF\x82", "\xCE\xA3", false},                 // final sigma, capital sigma
        {"i", "\xC4\xB0", false},                        // dotted capital I
        {"\xC4\xB1", "I", false},                        // dotless i
        {"\xC7\x85", "\xC7\x84", false},                 // title-case Dž, capital DŽ
        {kSmile, kSmile, true},                          // beyond the 16-bit range: kept as it is
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80", false}, // Deseret small and capital long I
        {"Games ", "Games", false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.stored + " / " + row.asked);
        Save(row.stored, {"c:\\a.exe", "c:\\b.exe"});
        // Asked in both directions, since a comparison that folds just one of its arguments could
        // pass one way and fail the other.
        EXPECT_EQ(GroupStore::SameName(row.stored, row.asked), row.same);
        EXPECT_EQ(GroupStore::SameName(row.asked, row.stored), row.same);
        EXPECT_EQ(groups_->GroupExists(row.asked), row.same) << "the store's own lookup";
        // Deletes under the stored spelling so the next row starts without this group. Otherwise
        // "games" in the second row would find the "Games" of the first and keep its spelling.
        EXPECT_EQ(groups_->DeleteGroup(row.stored).result, DeleteOutcome::Result::Deleted);
    }
}

// --- ListGroups and GroupExists ---

TEST_P(GroupRules, AStoreThatCannotBeReadIsAFailureNeverAShorterList) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    // The wrapper fails the calls named in its faults and passes the others on to the real store.
    // groups_ and Root() still work on hive_ directly, so the test can look at the true state
    // while groups sees the failure.
    FaultyHive faulty(*hive_);
    GroupStore groups(faulty);
    const std::string account = "Cannot read the group store \"/home/u/.config/PLW/registry.db\": damaged.";
    // Two faults stand at once, one for each call under test: listing the subkeys, whatever the
    // key, and opening the key "Games".
    faulty.faults = {{Call::SubkeyNames, std::nullopt, 0, KeyStatus::IoError, account},
                     {Call::OpenKey, "Games", 0, KeyStatus::IoError, account}};
    std::vector<std::string> names{"left over"};
    // A try block instead of EXPECT_THROW, because both parts of the error are checked: what()
    // names the operation that failed, and cause() carries the store's own account unchanged.
    try {
        groups.ListGroups(names);
        ADD_FAILURE() << "ListGroups succeeded";
    } catch (const StoreError& failure) {
        EXPECT_STREQ(failure.what(), "Cannot read the list of groups");
        EXPECT_EQ(failure.cause(), account);
    }
    // The list is emptied even though the call threw, so a caller that shows it after the failure
    // does not show old names.
    EXPECT_TRUE(names.empty());
    try {
        groups.GroupExists("Games");
        ADD_FAILURE() << "GroupExists succeeded";
    } catch (const StoreError& failure) {
        EXPECT_STREQ(failure.what(), "Cannot read the group store");
        EXPECT_EQ(failure.cause(), account);
    }

    // a root deleted through another handle holds no groups: that is an answer, not a failure
    faulty.faults = {{Call::SubkeyNames, std::nullopt, 0, KeyStatus::KeyDeleted, "key deleted"}};
    names = {"left over"};
    groups.ListGroups(names);
    EXPECT_TRUE(names.empty());
    // Read past the faulty wrapper: the group is still there, so the empty list above came from
    // the KeyDeleted status alone.
    EXPECT_EQ(List(), Names{"Games"});
}

// --- ReadGroup ---

TEST_P(GroupRules, ReadGroupListsEveryLineUpToTheBound) {
    // count is the number as stored and found is how many of the listed entries exist. They differ
    // when entries are missing: in the row with a gap, "1" and "3" exist and "2" does not, so
    // count is 3 and found is 2. An empty text counts as found and stays "", while a missing entry
    // reads "Error". A count of -4 is reported as it is and lists nothing.
    const struct {
        const char* what;
        std::map<std::string, Value> values;
        Names lines; // the entries' paths, "Error" for a missing one
        std::int32_t count, found;
        bool cut;
    } rows[] = {
        {"two entries",
         {{"1", Value::string("c:\\a.exe")}, {"2", Value::string("c:\\b.exe")}, {"Nos", Value::string("2")}},
         {"c:\\a.exe", "c:\\b.exe"},
         2,
         2,
         false},
        {"a count larger than the entries",
         {{"1", Value::string("c:\\a.exe")}, {"2", Value::string("c:\\b.exe")}, {"Nos", Value::string("3")}},
         {"c:\\a.exe", "c:\\b.exe", "Error"},
         3,
         2,
         false},
        {"a gap",
         {{"1", Value::string("c:\\a.exe")}, {"3", Value::string("")}, {"Nos", Value::string("3")}},
         {"c:\\a.exe", "Error", ""},
         3,
         2,
         false},
        {"a count of zero", {{"1", Value::string("c:\\a.exe")}, {"Nos", Value::string("0")}}, {}, 0, 0, false},
        {"a negative count", {{"1", Value::string("c:\\a.exe")}, {"Nos", Value::string("-4")}}, {}, -4, 0, false},
        {"a hexadecimal count",
         {{"1", Value::string("c:\\a.exe")}, {"Nos", Value::string(" $1")}},
         {"c:\\a.exe"},
         1,
         1,
         false},
        // The count is found as the store compares names; an entry only by its number as written, not "01" or
        // "+2", and none past the count.
        {"the count in another case, and names that only look like entries",
         {{"nOS", Value::string("2")},
          {"01", Value::string("c:\\zero-one.exe")},
          {"+2", Value::string("c:\\plus-two.exe")},
          {"2", Value::string("c:\\b.exe")},
          {"3", Value::string("c:\\c.exe")},
          {"Nosy", Value::string("c:\\nosy.exe")}},
         {"Error", "c:\\b.exe"},
         2,
         1,
         false},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The row's description doubles as the group's name, so the rows do not disturb each other
        // and need no erasing. The values are written straight to the key to keep spellings such
        // as "nOS" exactly as given.
        auto key = Root()->createKey(row.what);
        for (const auto& [name, value] : row.values)
            key->writeValue(name, value);
        GroupContents contents;
        groups_->ReadGroup(row.what, contents);
        EXPECT_EQ(contents.state, GroupContents::State::Read);
        Names lines;
        for (const auto& entry : contents.entries)
            lines.push_back(entry.path);
        EXPECT_EQ(lines, row.lines);
        EXPECT_EQ(contents.count, row.count);
        EXPECT_EQ(contents.found, row.found);
        EXPECT_EQ(contents.cut, row.cut);
    }
}

TEST_P(GroupRules, ReadGroupShowsAFarTooLargeCountUpToTheBoundOnly) {
    Save("Many", {"c:\\a.exe", "c:\\b.exe"});
    groups_->WriteEntry("Many", "Nos", "500");
    // Three entries sit around the bound: the first, the last one inside it and the first one
    // outside it. The count of 2000000000 still fits the 32-bit field, so the bound is what stops
    // the reading and not a failed conversion.
    groups_->WriteEntry("Huge", "1", "c:\\first.exe");
    groups_->WriteEntry("Huge", std::to_string(kMaxGroupLines), "c:\\last.exe");
    groups_->WriteEntry("Huge", std::to_string(kMaxGroupLines + 1), "c:\\past.exe");
    groups_->WriteEntry("Huge", "Nos", "2000000000");

    GroupContents many;
    // Asked for in lower case: reading finds a group whatever the case of the name.
    groups_->ReadGroup("many", many);
    ASSERT_EQ(many.entries.size(), 500u) << "every line of a count the bound does not reach";
    EXPECT_EQ(many.entries[1].path, "c:\\b.exe");
    // Index 499 is entry 500, which was not saved. Its found flag is what tells it from an entry
    // whose text really is "Error".
    EXPECT_EQ(many.entries[499].path, "Error");
    EXPECT_FALSE(many.entries[499].found);
    EXPECT_EQ(many.found, 2);
    EXPECT_FALSE(many.cut);

    GroupContents huge;
    groups_->ReadGroup("Huge", huge);
    EXPECT_EQ(huge.count, 2000000000);
    // The list ends exactly at the bound. "past.exe" is stored but not reached, so found is 2 and
    // not 3, and cut tells the caller that the list is incomplete.
    ASSERT_EQ(huge.entries.size(), static_cast<std::size_t>(kMaxGroupLines));
    EXPECT_EQ(huge.entries.front().path, "c:\\first.exe");
    EXPECT_EQ(huge.entries.back().path, "c:\\last.exe");
    EXPECT_EQ(huge.found, 2);
    EXPECT_TRUE(huge.cut);
}

TEST_P(GroupRules, ReadGroupSaysWhenThereIsNoGroupAndFailsOnWhatItCannotRead) {
    // One object serves the whole test on purpose: each call has to replace the state, entries and
    // name check that the call before it left there.
    GroupContents contents;
    groups_->ReadGroup("Missing", contents);
    EXPECT_EQ(contents.state, GroupContents::State::Gone);
    EXPECT_TRUE(contents.entries.empty());
    for (const auto& [name, check] :
         {std::pair{std::string("a\0b", 3), NameCheck::HoldsNul}, std::pair{std::string(256, 'n'), NameCheck::TooLong},
          std::pair{std::string("a\\b"), NameCheck::HoldsBackslash}}) {
        groups_->ReadGroup(name, contents);
        EXPECT_EQ(contents.state, GroupContents::State::BadName);
        // When the state is BadName, contents.name says which rule the name broke.
        EXPECT_EQ(contents.name, check);
    }

    // a count that is no number fails as the windows' conversion does, and one stored as a number as a read does
    Root()->createKey("No count")->writeValue("1", Value::string("c:\\a.exe"));
    EXPECT_THROW(groups_->ReadGroup("No count", contents), ConvertError);
    Root()->createKey("Numbered")->writeValue("Nos", Value::dword(1));
    EXPECT_THROW(groups_->ReadGroup("Numbered", contents), StoreError);

    // an entry of another type fails where the list reaches it, with the entries before it kept
    Save("Typed", {"c:\\a.exe", "c:\\b.exe", "c:\\c.exe"});
    // Replaces the text that Save wrote as entry 3 with a number, while the count still says 3, so
    // reading gets through two good entries before it meets the wrong type.
    Root()->openKey("Typed")->writeValue("3", Value::dword(3));
    try {
        groups_->ReadGroup("Typed", contents);
        ADD_FAILURE() << "no failure";
    } catch (const StoreError& failure) {
        EXPECT_STREQ(failure.what(), "Invalid data type for '3'");
    }
    // The vector holds entries 1 and 2 after the exception, so a caller can still show what was
    // read before the failure.
    ASSERT_EQ(contents.entries.size(), 2u);
    EXPECT_EQ(contents.entries[1].path, "c:\\b.exe");

    // the store failing part-way: the batch's own read and the one-by-one read after it both hit the fault
    FaultyHive faulty(*hive_);
    GroupStore groups(faulty);
    // The fault hits the value "2", which is a sound text here, so this failure comes from the
    // store and arrives one entry earlier than the wrong type in entry 3. One entry is left.
    faulty.faults = {{Call::ReadValue, "2"}};
    EXPECT_THROW(groups.ReadGroup("Typed", contents), StoreError);
    ASSERT_EQ(contents.entries.size(), 1u);
    EXPECT_EQ(contents.entries[0].path, "c:\\a.exe");
}

// --- RenameGroup ---

TEST_P(GroupRules, RenameChecksAgainAndMovesTheGroupWhole) {
    using R = RenameOutcome::Result;
    // check is the verdict on the new name and stays Fine unless the result is BadName: a taken
    // name is a good name that another group has. In the row with the long s, the store keeps that
    // name apart from "Tools", so the rename succeeds and both are listed.
    const struct {
        const char* what;
        std::string old, name;
        R result;
        NameCheck check;
        Names after;
    } rows[] = {
        {"a new name", "Games", "Fun", R::Renamed, NameCheck::Fine, {"Fun", "Tools"}},
        {"only the case", "Games", "GAMES", R::Renamed, NameCheck::Fine, {"GAMES", "Tools"}},
        {"its own name", "Games", "Games", R::SameName, NameCheck::Fine, {"Games", "Tools"}},
        {"another group's name", "Games", "Tools", R::NameTaken, NameCheck::Fine, {"Games", "Tools"}},
        {"another group's name in another case", "Games", "tOOLS", R::NameTaken, NameCheck::Fine, {"Games", "Tools"}},
        {"a name that folds apart from another group's",
         "Games",
         "Tool\xC5\xBF",
         R::Renamed,
         NameCheck::Fine,
         {"Tool\xC5\xBF", "Tools"}},
        {"a group that is not there", "Gone", "Fun", R::GroupGone, NameCheck::Fine, {"Games", "Tools"}},
        {"empty", "Games", "", R::BadName, NameCheck::Empty, {"Games", "Tools"}},
        {"a backslash", "Games", "Old\\New", R::BadName, NameCheck::HoldsBackslash, {"Games", "Tools"}},
        {"a NUL", "Games", std::string("ab\0cd", 5), R::BadName, NameCheck::HoldsNul, {"Games", "Tools"}},
        {"too long", "Games", Repeat(kSmile, 128), R::BadName, NameCheck::TooLong, {"Games", "Tools"}},
        {"a line break", "Games", "Fun\r\n", R::BadName, NameCheck::HoldsLineBreak, {"Games", "Tools"}},
        {"\"..\"", "Games", "..", R::BadName, NameCheck::Dots, {"Games", "Tools"}},
        {"no UTF-8", "Games", "Caf\xE9", R::BadName, NameCheck::NotUtf8, {"Games", "Tools"}},
        {"the longest",
         "Games",
         Repeat(kSmile, 127) + "x",
         R::Renamed,
         NameCheck::Fine,
         {Repeat(kSmile, 127) + "x", "Tools"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Each row starts from the same two groups. List returns a copy, so erasing while looping
        // over it is sound.
        for (const auto& name : List())
            groups_->EraseGroup(name);
        Save("Games", {"c:\\a.exe", "c:\\b.exe"});
        // The subkey with its number value is there to show that a rename carries along more than
        // the texts a group normally holds.
        Root()->createKey("Games\\Saves")->writeValue("slot", Value::dword(7));
        Save("Tools", {"c:\\t.exe", "c:\\u.exe"});
        const Image before = Image::Of(*Root()->openKey("Games"));

        const RenameOutcome checked = groups_->CheckRename(row.old, row.name);
        // CheckRename has to give the same answer as the real rename below, without touching the
        // store.
        EXPECT_EQ(checked.result, row.result) << "CheckRename";
        EXPECT_EQ(List(), (Names{"Games", "Tools"})) << "CheckRename changes nothing";
        const RenameOutcome outcome = groups_->RenameGroup(row.old, row.name);
        EXPECT_EQ(outcome.result, row.result);
        EXPECT_EQ(outcome.name, row.check);
        EXPECT_EQ(outcome.cause.English(), "");
        Names listed = List();
        Names expected = row.after;
        // Both sides are sorted because the expected names are not written in byte order: "Tools"
        // sorts before the name ending in the long s, whose last character starts with a higher
        // byte.
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
        // The old contents must be found under the new name after a rename, and still under
        // "Games" after any other result.
        const std::string holder = row.result == R::Renamed ? row.name : "Games";
        EXPECT_TRUE(Image::Of(*Root()->openKey(holder)) == before) << "values and subkeys go along byte-exact";
    }

    // a change of case passes through a free name: one that is taken stays as it was
    for (const auto& name : List())
        groups_->EraseGroup(name);
    // "~rename" is the name a change of case moves through, as the faults on it in the next tests
    // show. With a group of that name already there, the move has to pick another one and must
    // neither overwrite that group nor leave a helper name behind.
    Save("Tools", {"c:\\t.exe", "c:\\u.exe"});
    Save("~rename", {"c:\\kept.exe", "c:\\too.exe"});
    EXPECT_EQ(groups_->RenameGroup("Tools", "TOOLS").result, R::Renamed);
    EXPECT_EQ(List(), (Names{"TOOLS", "~rename"}));
    EXPECT_EQ(groups_->ReadEntry("~rename", "1", "Error"), "c:\\kept.exe");
}

TEST_P(GroupRules, ARenameSeesWhatAnotherProgramDidSinceItsCheck) {
    using R = RenameOutcome::Result;
    // Each action runs between the check and the rename. In the last row the other program creates
    // "FUN", which the store treats as the same name as "Fun", so the rename must find it taken.
    const struct {
        const char* what;
        std::function<void(GroupStore&)> meanwhile;
        R result;
        Names after;
    } rows[] = {
        {"the group was deleted", [](GroupStore& other) { other.EraseGroup("Games"); }, R::GroupGone, {"Tools"}},
        {"the group was renamed",
         [](GroupStore& other) { other.MoveGroup("Games", "Old"); },
         R::GroupGone,
         {"Old", "Tools"}},
        {"the name was taken",
         [](GroupStore& other) { other.WriteEntry("FUN", "Nos", "0"); },
         R::NameTaken,
         {"FUN", "Games", "Tools"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const auto& name : List())
            groups_->EraseGroup(name);
        Save("Games", {"c:\\a.exe", "c:\\b.exe"});
        Save("Tools", {"c:\\t.exe", "c:\\u.exe"});
        // The check has to succeed first. Only then does the different result below come from the
        // other program's change.
        ASSERT_EQ(groups_->CheckRename("Games", "Fun").result, R::Renamed);
        {
            // A second handle on the same store plays the other program. The block closes it
            // before the rename, so what the rename meets is the finished change and not an open
            // handle.
            const auto otherHive = GetParam().open();
            GroupStore other(*otherHive);
            row.meanwhile(other);
        }
        EXPECT_EQ(groups_->RenameGroup("Games", "Fun").result, row.result);
        EXPECT_EQ(List(), row.after);
    }
}

TEST_P(GroupRules, ARenameTheStoreRefusesChangesNothingAndSaysWhy) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    Root()->createKey("Games\\Saves")->writeValue("slot", Value::string("1"));
    const Image before = Image::Of(*Root()->openKey("Games"));
    FaultyHive faulty(*hive_);
    GroupStore groups(faulty);
    // The first four faults strike while the rename is under way, so steps already done have to be
    // undone. A change of case takes two moves, "Games" to "~rename" and then to "GAMES". The
    // fault on "~rename" hits the second, when the first is already complete. The last fault keeps
    // the work from starting at all.
    const struct {
        const char* what;
        Fault fault;
        std::string name;
    } rows[] = {
        {"the old group cannot be deleted",
         {Call::DeleteKey, "Games", 0, KeyStatus::AccessDenied, "access denied"},
         "Fun"},
        {"the same, for a change of case",
         {Call::DeleteKey, "Games", 0, KeyStatus::AccessDenied, "access denied"},
         "GAMES"},
        {"the second move of a change of case",
         {Call::DeleteKey, "~rename", 0, KeyStatus::AccessDenied, "access denied"},
         "GAMES"},
        {"a value cannot be written", {Call::WriteValue, "2", 0, KeyStatus::IoError, "disk full"}, "Fun"},
        {"the store cannot be had for writing",
         {Call::RunAtomically, std::nullopt, 0, KeyStatus::IoError, "locked"},
         "Fun"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // Assigning replaces the fault of the row before, so one fault is active at a time.
        faulty.faults = {row.fault};
        const RenameOutcome outcome = groups.RenameGroup("Games", row.name);
        EXPECT_EQ(outcome.result, RenameOutcome::Result::Refused);
        // The fault's own text must appear in the cause, so the user learns the store's reason and
        // not just that the rename failed.
        EXPECT_NE(outcome.cause.English().find(row.fault.what), std::string::npos) << outcome.cause.English();
        // A single name in the list shows that neither a half-made copy under the new name nor the
        // helper name has stayed behind. This reads the real store and does not pass the faults.
        EXPECT_EQ(List(), Names{"Games"});
        EXPECT_TRUE(Image::Of(*Root()->openKey("Games")) == before);
    }
}

// --- ReplaceGroup ---

TEST_P(GroupRules, ReplaceWritesTheNewListKeepsEverythingElseAndRenamesAsRenameDoes) {
    using R = ReplaceOutcome::Result;
    const Names three{"c:\\a.exe", "c:\\b.exe", "c:\\c.exe"};
    // Games starts with three entries, so the rows cover a list that shrinks, grows and stays the
    // same. An empty line inside the longer list is a valid entry and must be kept in its place.
    const struct {
        const char* what;
        std::string name;
        Names entries;
        R result;
        Names after; // the groups listed afterwards
    } rows[] = {
        {"a shorter list", "Games", {"c:\\x.exe", "c:\\y.exe"}, R::Replaced, {"Games", "Tools"}},
        {"a longer list", "Games", {"c:\\x.exe", "", "c:\\y.exe", "c:\\z.exe"}, R::Replaced, {"Games", "Tools"}},
        {"the same list", "Games", three, R::Replaced, {"Games", "Tools"}},
        {"a new name", "Fun", {"c:\\x.exe", "c:\\y.exe"}, R::Replaced, {"Fun", "Tools"}},
        {"only the case of the name", "GAMES", {"c:\\x.exe", "c:\\y.exe"}, R::Replaced, {"GAMES", "Tools"}},
        {"another group's name in another case", "tOOLS", three, R::NameTaken, {"Games", "Tools"}},
        {"an empty list", "Games", {}, R::BadEntries, {"Games", "Tools"}},
        {"one program", "Games", {"c:\\x.exe"}, R::BadEntries, {"Games", "Tools"}},
        {"no name", "", three, R::BadName, {"Games", "Tools"}},
        {"a name the store cannot take", "Old\\New", three, R::BadName, {"Games", "Tools"}},
        {"a name too long", std::string(256, 'n'), three, R::BadName, {"Games", "Tools"}},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const auto& name : List())
            groups_->EraseGroup(name);
        Save("Games", three);
        Root()->createKey("Games\\Saves")->writeValue("slot", Value::dword(7));
        // Two values the new list does not own: a binary one, and an entry "9" that lies past the
        // count of 3. Both have to survive the replace.
        Root()->openKey("Games")->writeValue("Icon", Value{ValueType::Binary, {0, 1, 2}});
        Root()->openKey("Games")->writeValue("9", Value::string("c:\\stray.exe"));
        Save("Tools", {"c:\\t.exe", "c:\\u.exe"});
        const Image before = Image::Of(*Root()->openKey("Games"));

        // What was read here goes back into CheckReplace and ReplaceGroup, which answer Changed or
        // GroupGone when the store no longer matches it.
        GroupToEdit group;
        groups_->ReadGroupToEdit("Games", group);
        ASSERT_EQ(group.lines, three);
        EXPECT_EQ(groups_->CheckReplace(group, row.name, row.entries).result, row.result) << "CheckReplace";
        EXPECT_TRUE(Image::Of(*Root()->openKey("Games")) == before) << "CheckReplace changes nothing";
        const ReplaceOutcome outcome = groups_->ReplaceGroup(group, row.name, row.entries);
        EXPECT_EQ(outcome.result, row.result);
        EXPECT_EQ(outcome.cause.English(), "");
        Names listed = List();
        Names expected = row.after;
        std::sort(listed.begin(), listed.end());
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
        if (row.result != R::Replaced) {
            EXPECT_TRUE(Image::Of(*Root()->openKey("Games")) == before) << "nothing changed";
            continue;
        }
        // The new list whole, and every other value and subkey as it was.
        Image expectedImage = before;
        // Builds the expected result by hand from the old image. For the shorter list the old "1"
        // to "3" go, the new "1" and "2" come in and "Nos" becomes "2". A leftover "3" would
        // therefore fail the comparison, while "9" must still be there.
        for (const auto& ident : {"1", "2", "3"})
            expectedImage.values.erase(ident);
        for (std::size_t i = 0; i < row.entries.size(); ++i)
            expectedImage.values[std::to_string(i + 1)] = Value::string(row.entries[i]);
        expectedImage.values["Nos"] = Value::string(std::to_string(row.entries.size()));
        // Opening by name ignores case, so this compares contents only. The exact spelling of the
        // new name was checked by the list above.
        EXPECT_TRUE(Image::Of(*Root()->openKey(row.name)) == expectedImage);
        GroupContents contents;
        // Reads the group back the way a window would: the stray "9" must not show up, since it
        // lies past each of the new counts.
        groups_->ReadGroup(row.name, contents);
        Names lines;
        for (const auto& entry : contents.entries)
            lines.push_back(entry.path);
        EXPECT_EQ(lines, row.entries);
    }
}

TEST_P(GroupRules, ReadGroupToEditReadsAMissingEntryAsAnEmptyLineAndTheNameAsStored) {
    // Built by hand because Save cannot leave a gap: the count is 3, but there is no entry 2.
    auto key = Root()->createKey("Games");
    key->writeValue("1", Value::string("c:\\a.exe"));
    key->writeValue("3", Value::string("c:\\c.exe"));
    key->writeValue("Nos", Value::string("3"));
    GroupToEdit group;
    groups_->ReadGroupToEdit("GAMES", group);
    EXPECT_EQ(group.contents.state, GroupContents::State::Read);
    // The spelling in the store is kept and not the one asked for. A later replace depends on it,
    // because it treats a group whose case was changed meanwhile as gone.
    EXPECT_EQ(group.stored, "Games");
    EXPECT_EQ(group.lines, (Names{"c:\\a.exe", "", "c:\\c.exe"}));
    EXPECT_EQ(groups_->ReplaceGroup(group, "Games", group.lines).result, ReplaceOutcome::Result::Replaced);
    EXPECT_EQ(groups_->ReadEntry("Games", "2", "Error"), "") << "the missing entry, saved as the empty line it showed";

    // A stored name a new group could not have (another program wrote it) is kept; another such name is refused.
    const std::string twoLines = "Two\nlines";
    Root()->createKey(twoLines)->writeValue("Nos", Value::string("0"));
    groups_->ReadGroupToEdit(twoLines, group);
    EXPECT_EQ(groups_->ReplaceGroup(group, twoLines, {"c:\\x.exe", "c:\\y.exe"}).result,
              ReplaceOutcome::Result::Replaced);
    // The group has to be read again: the replace just above changed it, and with the older
    // reading the next call would meet a changed group before it came to judge the name.
    groups_->ReadGroupToEdit(twoLines, group);
    const ReplaceOutcome outcome = groups_->ReplaceGroup(group, "Three\nlines", {"c:\\x.exe", "c:\\y.exe"});
    EXPECT_EQ(outcome.result, ReplaceOutcome::Result::BadName);
    EXPECT_EQ(outcome.name, GroupStore::CheckName("Three\nlines"));
    // The refused replace left the group from the successful one in place, still under its old
    // name.
    EXPECT_EQ(groups_->ReadEntry(twoLines, "2", "Error"), "c:\\y.exe");
    groups_->EraseGroup(twoLines);

    groups_->ReadGroupToEdit("Missing", group);
    EXPECT_EQ(group.contents.state, GroupContents::State::Gone);
    // The same object held two lines a moment ago, so the lines are cleared when there is no
    // group.
    EXPECT_TRUE(group.lines.empty());
    // Replacing a group that was not there when read must not create it, although both the name
    // and the two entries would be acceptable.
    EXPECT_EQ(groups_->ReplaceGroup(group, "Missing", {"a", "b"}).result, ReplaceOutcome::Result::GroupGone);
    EXPECT_EQ(List(), Names{"Games"});
}

TEST_P(GroupRules, AReplaceSeesWhatAnotherProgramDidSinceTheGroupWasRead) {
    using R = ReplaceOutcome::Result;
    using Meanwhile = std::function<void(GroupStore&, KeyStore&)>;
    // A group that can no longer be found under the exact name read is GroupGone, even if just its
    // case differs. One found there with different contents is Changed, and an added value or
    // subkey counts as much as an edited entry. The comparison covers this group alone, so the
    // change to "Tools" in the last row does not stop the replace.
    const struct {
        const char* what;
        Meanwhile meanwhile;
        R result;
        Names after;
        std::string holder; // the group the other program left, unchanged by the replace ("" for none)
    } rows[] = {
        {"the group was deleted",
         [](GroupStore& other, KeyStore&) { other.EraseGroup("Games"); },
         R::GroupGone,
         {"Tools"},
         ""},
        {"the group was renamed",
         [](GroupStore& other, KeyStore&) { other.RenameGroup("Games", "Old"); },
         R::GroupGone,
         {"Old", "Tools"},
         "Old"},
        {"only the group's case was changed",
         [](GroupStore& other, KeyStore&) { other.RenameGroup("Games", "GAMES"); },
         R::GroupGone,
         {"GAMES", "Tools"},
         "GAMES"},
        {"an entry was changed",
         [](GroupStore& other, KeyStore&) { other.WriteEntry("Games", "2", "c:\\new.exe"); },
         R::Changed,
         {"Games", "Tools"},
         "Games"},
        {"a value the program never writes was added",
         [](GroupStore& other, KeyStore&) { other.WriteEntry("Games", "Icon", "x"); },
         R::Changed,
         {"Games", "Tools"},
         "Games"},
        {"a subkey was added",
         [](GroupStore&, KeyStore& hive) { hive.createKey(std::string(GroupStore::kRootPath) + "\\Games\\Sub"); },
         R::Changed,
         {"Games", "Tools"},
         "Games"},
        {"the new name was taken",
         [](GroupStore& other, KeyStore&) { other.WriteEntry("FUN", "Nos", "0"); },
         R::NameTaken,
         {"FUN", "Games", "Tools"},
         "Games"},
        {"another group changed",
         [](GroupStore& other, KeyStore&) { other.WriteEntry("Tools", "3", "c:\\v.exe"); },
         R::Replaced,
         {"Fun", "Tools"},
         ""},
    };
    const Names entries{"c:\\x.exe", "c:\\y.exe"};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        for (const auto& name : List())
            groups_->EraseGroup(name);
        Save("Games", {"c:\\a.exe", "c:\\b.exe"});
        Save("Tools", {"c:\\t.exe", "c:\\u.exe"});
        GroupToEdit group;
        groups_->ReadGroupToEdit("Games", group);
        ASSERT_EQ(groups_->CheckReplace(group, "Fun", entries).result, R::Replaced);
        {
            const auto otherHive = GetParam().open();
            GroupStore other(*otherHive);
            // The action gets the hive as well as the GroupStore, because the row that adds a
            // subkey has to create it directly.
            row.meanwhile(other, *otherHive);
        }
        // Taken after the other program's change and before the replace, so it records that
        // program's version, which a refused replace must not overwrite. The rows without a holder
        // have nothing to keep: the group was deleted, or the replace goes through.
        std::optional<Image> left;
        if (!row.holder.empty())
            left = Image::Of(*Root()->openKey(row.holder));
        EXPECT_EQ(groups_->CheckReplace(group, "Fun", entries).result, row.result) << "CheckReplace";
        EXPECT_EQ(groups_->ReplaceGroup(group, "Fun", entries).result, row.result);
        EXPECT_EQ(List(), row.after);
        if (left) {
            EXPECT_TRUE(Image::Of(*Root()->openKey(row.holder)) == *left) << "nothing changed";
        }
    }
}

TEST_P(GroupRules, AReplaceTheStoreRefusesChangesNothingAndSaysWhy) {
    Save("Games", {"c:\\a.exe", "c:\\b.exe", "c:\\c.exe"});
    Root()->createKey("Games\\Saves")->writeValue("slot", Value::string("1"));
    const Image before = Image::Of(*Root()->openKey("Games"));
    FaultyHive faulty(*hive_);
    GroupStore groups(faulty);
    // The new list has two entries and the old one three, so a replace has to write "1", "2" and
    // "Nos" and delete "3". The faults strike at different points of that work, and of the move to
    // a new name that may go with it. Each must leave the three old entries as they were.
    const struct {
        const char* what;
        Fault fault;
        std::string name;
    } rows[] = {
        {"an entry cannot be written", {Call::WriteValue, "2", 0, KeyStatus::IoError, "disk full"}, "Games"},
        {"the count cannot be written", {Call::WriteValue, "Nos", 0, KeyStatus::IoError, "disk full"}, "Games"},
        {"an entry past the new end cannot be deleted",
         {Call::DeleteValue, "3", 0, KeyStatus::AccessDenied, "access denied"},
         "Games"},
        {"the old group cannot be deleted after the copy under the new name",
         {Call::DeleteKey, "Games", 0, KeyStatus::AccessDenied, "access denied"},
         "Fun"},
        {"the second move of a change of case",
         {Call::DeleteKey, "~rename", 0, KeyStatus::AccessDenied, "access denied"},
         "GAMES"},
        {"the store cannot be had for writing",
         {Call::RunAtomically, std::nullopt, 0, KeyStatus::IoError, "locked"},
         "Games"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        // The fault of the row before is removed so that reading succeeds. The new one is set
        // after it and strikes the replace alone.
        faulty.faults.clear();
        GroupToEdit group;
        groups.ReadGroupToEdit("Games", group);
        faulty.faults = {row.fault};
        const ReplaceOutcome outcome = groups.ReplaceGroup(group, row.name, {"c:\\x.exe", "c:\\y.exe"});
        EXPECT_EQ(outcome.result, ReplaceOutcome::Result::Refused);
        EXPECT_NE(outcome.cause.English().find(row.fault.what), std::string::npos) << outcome.cause.English();
        EXPECT_EQ(List(), Names{"Games"});
        EXPECT_TRUE(Image::Of(*Root()->openKey("Games")) == before);
    }

    // a group holding more entries than can be read would lose those never read
    faulty.faults.clear();
    // One more than the bound is enough: 100000 lines are read and the entry after them is not, so
    // the group is marked as cut. Such a group is refused even with a good name and a good list.
    groups_->WriteEntry("Games", "Nos", std::to_string(kMaxGroupLines + 1));
    GroupToEdit group;
    groups_->ReadGroupToEdit("Games", group);
    ASSERT_TRUE(group.contents.cut);
    const ReplaceOutcome outcome = groups_->ReplaceGroup(group, "Games", {"c:\\x.exe", "c:\\y.exe"});
    EXPECT_EQ(outcome.result, ReplaceOutcome::Result::Refused);
    EXPECT_NE(outcome.cause.English().find("more than the 100000 that can be edited"), std::string::npos)
        << outcome.cause.English();
    EXPECT_EQ(groups_->ReadEntry("Games", "1", "Error"), "c:\\a.exe");
}

// A group stored under a name a new group can no longer have is read, renamed and deleted as any other; only the
// names it could be given are checked, and CreateGroup checks them too.
TEST_P(GroupRules, AStoredNameNoLongerGivenStaysReadableRenamableAndDeletable) {
    std::vector<std::string> names{".", "..", "Old\nNew"};
    // The registry keeps names as UTF-16: bytes that are no UTF-8 reach only the SQLite store, from a command line.
    if (GetParam().name != "WinRegistry")
        names.push_back("Caf\xE9");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        Save(name, {"c:\\a.exe", "c:\\b.exe"});
        GroupContents contents;
        groups_->ReadGroup(name, contents);
        EXPECT_EQ(contents.state, GroupContents::State::Read);
        EXPECT_EQ(contents.found, 2);
        // Moving to an acceptable name works and the entries come along, but the way back is
        // refused, because there the old name is a new one to be given and has to pass the full
        // check.
        EXPECT_EQ(groups_->RenameGroup(name, "Mended").result, RenameOutcome::Result::Renamed);
        EXPECT_EQ(groups_->ReadEntry("Mended", "2", "Error"), "c:\\b.exe");
        EXPECT_EQ(groups_->RenameGroup("Mended", name).result, RenameOutcome::Result::BadName);
        EXPECT_EQ(List(), Names{"Mended"});
        // CreateGroup reports a bad name by throwing, where RenameGroup returns a result, so both
        // the message and the presence of a cause are checked in a handler.
        try {
            groups_->CreateGroup(name, {"c:\\a.exe", "c:\\b.exe"});
            ADD_FAILURE() << "CreateGroup took it";
        } catch (const StoreError& failure) {
            EXPECT_EQ(failure.what(), "Failed to create key " + name);
            EXPECT_NE(failure.cause(), "");
        }
        EXPECT_EQ(List(), Names{"Mended"});
        EXPECT_TRUE(groups_->EraseGroup("Mended"));

        // Saved once more under the odd name, because the first group was renamed before it was
        // erased. This time the deletion itself has to work with the odd name.
        Save(name, {"c:\\a.exe", "c:\\b.exe"});
        EXPECT_EQ(groups_->DeleteGroup(name).result, DeleteOutcome::Result::Deleted);
        EXPECT_TRUE(List().empty());
    }
}

// --- DeleteGroup ---

TEST_P(GroupRules, DeleteDeletesTheWholeGroupOrNothing) {
    using R = DeleteOutcome::Result;
    Save("Games", {"c:\\a.exe", "c:\\b.exe"});
    // Two levels of subkeys, so the deletion has to go down the whole tree, and a refusal at a
    // lower key must bring back what was already removed.
    Root()->createKey("Games\\Saves\\Deeper")->writeValue("slot", Value::string("1"));
    Save("Tools", {"c:\\t.exe", "c:\\u.exe"});
    const Image before = Image::Of(*Root()->openKey("Games"));
    FaultyHive faulty(*hive_);
    GroupStore groups(faulty);

    // No row may change the store, so the groups are saved once, before the loop. The name with
    // the NUL starts with "Games": if it were cut off at the NUL, the wrong group would be
    // deleted. "Games\\Saves" would likewise reach into a group as a path, so it is refused as a
    // name.
    const struct {
        const char* what;
        std::string name;
        std::optional<Fault> fault;
        R result;
        std::string cause; // a part of it
    } rows[] = {
        {"the group's own key refused", "Games", Fault{Call::DeleteKey, "Games", 0, KeyStatus::AccessDenied, "denied"},
         R::Refused, "denied"},
        {"a subkey refused", "Games", Fault{Call::DeleteKey, "Saves", 0, KeyStatus::AccessDenied, "denied"}, R::Refused,
         "denied"},
        {"a stored name holding a NUL", std::string("Games\0x", 7), std::nullopt, R::Refused, "NUL"},
        {"a stored name longer than the store takes", std::string(256, 'n'), std::nullopt, R::Refused, "longer"},
        {"a name holding a backslash", "Games\\Saves", std::nullopt, R::Refused, "\\"},
        {"a group that is not there", "Gone", std::nullopt, R::NotThere, ""},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        faulty.faults.clear();
        if (row.fault)
            faulty.faults.push_back(*row.fault);
        const DeleteOutcome outcome = groups.DeleteGroup(row.name);
        EXPECT_EQ(outcome.result, row.result);
        EXPECT_NE(outcome.cause.English().find(row.cause), std::string::npos) << outcome.cause.English();
        // The search above also succeeds for an empty text, so this line is what makes sure that
        // NotThere comes without a cause and that a refusal has one.
        EXPECT_EQ(row.cause.empty(), outcome.cause.empty()) << outcome.cause.English();
        EXPECT_EQ(List(), (Names{"Games", "Tools"}));
        EXPECT_TRUE(Image::Of(*Root()->openKey("Games")) == before);
    }

    faulty.faults.clear();
    // With the fault gone the same group can be deleted, under another case and with its subkeys.
    // Asking again then gives NotThere, which is a result of its own and not a failure.
    EXPECT_EQ(groups.DeleteGroup("GAMES").result, R::Deleted);
    EXPECT_EQ(List(), Names{"Tools"});
    EXPECT_EQ(groups.DeleteGroup("Games").result, R::NotThere);
}

} // namespace runbolt::test
