// SPDX-License-Identifier: GPL-3.0-or-later
// The conformance cases: what a real registry does, shown over any KeyStore backend.
#include "KeyStoreConformance.h"

#include <algorithm>
#include <random>
#include <vector>

namespace runbolt {

// Runs one set of registry checks against whichever backend the suite is instantiated with. SetUp
// prepares the backend, opens a hive and creates a scratch key with a random name; the tests work
// below that key through root_, and TearDown deletes it and releases the handles before the
// backend cleans up. Expected failures go through StatusOf, which turns a thrown KeyStoreError
// into a status that can be compared. Tests about sharing or deletion open a second hive with
// OpenHive and reach the same scratch key with OpenScratch, so both handles act on the same stored
// data.
void PrintTo(KeyStatus status, std::ostream* out) {
    // Indexed by the enumerator's number, so the order here must follow KeyStatus: the status
    // numbered 3 prints as "InvalidParameter".
    static const char* const names[] = {"NotFound",         "AccessDenied", "KeyDeleted",
                                        "InvalidParameter", "BadPathName",  "IoError"};
    *out << names[static_cast<int>(status)];
}

} // namespace runbolt

namespace runbolt::test {

namespace {

// TearDown cuts this prefix off rootPath_ and also spells out its two components when it deletes
// the parent, so a change here must be made there too.
constexpr const char* kScratchParent = "Software\\RunboltConformance";

using Names = std::vector<std::string>;
using Bytes = std::vector<std::uint8_t>;

// Copies the string's full length, NULs included. Callers that need a NUL kept must build the
// string with an explicit length: std::string("abc", 4) gives four bytes, the last one zero.
Bytes BytesOf(const std::string& text) {
    return Bytes(text.begin(), text.end());
}

// Deletes the subkeys of key depth first, collecting the names before deleting any.
void DeleteTree(Key& key) {
    // A key that still has subkeys refuses deletion with AccessDenied, so each child is emptied
    // before it is deleted. The key passed in is left standing, for the caller to delete.
    for (const auto& name : key.subkeyNames()) {
        // The child's handle is a temporary that is released at the end of this statement, before
        // the child itself is deleted.
        DeleteTree(*key.openKey(name));
        key.deleteKey(name);
    }
}

} // namespace

// GoogleTest appends this to the test's name, so it has to be unique within an instantiation and
// made of characters that a test name may hold.
std::string BackendName(const ::testing::TestParamInfo<KeyStoreBackend>& info) {
    return info.param.name;
}

void KeyStoreConformance::SetUp() {
    // Must come before the hive is opened: the SQLite backend, for one, creates here the temporary
    // folder that its open() reads the path from.
    if (GetParam().setUp)
        GetParam().setUp();
    std::random_device random;
    // Two random numbers joined make a clash with another run on the same hive unlikely. Drawing
    // 12 and 34 would give Software\RunboltConformance\run1234.
    rootPath_ = std::string(kScratchParent) + "\\run" + std::to_string(random()) + std::to_string(random());
    hive_ = OpenHive();
    // Creates the missing levels above the scratch key as well, so the parent need not exist
    // beforehand.
    root_ = hive_->createKey(rootPath_);
}

void KeyStoreConformance::TearDown() {
    // Null when SetUp failed before the scratch key was made. GoogleTest still calls TearDown
    // then, and there is nothing to delete.
    if (root_) {
        // The returned status is dropped on purpose: a KeyStoreError ends the remaining deletions
        // but does not stop the handles from being released below. That also absorbs the refusal
        // to delete a parent that still holds another run's key.
        StatusOf([&] {
            DeleteTree(*root_);
            root_.reset();
            // The parent path has 27 characters, so substr(28) skips it and its backslash and
            // leaves the bare "run..." name. createKey opens the parent, which already exists.
            hive_->createKey(kScratchParent)->deleteKey(rootPath_.substr(std::string(kScratchParent).size() + 1));
            hive_->createKey("Software")->deleteKey("RunboltConformance"); // refused while another run is there
        });
    }
    // Repeated because a failure in DeleteTree skips the reset above. Key and hive must both be
    // gone before cleanup, which may remove the storage beneath them.
    root_.reset();
    hive_.reset();
    if (GetParam().cleanup)
        GetParam().cleanup();
}

std::unique_ptr<KeyStore> KeyStoreConformance::OpenHive() const {
    return GetParam().open();
}

// createKey opens the key when it is already there, so this gives a second handle on the scratch
// key, not a new key.
std::unique_ptr<Key> KeyStoreConformance::OpenScratch(KeyStore& hive) const {
    return hive.createKey(rootPath_);
}

// --- Key names ---

TEST_P(KeyStoreConformance, KeyNamesIgnoreCaseAndKeepTheCaseTheyWereCreatedWith) {
    // The later lookups find this value under other spellings, which proves that they reach this
    // very key and not a new one.
    root_->createKey("Games")->writeValue("Nos", Value::string("2"));

    auto again = root_->createKey("games"); // opens "Games": nothing new is made
    EXPECT_EQ(again->readValue("Nos"), Value::string("2"));
    EXPECT_EQ(root_->openKey("GAMES")->readValue("Nos"), Value::string("2"));
    EXPECT_EQ(root_->subkeyNames(), Names{"Games"});

    again.reset();
    // Deleting under a third spelling removes the key together with its stored case, so the next
    // creation is free to set a new one.
    root_->deleteKey("gAmEs");
    root_->createKey("GAMES");
    EXPECT_EQ(root_->subkeyNames(), Names{"GAMES"});
}

TEST_P(KeyStoreConformance, CaseIsIgnoredOneCharacterAtATimeBeyondAscii) {
    struct Case {
        std::string created, asked;
        bool same;
    };
    // Some literals are split because a hex escape takes in every hex digit that follows it:
    // "\x9F" directly followed by "e" would be read as one larger number.
    const Case cases[] = {
        {"\xC3\xA9t\xC3\xA9", "\xC3\x89T\xC3\x89", true}, // été / ÉTÉ
        {"\xC3\xBF", "\xC5\xB8", true},                   // ÿ / Ÿ
        {"\xC3\xA4rger", "\xC3\x84RGER", true},           // ärger / ÄRGER
        {"\xC5\x93uvre", "\xC5\x92UVRE", true},           // œuvre / ŒUVRE
        {"Stra\xC3\x9F"
         "e",
         "STRASSE", false}, // Straße / STRASSE: no one-to-many mapping
        {"Stra\xC3\x9F"
         "e",
         "stra\xC3\x9F"
         "e",
         true},                         // Straße / straße
        {"caf\xC3\xA9", "cafe", false}, // accents are not ignored
        // a letter is upper-cased only where lower-casing gives it back
        {"\xCF\x83", "\xCE\xA3", true},  // σ / Σ
        {"\xCF\x82", "\xCE\xA3", false}, // ς / Σ
        {"\xC5\xBF", "s", false},        // ſ / s
        {"\xC4\xB1", "I", false},        // ı / I
        {"\xCE\x9C", "\xC2\xB5", false}, // Μ / µ (micro sign)
        {"\xC7\x86", "\xC7\x84", true},  // ǆ / Ǆ
        {"\xC7\x85", "\xC7\x84", false}, // ǅ / Ǆ: title case
        // UTF-16 units are compared one at a time: letters beyond U+FFFF keep their case apart
        {"\xF0\x90\x90\xA8", "\xF0\x90\x90\x80", false}, // Deseret 𐐨 / 𐐀
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.created + " / " + c.asked);
        root_->createKey(c.created);
        // Opening under the asked spelling must succeed exactly when the pair is meant to be the
        // same name. This has to precede the createKey below, which would make the key exist in
        // either case.
        EXPECT_EQ(StatusOf([&] { root_->openKey(c.asked); }) == std::nullopt, c.same);
        // For a matching pair this opens the existing key; otherwise it adds a second one. The
        // listing therefore tells the two apart: σ / Σ leaves one name, café / cafe leaves two.
        root_->createKey(c.asked);
        // the order of two names that differ in case alone is not the point here, and implementations differ in it
        Names listed = root_->subkeyNames();
        std::sort(listed.begin(), listed.end());
        Names expected = c.same ? Names{c.created} : Names{c.asked, c.created};
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(listed, expected);
        // Cases share names, so leftovers would spoil later ones: a σ kept from its own case would
        // make Σ openable in the ς / Σ case, where it must not be found.
        for (const auto& name : root_->subkeyNames())
            root_->deleteKey(name);
    }
}

TEST_P(KeyStoreConformance, SpacesDotsAndPunctuationAreOrdinaryNameCharacters) {
    // " sp ", "sp" and "sp " differ in spaces alone, and "." and ".." would be special in a file
    // system. All eight must remain separate keys.
    const Names names = {" sp ", "sp", ".", "..", "a/b", "*?:<>\"|,;=%$!~", "tab\there", "sp "};
    // Each key stores its own name as its default value, so two names treated as one would show up
    // below as a wrong value as well as a short listing.
    for (const auto& name : names)
        root_->createKey(name)->writeValue("", Value::string(name));
    Names listed = root_->subkeyNames();
    Names expected = names;
    // Both lists are sorted because the order of such names is not what is checked here.
    std::sort(listed.begin(), listed.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(listed, expected);
    for (const auto& name : names) {
        SCOPED_TRACE("[" + name + "]");
        EXPECT_EQ(root_->openKey(name)->readValue(""), Value::string(name));
    }
}

TEST_P(KeyStoreConformance, BackslashSeparatesPathComponents) {
    // One call creates both levels; the two listings that follow show that b lies inside a and not
    // beside it.
    root_->createKey("a\\b");
    EXPECT_EQ(root_->subkeyNames(), Names{"a"});
    EXPECT_EQ(root_->openKey("a")->subkeyNames(), Names{"b"});

    root_->createKey("m\\n\\o"); // both missing levels
    EXPECT_EQ(root_->openKey("m\\n")->subkeyNames(), Names{"o"});

    root_->createKey("t\\")->writeValue("v", Value::string("trailing")); // a trailing "\" is ignored
    EXPECT_EQ(root_->openKey("t")->readValue("v"), Value::string("trailing"));

    root_->createKey("x\\\\y"); // a doubled "\" counts as one
    EXPECT_EQ(root_->openKey("x")->subkeyNames(), Names{"y"});

    // The path breaks at its middle component. Opening must fail without creating "missing", which
    // the listing of a confirms.
    EXPECT_EQ(StatusOf([&] { root_->openKey("a\\missing\\c"); }), KeyStatus::NotFound);
    EXPECT_EQ(root_->openKey("a")->subkeyNames(), Names{"b"});
}

TEST_P(KeyStoreConformance, ALeadingBackslashFailsAndChangesNothing) {
    EXPECT_EQ(StatusOf([&] { root_->createKey("\\lead"); }), KeyStatus::BadPathName);
    EXPECT_EQ(StatusOf([&] { root_->createKey("\\lead\\deeper"); }), KeyStatus::BadPathName);
    // Neither call may leave a part of its path behind, such as a key named "lead".
    EXPECT_TRUE(root_->subkeyNames().empty());
}

TEST_P(KeyStoreConformance, TheEmptyPathIsTheKeyItself) {
    // Both an empty create and an empty open give another handle on root_'s own key, so the two
    // values are read back through root_ and no subkey appears.
    root_->createKey("")->writeValue("here", Value::string("1"));
    root_->openKey("")->writeValue("also", Value::string("2"));
    EXPECT_EQ(root_->readValue("here"), Value::string("1"));
    EXPECT_EQ(root_->readValue("also"), Value::string("2"));
    EXPECT_TRUE(root_->subkeyNames().empty());
}

TEST_P(KeyStoreConformance, AKeyNameHoldsAtMost255Characters) {
    const std::string longest(255, 'k');
    root_->createKey(longest)->writeValue("v", Value::string("kept"));
    EXPECT_EQ(root_->openKey(longest)->readValue("v"), Value::string("kept"));
    // 255 characters of two bytes each are still 255 characters
    std::string accented;
    // 255 times two bytes makes 510 bytes of UTF-8, so a backend that counted bytes instead of
    // characters would refuse this name.
    for (int i = 0; i < 255; ++i)
        accented += "\xC3\xA9";
    root_->createKey(accented);

    EXPECT_EQ(StatusOf([&] { root_->createKey(std::string(257, 'k')); }), KeyStatus::InvalidParameter);
    // The path must be checked as a whole before anything is made: its first component is valid,
    // yet "ok" is absent from the listing below.
    EXPECT_EQ(StatusOf([&] { root_->createKey("ok\\" + std::string(257, 'k')); }), KeyStatus::InvalidParameter);
    // Given in subkeyNames' own order, where k comes before é, so this comparison checks the order
    // too.
    Names expected = {longest, accented};
    EXPECT_EQ(root_->subkeyNames(), expected);
}

TEST_P(KeyStoreConformance, SubkeysAreListedInCaseInsensitiveOrder) {
    for (const char* name : {"gamma", "Zed", "alpha2", "beta", "Alpha", "2", "10", "1", "!"})
        root_->createKey(name);
    // Byte order would put "Zed" before "alpha2", and numeric order would put 2 before 10; neither
    // is wanted. The extra parentheses keep the macro from splitting the braced list at its
    // commas.
    EXPECT_EQ(root_->subkeyNames(), (Names{"!", "1", "10", "2", "Alpha", "alpha2", "beta", "gamma", "Zed"}));
}

// --- Values ---

TEST_P(KeyStoreConformance, ValueNamesIgnoreCaseAndKeepTheFirstCase) {
    auto key = root_->createKey("g");
    key->writeValue("Nos", Value::string("2"));
    // Replaces the data but not the stored spelling: the listing still says "Nos" while the value
    // reads "3".
    key->writeValue("NOS", Value::string("3"));
    EXPECT_EQ(key->valueNames(), Names{"Nos"});
    EXPECT_EQ(key->readValue("nOs"), Value::string("3"));

    key->writeValue("\xC3\xA9t\xC3\xA9", Value::string("accent"));
    EXPECT_EQ(key->readValue("\xC3\x89T\xC3\x89"), Value::string("accent"));

    key->deleteValue("NOS");
    EXPECT_EQ(key->readValue("Nos"), std::nullopt);
}

TEST_P(KeyStoreConformance, TheDefaultValueHasTheEmptyNameAndANewKeyHasNone) {
    auto key = root_->createKey("g");
    // A missing value is an ordinary result, an empty optional, and not a thrown NotFound.
    EXPECT_EQ(key->readValue(""), std::nullopt);
    EXPECT_TRUE(key->valueNames().empty());
    key->writeValue("", Value::string("default"));
    EXPECT_EQ(key->readValue(""), Value::string("default"));
    // Once written, the default value is listed like the others, under its empty name.
    EXPECT_EQ(key->valueNames(), Names{""});
}

TEST_P(KeyStoreConformance, BackslashIsOrdinaryInAValueName) {
    auto key = root_->createKey("g");
    // Only key paths are split at a backslash. Were this name split too, a subkey "a" would appear
    // or the listed name would differ.
    key->writeValue("a\\b", Value::string("v"));
    EXPECT_EQ(key->valueNames(), Names{"a\\b"});
    EXPECT_TRUE(key->subkeyNames().empty());
    EXPECT_EQ(key->readValue("a\\b"), Value::string("v"));
}

TEST_P(KeyStoreConformance, AValueNameHoldsAtMost16383Characters) {
    auto key = root_->createKey("g");
    const std::string longest(16383, 'v');
    key->writeValue(longest, Value::string("kept"));
    EXPECT_EQ(key->readValue(longest), Value::string("kept"));
    // One character over the limit. The listing below shows that the refused write added no value,
    // cut short or otherwise.
    EXPECT_EQ(StatusOf([&] { key->writeValue(std::string(16384, 'v'), Value::string("no")); }),
              KeyStatus::InvalidParameter);
    EXPECT_EQ(key->valueNames(), Names{longest});
}

TEST_P(KeyStoreConformance, StringsKeepTheirBytesAndReadUpToTheFirstNul) {
    struct Case {
        const char* label;
        Bytes stored;
        std::string text;
    };
    // Explicit lengths keep the NULs that a plain literal would lose: "ab\0cd\0" with length 6
    // stores all six bytes, yet its text is "ab". The last case counts 2 bytes for £, 5 for "5
    // caf", 2 for é and 1 for the NUL, 10 in all.
    const Case cases[] = {
        {"with its NUL", BytesOf(std::string("abc", 4)), "abc"},
        {"without a NUL", BytesOf("abc"), "abc"},
        {"empty text", Bytes{0}, ""},
        {"size zero", Bytes{}, ""},
        {"embedded NUL", BytesOf(std::string("ab\0cd\0", 6)), "ab"},
        {"beyond ASCII",
         BytesOf(std::string("\xC2\xA3"
                             "5 caf\xC3\xA9\0",
                             10)),
         "\xC2\xA3"
         "5 caf\xC3\xA9"},
    };
    auto key = root_->createKey("g");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        // Both string types follow the same rule. The second pass overwrites the first under the
        // same value name, so the type read back must change with it.
        for (const ValueType type : {ValueType::String, ValueType::ExpandString}) {
            key->writeValue(c.label, Value{type, c.stored});
            const auto read = key->readValue(c.label);
            // Fatal, because the lines below dereference the result.
            ASSERT_TRUE(read);
            EXPECT_EQ(read->type, type);
            // The stored bytes come back whole, with or without a NUL; the cut at the first NUL
            // happens in text() alone.
            EXPECT_EQ(read->data, c.stored);
            EXPECT_EQ(read->text(), c.text);
        }
    }
    // Three letters and the terminating NUL, which Value::string adds.
    EXPECT_EQ(Value::string("abc").data.size(), 4u);
}

TEST_P(KeyStoreConformance, EveryTypeIsKeptByteExact) {
    // The lengths of 9 count the closing NULs: "one", NUL, "two", NUL, NUL. The %PATH% entry must
    // come back unexpanded.
    const Value values[] = {
        Value::dword(0x12345678),
        Value{ValueType::DWord, {0xFF, 0xFF, 0xFF, 0xFF}},
        Value{ValueType::Binary, {0x00, 0xFF, 0x00, 0x7F, 0x80}},
        Value{ValueType::Binary, {}},
        Value{ValueType::MultiString, BytesOf(std::string("one\0two\0\0", 9))},
        Value{ValueType::ExpandString, BytesOf(std::string("%PATH%\\x\0", 9))},
    };
    // A number is stored with its lowest byte first, whatever the backend.
    EXPECT_EQ(Value::dword(0x12345678).data, (Bytes{0x78, 0x56, 0x34, 0x12}));
    auto key = root_->createKey("g");
    for (std::size_t i = 0; i < std::size(values); ++i)
        key->writeValue(std::to_string(i), values[i]);
    // Reads through a second hive, so the values must come from the store and not from the
    // writer's handle. That hive is a temporary destroyed at the end of this statement, so the key
    // handle has to go on working without it.
    auto reader = OpenScratch(*OpenHive())->openKey("g");
    for (std::size_t i = 0; i < std::size(values); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(reader->readValue(std::to_string(i)), values[i]);
    }
}

TEST_P(KeyStoreConformance, ANumberReadWhereTextIsExpectedKeepsItsTypeAndBytes) {
    auto key = root_->createKey("g");
    key->writeValue("Nos", Value::dword(3));
    const auto read = key->readValue("Nos");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->type, ValueType::DWord); // a text reader refuses it by this, not by parsing the bytes
    // The number 3 as four bytes, lowest first; no conversion to the text "3" takes place.
    EXPECT_EQ(read->data, (Bytes{3, 0, 0, 0}));
}

TEST_P(KeyStoreConformance, SettingAValueReplacesItsDataAndItsType) {
    auto key = root_->createKey("g");
    key->writeValue("Nos", Value::dword(7));
    // The type follows the latest write, here from a number to a string and below to binary, with
    // one entry kept throughout.
    key->writeValue("Nos", Value::string("3"));
    EXPECT_EQ(key->readValue("Nos"), Value::string("3"));
    key->writeValue("Nos", Value{ValueType::Binary, {1, 2}});
    EXPECT_EQ(key->readValue("Nos"), (Value{ValueType::Binary, {1, 2}}));
    EXPECT_EQ(key->valueNames(), Names{"Nos"});
}

TEST_P(KeyStoreConformance, ManyValuesWrittenInOneCallAreSetInTurn) {
    // Enough for several steps of a backend that writes a batch at a time, with repeats of one name in other
    // cases inside a batch and across batches, inside a transaction and outside one.
    auto key = root_->createKey("g");
    key->writeValue("Nos", Value::string("old"));
    std::vector<std::string> names;
    std::vector<Value> values;
    for (int i = 1; i <= 40; ++i) {
        names.push_back(std::to_string(i));
        // Odd numbers get text and even ones an empty binary value, so 39 holds "path 39" and 8
        // holds no bytes.
        values.push_back(i % 2 ? Value::string("path " + names.back()) : Value{ValueType::Binary, {}});
    }
    // Puts "nos" right after "5". The insertion at position 8 then falls right after "7", and a
    // second "7" goes at the end, making 43 entries in all.
    names.insert(names.begin() + 5, "nos");
    values.insert(values.begin() + 5, Value::dword(5));
    names.insert(names.begin() + 8, "NOS");
    values.insert(values.begin() + 8, Value::string("last"));
    names.push_back("7");
    values.push_back(Value::dword(7));
    // names and values are parallel lists, joined here by position. Both target keys get the same
    // entries in the same order, so a later repeat must win in each.
    const auto run = [&](Key& target) {
        std::vector<ValueToWrite> batch;
        for (std::size_t i = 0; i < names.size(); ++i)
            batch.push_back({names[i], values[i]});
        target.writeValues(batch);
    };
    // g already holds "Nos" and is written inside a transaction; h starts empty and is written
    // outside one.
    hive_->RunAtomically([&] { run(*key); });
    auto other = root_->createKey("h");
    run(*other);
    for (auto* target : {key.get(), other.get()}) {
        // 40 numbers and one name for all the spellings of Nos; the repeated 7 adds nothing.
        EXPECT_EQ(target->valueNames().size(), 41u);
        EXPECT_EQ(target->readValue("Nos"), Value::string("last"));
        EXPECT_EQ(target->readValue("7"), Value::dword(7));
        EXPECT_EQ(target->readValue("8"), (Value{ValueType::Binary, {}}));
        EXPECT_EQ(target->readValue("39"), Value::string("path 39"));
    }
    const auto keyNames = key->valueNames();
    EXPECT_NE(std::find(keyNames.begin(), keyNames.end(), "Nos"), keyNames.end()); // the stored case stays
    const auto otherNames = other->valueNames();
    // h had no such value before, so the first spelling in the batch, "nos", is the one it keeps.
    EXPECT_NE(std::find(otherNames.begin(), otherNames.end(), "nos"), otherNames.end());

    // a name that cannot be held fails as writeValue fails, and nothing after it is set
    const std::string tooLong(kMaxValueNameLength + 1, 'n');
    const Value one = Value::string("1");
    // The failure is caught inside the work, so RunAtomically does not see it and undo everything.
    // The check on "c" below therefore shows that the batch itself stopped at the bad name.
    hive_->RunAtomically([&] {
        key->writeValue("first", one);
        EXPECT_EQ(StatusOf([&] {
                      key->writeValues({{"a", one}, {"b", one}, {tooLong, one}, {"c", one}});
                  }),
                  KeyStatus::InvalidParameter);
    });
    EXPECT_EQ(key->readValue("c"), std::nullopt);

    // and a key deleted elsewhere takes none
    auto otherHive = OpenHive();
    // Allowed although h holds values: subkeys alone prevent a deletion. The handle "other" still
    // refers to the key that is now gone.
    OpenScratch(*otherHive)->deleteKey("H");
    EXPECT_EQ(StatusOf([&] { other->writeValues({{"a", one}, {"b", one}}); }), KeyStatus::KeyDeleted);
}

TEST_P(KeyStoreConformance, AValueIsReadThroughItsKeysPathInOneCall) {
    root_->createKey("Games")->writeValue("Nos", Value::string("2"));
    root_->createKey("a\\b")->writeValue("", Value::dword(5));
    EXPECT_EQ(root_->readValueAt("GAMES", "nos"), Value::string("2"));
    EXPECT_EQ(root_->readValueAt("a\\B", ""), Value::dword(5));
    // A value missing from an existing key gives an empty optional, while a missing key on the
    // path throws NotFound.
    EXPECT_EQ(root_->readValueAt("Games", "1"), std::nullopt);
    EXPECT_EQ(StatusOf([&] { root_->readValueAt("Missing", "Nos"); }), KeyStatus::NotFound);
    EXPECT_EQ(StatusOf([&] { root_->readValueAt("\\Games", "Nos"); }), KeyStatus::BadPathName);
}

TEST_P(KeyStoreConformance, ManyValuesAreReadThroughTheirKeysPathInOneCall) {
    auto games = root_->createKey("Games");
    games->writeValue("Nos", Value::string("2"));
    games->writeValue("1", Value::string("c:\\a.exe"));
    games->writeValue("", Value::dword(5));
    root_->createKey("Games\\sub")->writeValue("2", Value::string("not in Games"));
    const std::vector<std::optional<Value>> expected = {
        Value::string("c:\\a.exe"), std::nullopt, Value::string("2"), Value::dword(5), Value::string("2"),
    };
    // Results line up with the names asked for: "2" is empty because it exists in the subkey
    // alone, and "nos" and "NOS" each get the same value, so repeats are neither merged nor
    // dropped.
    EXPECT_EQ(root_->readValuesAt("GAMES", {"1", "2", "nos", "", "NOS"}), expected);
    EXPECT_EQ(root_->readValuesAt("Games\\Sub", {"2"}),
              (std::vector<std::optional<Value>>{Value::string("not in Games")}));
    // Asking for no names is valid and gives an empty list.
    EXPECT_TRUE(root_->readValuesAt("Games", {}).empty());
    EXPECT_EQ(StatusOf([&] { root_->readValuesAt("Missing", {"Nos"}); }), KeyStatus::NotFound);
    EXPECT_EQ(StatusOf([&] { root_->readValuesAt("\\Games", {"Nos"}); }), KeyStatus::BadPathName);
    EXPECT_EQ(StatusOf([&] { root_->readValuesAt(std::string(256, 'k'), {"Nos"}); }), KeyStatus::InvalidParameter);

    auto held = root_->createKey("victim");
    root_->deleteKey("victim");
    // "sub" was never made, yet the answer is KeyDeleted and not NotFound: the state of the
    // handle's own key is decided first.
    EXPECT_EQ(StatusOf([&] { held->readValuesAt("sub", {"v"}); }), KeyStatus::KeyDeleted);
}

// An export reads every value of each key, and the keys below one, in as few calls as the backend can.
TEST_P(KeyStoreConformance, EveryValueOfAKeyAndOfEachSubkeyIsReadInOneCall) {
    using Values = std::vector<std::pair<std::string, Value>>;
    // The order in which values arrive is left open, so they are sorted by name. Names are unique
    // within a key, so comparing the names is enough.
    const auto sorted = [](Values values) {
        std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        return values;
    };
    auto games = root_->createKey("Games");
    games->writeValue("Nos", Value::string("1"));
    games->writeValue("1", Value::string("c:\\a.exe"));
    games->writeValue("", Value::dword(5));
    games->writeValue("NOS", Value::string("2")); // the first case stays
    root_->createKey("tools\\Nested")->writeValue("x", Value::string("below"));
    root_->createKey("tools")->writeValue("Nos", Value::string("0"));
    root_->createKey("Empty");
    const Values gamesValues = {{"", Value::dword(5)}, {"1", Value::string("c:\\a.exe")}, {"Nos", Value::string("2")}};
    EXPECT_EQ(sorted(games->readValues()), gamesValues);
    EXPECT_TRUE(root_->openKey("Empty")->readValues().empty());

    std::vector<SubkeyValues> subkeys;
    // The callback receives each subkey by reference and the test stores a copy, so nothing
    // depends on the object after the callback returns.
    root_->readSubkeyValues([&](SubkeyValues& subkey) { subkeys.push_back(subkey); }); // in subkeyNames' order
    // Fatal, since the loop below uses the same index for the three entries of order.
    ASSERT_EQ(subkeys.size(), 3u);
    const Names order = {"Empty", "Games", "tools"};
    for (std::size_t i = 0; i < subkeys.size(); ++i) {
        SCOPED_TRACE(order[i]);
        EXPECT_EQ(subkeys[i].name, order[i]);
        EXPECT_EQ(subkeys[i].order, i) << "the place in subkeyNames' order";
        EXPECT_EQ(subkeys[i].hasSubkeys, order[i] == "tools");
    }
    EXPECT_TRUE(subkeys[0].values.empty());
    EXPECT_EQ(sorted(subkeys[1].values), gamesValues);
    // tools\Nested holds "x", which must show through hasSubkeys alone and not among the values of
    // tools.
    EXPECT_EQ(subkeys[2].values, (Values{{"Nos", Value::string("0")}})) << "the nested key's values are not its own";

    auto held = root_->createKey("victim");
    root_->deleteKey("victim");
    EXPECT_EQ(StatusOf([&] { held->readValues(); }), KeyStatus::KeyDeleted);
    EXPECT_EQ(StatusOf([&] { held->readSubkeyValues([](SubkeyValues&) {}); }), KeyStatus::KeyDeleted);
}

// writeValueAt says which of its two steps failed: a caller reports a key it could not make differently from a
// value it could not set.
TEST_P(KeyStoreConformance, AValueIsWrittenThroughItsKeysPathInOneCall) {
    enum Outcome { Written, KeyNotMade, ValueNotSet };
    // KeyCreateError has to be caught first. It is also caught as a KeyStoreError, as StatusOf
    // does at the end of this test, so the general handler placed first would report both failures
    // as ValueNotSet.
    const auto outcomeOf = [](auto&& call) {
        try {
            call();
            return Written;
        } catch (const KeyCreateError&) {
            return KeyNotMade;
        } catch (const KeyStoreError&) {
            return ValueNotSet;
        }
    };
    root_->createKey("Games")->writeValue("Nos", Value::string("1"));
    struct Case {
        std::string path, name;
        Outcome outcome;
    };
    const Case cases[] = {
        {"GAMES", "NOS", Written},                          // an existing key and value, in another case
        {"Games", "1", Written},                            // a new value
        {"Work", "1", Written},                             // a new key
        {"a\\b\\c", "", Written},                           // every missing level, and the default value
        {"\\Games", "1", KeyNotMade},                       // a path the hive refuses
        {std::string(256, 'k'), "1", KeyNotMade},           // a key name over the limit
        {"Games", std::string(16384, 'v'), ValueNotSet},    // a value name over the limit
        {"Fresh", std::string(1, '\0') + "x", ValueNotSet}, // a value name holding NUL
    };
    // The cases run in order on one tree that is not emptied between them, so the two listings
    // after the loop reflect them all. Each writes its path as the data, which ties the value read
    // back to its own case.
    for (const auto& c : cases) {
        // Shortened because one name runs to 16384 characters.
        SCOPED_TRACE(c.path.substr(0, 20) + " / " + c.name.substr(0, 20));
        EXPECT_EQ(outcomeOf([&] { root_->writeValueAt(c.path, c.name, Value::string(c.path)); }), c.outcome);
        if (c.outcome == Written) {
            EXPECT_EQ(root_->readValueAt(c.path, c.name), Value::string(c.path));
        }
    }
    // "Fresh" is there although its value was refused, while neither of the two refused paths left
    // a key.
    EXPECT_EQ(root_->subkeyNames(), (Names{"a", "Fresh", "Games", "Work"})); // the key is made before its value
    EXPECT_EQ(root_->openKey("games")->valueNames(), (Names{"1", "Nos"}));

    auto held = root_->createKey("victim");
    root_->deleteKey("victim");
    // The same failure is seen from both sides: the step that failed is the making of the key, and
    // the status it carries is KeyDeleted.
    EXPECT_EQ(outcomeOf([&] { held->writeValueAt("sub", "v", Value::string("x")); }), KeyNotMade);
    EXPECT_EQ(StatusOf([&] { held->writeValueAt("sub", "v", Value::string("x")); }), KeyStatus::KeyDeleted);
    // The failed writes must not bring the deleted key back.
    EXPECT_EQ(StatusOf([&] { root_->openKey("victim"); }), KeyStatus::NotFound);
}

TEST_P(KeyStoreConformance, MissingKeysAndValuesAreNotFound) {
    auto key = root_->createKey("g");
    EXPECT_EQ(StatusOf([&] { root_->openKey("missing"); }), KeyStatus::NotFound);
    EXPECT_EQ(StatusOf([&] { root_->deleteKey("missing"); }), KeyStatus::NotFound);
    // Deleting a missing value is an error, whereas reading one on the next line is not.
    EXPECT_EQ(StatusOf([&] { key->deleteValue("missing"); }), KeyStatus::NotFound);
    EXPECT_EQ(key->readValue("missing"), std::nullopt);
    EXPECT_EQ(root_->subkeyNames(), Names{"g"});
}

// --- Deleting ---

TEST_P(KeyStoreConformance, AKeyWithSubkeysCannotBeDeleted) {
    root_->createKey("parent\\child")->writeValue("v", Value::string("kept"));
    // The refusal is what keeps a subtree from vanishing with its parent, and it is why DeleteTree
    // works from the bottom up.
    EXPECT_EQ(StatusOf([&] { root_->deleteKey("parent"); }), KeyStatus::AccessDenied);
    EXPECT_EQ(root_->openKey("parent\\child")->readValue("v"), Value::string("kept"));
}

TEST_P(KeyStoreConformance, ATreeIsDeletedDepthFirst) {
    for (const char* path : {"tree\\a\\x", "tree\\a\\y", "tree\\b", "tree\\c\\z\\deep", "other"})
        root_->createKey(path)->writeValue("v", Value::string(path));
    auto tree = root_->openKey("tree");
    // Empties "tree" at every depth but keeps the key, so the handle is still valid for the
    // listing below.
    DeleteTree(*tree);
    EXPECT_TRUE(tree->subkeyNames().empty());
    // The handle is released before its key is deleted, so this test does not depend on how an
    // open handle affects deletion.
    tree.reset();
    root_->deleteKey("tree");
    EXPECT_EQ(root_->subkeyNames(), Names{"other"});
    // a key made again under the old name starts empty
    EXPECT_TRUE(root_->createKey("tree")->valueNames().empty());
    // The new "tree" has its predecessor's name but none of its children.
    EXPECT_EQ(StatusOf([&] { root_->openKey("tree\\a"); }), KeyStatus::NotFound);
}

// --- Several handles ---

TEST_P(KeyStoreConformance, AWriteThroughOneHandleIsReadThroughAnotherAtOnce) {
    auto otherHive = OpenHive();
    auto mine = root_->createKey("g");
    // Because this handle is older than the writes, a backend that kept values from the time of
    // opening would fail the reads below.
    auto theirs = OpenScratch(*otherHive)->openKey("G"); // opened before the writes
    auto sameHive = root_->openKey("g");

    mine->writeValue("1", Value::string("c:\\games\\chess.exe"));
    EXPECT_EQ(theirs->readValue("1"), Value::string("c:\\games\\chess.exe"));
    EXPECT_EQ(sameHive->readValue("1"), Value::string("c:\\games\\chess.exe"));

    // The same in the other direction, for a subkey as well as a value.
    theirs->writeValue("1", Value::string("changed"));
    theirs->createKey("sub");
    EXPECT_EQ(mine->readValue("1"), Value::string("changed"));
    EXPECT_EQ(mine->subkeyNames(), Names{"sub"});
    // Opening the key as "G" did not change the spelling it is listed under.
    EXPECT_EQ(OpenScratch(*otherHive)->subkeyNames(), Names{"g"});
}

TEST_P(KeyStoreConformance, AHandleOnAKeyDeletedElsewhereFailsWithKeyDeleted) {
    auto held = root_->createKey("victim");
    held->writeValue("v", Value::string("1"));
    auto otherHive = OpenHive();
    // Deleted through a second hive and in another case, while "held" stays open on it.
    OpenScratch(*otherHive)->deleteKey("VICTIM");

    EXPECT_EQ(StatusOf([&] { held->readValue("v"); }), KeyStatus::KeyDeleted);
    EXPECT_EQ(StatusOf([&] { held->writeValue("v", Value::string("2")); }), KeyStatus::KeyDeleted);
    EXPECT_EQ(StatusOf([&] { held->valueNames(); }), KeyStatus::KeyDeleted);
    EXPECT_EQ(StatusOf([&] { held->subkeyNames(); }), KeyStatus::KeyDeleted);
    EXPECT_EQ(StatusOf([&] { held->createKey("sub"); }), KeyStatus::KeyDeleted);
    // An empty path means the key itself, but that must not let a dead handle open: the key has to
    // be looked up even then.
    EXPECT_EQ(StatusOf([&] { held->openKey(""); }), KeyStatus::KeyDeleted);
    EXPECT_EQ(StatusOf([&] { held->readValueAt("", "v"); }), KeyStatus::KeyDeleted);
    // KeyDeleted takes precedence over the NotFound that a missing "sub" would give on a live key.
    EXPECT_EQ(StatusOf([&] { held->readValueAt("sub", "v"); }), KeyStatus::KeyDeleted);
    EXPECT_EQ(StatusOf([&] { held->deleteValue("v"); }), KeyStatus::KeyDeleted);

    // a new key of the same name is another key: the old handle stays dead, and nothing it tried was written
    auto fresh = root_->createKey("victim");
    // A handle is bound to the key it was opened on and not to its path. Looking it up again by
    // name would wrongly attach it to the new key.
    EXPECT_EQ(StatusOf([&] { held->readValue("v"); }), KeyStatus::KeyDeleted);
    EXPECT_TRUE(fresh->valueNames().empty());
    // Shows that the createKey("sub") tried on the dead handle left nothing that the new key could
    // inherit.
    EXPECT_TRUE(fresh->subkeyNames().empty());
}

} // namespace runbolt::test
