// SPDX-License-Identifier: GPL-3.0-or-later
// The group operations over one root key, with the messages the user reads when they fail.
#include "store/GroupStore.h"
#include "store/KeyTree.h"
#include "store/RegistryFold.h"
#include "store/StoreTexts.h"
#include "text/NumberText.h"

#include <algorithm>

namespace runbolt {

namespace {

// A group is one key directly under the root: a name the backend would take as a path, or could not hold, is
// never passed on, so nothing outside the root is reached and nothing is stored under a different name.
bool IsGroupName(const std::string& name) {
    // A registry key name is a C string: one holding NUL is no name at all.
    return name.find('\\') == std::string::npos && name.find('\0') == std::string::npos &&
           Utf16Length(name) <= kMaxKeyNameLength;
}

// A group that cannot be opened reads as missing; a value that cannot be read is a failure.
bool ReadsAsMissing(const KeyStoreError& failure) {
    return failure.status() == KeyStatus::NotFound || failure.status() == KeyStatus::KeyDeleted;
}

// Each failure keeps the hive's own account of it as its cause.
[[noreturn]] void FailCreate(const std::string& name, const Wording& cause = Wording()) {
    throw StoreError(Wording(said::kFailedToCreateKey, {name}), cause);
}
[[noreturn]] void FailSet(const std::string& ident, const Wording& cause = Wording()) {
    throw StoreError(Wording(said::kFailedToSetData, {ident}), cause);
}
[[noreturn]] void FailGet(const std::string& ident, const Wording& cause = Wording()) {
    throw StoreError(Wording(said::kFailedToGetData, {ident}), cause);
}

// Why a name the store cannot use was refused, as the cause of a refusal.
Wording NameProblem(NameCheck check) {
    switch (check) {
    case NameCheck::Empty:
        return said::kNameEmpty;
    case NameCheck::HoldsBackslash:
        return said::kNameHoldsBackslash;
    case NameCheck::HoldsNul:
        return said::kNameHoldsNul;
    case NameCheck::TooLong:
        return Wording(said::kNameTooLong, {std::to_string(kMaxKeyNameLength)});
    case NameCheck::HoldsLineBreak:
        return said::kNameHoldsLineBreak;
    case NameCheck::Dots:
        return said::kNameDots;
    case NameCheck::NotUtf8:
        return said::kNameNotUtf8;
    case NameCheck::Fine:
        break;
    }
    return Wording();
}

} // namespace

GroupStore::GroupStore(KeyStore& hive, const std::string& rootPath) : hive_(hive), root_(hive.createKey(rootPath)) {}

GroupStore::~GroupStore() = default;

NameCheck GroupStore::CheckStoredName(const std::string& name) {
    if (name.empty())
        return NameCheck::Empty;
    if (name.find('\\') != std::string::npos)
        return NameCheck::HoldsBackslash;
    if (name.find('\0') != std::string::npos)
        return NameCheck::HoldsNul;
    if (Utf16Length(name) > kMaxKeyNameLength)
        return NameCheck::TooLong;
    return NameCheck::Fine;
}

NameCheck GroupStore::CheckName(const std::string& name) {
    if (const NameCheck stored = CheckStoredName(name); stored != NameCheck::Fine)
        return stored;
    // A group no export can carry would stop every backup of the whole store until it was renamed.
    if (name.find_first_of("\r\n") != std::string::npos)
        return NameCheck::HoldsLineBreak;
    if (name == "." || name == "..")
        return NameCheck::Dots;
    if (!IsUtf8(name))
        return NameCheck::NotUtf8;
    return NameCheck::Fine;
}

EntriesCheck GroupStore::CheckEntries(const std::vector<std::string>& entries) {
    if (entries.empty())
        return EntriesCheck::Empty;
    if (entries.size() == 1)
        return EntriesCheck::OnlyOne;
    return EntriesCheck::Fine;
}

bool GroupStore::SameName(const std::string& a, const std::string& b) {
    return a == b || RegistryFold(a) == RegistryFold(b);
}

void GroupStore::ListGroups(std::vector<std::string>& list) {
    list.clear();
    if (!root_)
        return;
    try {
        list = root_->subkeyNames();
    } catch (const KeyStoreError& failure) {
        list.clear();
        // A root deleted through another handle holds no groups; any other failure is a store that cannot be read,
        // which must never look like a store with fewer groups.
        if (!ReadsAsMissing(failure))
            throw StoreError(said::kCannotReadTheList, failure.wording());
    }
}

bool GroupStore::Exists(const std::string& name) {
    if (!root_ || !IsGroupName(name))
        return false;
    try {
        root_->openKey(name);
        return true;
    } catch (const KeyStoreError& failure) {
        if (ReadsAsMissing(failure))
            return false;
        throw;
    }
}

bool GroupStore::GroupExists(const std::string& name) {
    try {
        return Exists(name);
    } catch (const KeyStoreError& failure) {
        throw StoreError(said::kCannotReadTheStore, failure.wording());
    }
}

void GroupStore::WriteEntry(const std::string& group, const std::string& ident, const std::string& text) {
    if (!root_ || !IsGroupName(group))
        FailCreate(group);
    try {
        root_->writeValueAt(group, ident, Value::string(text));
    } catch (const KeyCreateError& failure) {
        FailCreate(group, failure.wording());
    } catch (const KeyStoreError& failure) {
        FailSet(ident, failure.wording());
    }
}

bool GroupStore::CreateGroup(const std::string& name, const std::vector<std::string>& entries) {
    // A name no export could carry is refused here too, not only by the windows' and the command's own checks.
    if (const NameCheck check = CheckName(name); !root_ || check != NameCheck::Fine)
        FailCreate(name, NameProblem(check));
    const std::string count = std::to_string(entries.size());
    bool created = false;
    try {
        hive_.RunAtomically([&] {
            if (GroupExists(name))
                return;
            for (std::size_t i = 0; i < entries.size(); ++i) {
                WriteEntry(name, std::to_string(i + 1), entries[i]);
                WriteEntry(name, "Nos", count);
            }
            if (entries.empty()) // a group saved is a group that exists
                WriteEntry(name, "Nos", count);
            created = true;
        });
    } catch (const StoreError&) {
        throw;
    } catch (const KeyStoreError& failure) {
        // The store could not be had for writing, or the unit could not be committed after its last write: either
        // way none of the group was kept, its key included.
        FailCreate(name, failure.wording());
    }
    return created;
}

namespace {

std::string EntryText(const std::string& ident, const Value* value, const std::string& fallback) {
    if (!value)
        return fallback;
    if (value->data.empty())
        return std::string();
    if (value->type != ValueType::String && value->type != ValueType::ExpandString)
        throw StoreError(Wording(said::kInvalidDataType, {ident}));
    return value->text();
}

// The number of the entry a value name names, 1 … last: its digits as IntToStr writes them; 0 for any other name.
std::int32_t EntryNumber(const std::string& name, std::int32_t last) {
    if (name.empty() || name.size() > 10 || name[0] == '0')
        return 0;
    std::int64_t number = 0;
    for (const char c : name) {
        if (c < '0' || c > '9')
            return 0;
        number = number * 10 + (c - '0');
    }
    return number <= last ? static_cast<std::int32_t>(number) : 0;
}

// Whether a value name is the count's, "Nos", as the store compares names. Only a short name that is no number can
// be, which spares folding each entry's name.
bool IsCountName(const std::string& name) {
    return name.size() >= 3 && name.size() <= 12 && (name[0] < '0' || name[0] > '9') &&
           RegistryFold(name) == RegistryFold("Nos");
}

} // namespace

std::string GroupStore::ReadEntry(const std::string& group, const std::string& ident, const std::string& fallback) {
    if (!root_ || !IsGroupName(group))
        return fallback;
    std::optional<Value> value;
    try {
        value = root_->readValueAt(group, ident);
    } catch (const KeyStoreError& failure) {
        if (ReadsAsMissing(failure))
            return fallback;
        FailGet(ident, failure.wording());
    }
    return EntryText(ident, value ? &*value : nullptr, fallback);
}

void GroupStore::ReadEntries(const std::string& group, const std::vector<std::string>& idents,
                             const std::string& fallback, std::vector<std::string>& texts) {
    texts.clear();
    if (!root_ || !IsGroupName(group) || idents.empty()) {
        texts.assign(idents.size(), fallback);
        return;
    }
    std::vector<std::optional<Value>> values;
    try {
        values = root_->readValuesAt(group, idents);
    } catch (const KeyStoreError& failure) {
        if (ReadsAsMissing(failure)) {
            texts.assign(idents.size(), fallback);
            return;
        }
        // One at a time, so that a failure is reported at the entry it hits, after the texts before it.
        for (const auto& ident : idents)
            texts.push_back(ReadEntry(group, ident, fallback));
        return;
    }
    texts.reserve(idents.size());
    for (std::size_t i = 0; i < idents.size(); ++i)
        texts.push_back(EntryText(idents[i], values[i] ? &*values[i] : nullptr, fallback));
}

namespace {

// Copies every value and every subkey of from into to, byte-exact. The walk keeps its own stack, and the keys made
// so far on the way down, so a tree of any depth is copied in one pass.
void CopyTree(Key& from, Key& to) {
    std::vector<std::unique_ptr<Key>> made; // made[d] is the copy of the key d + 1 levels below from
    WalkKeyTree(from, [&](Key& source, const std::vector<std::string>& path) {
        Key* target = &to;
        if (!path.empty()) {
            made.resize(path.size() - 1);
            Key& parent = made.empty() ? to : *made.back();
            try {
                made.push_back(parent.createKey(path.back()));
            } catch (const KeyStoreError& failure) {
                FailCreate(path.back(), failure.wording());
            }
            target = made.back().get();
        }
        for (const auto& name : source.valueNames()) {
            std::optional<Value> value;
            try {
                value = source.readValue(name);
            } catch (const KeyStoreError& failure) {
                FailGet(name, failure.wording());
            }
            if (!value)
                FailGet(name); // listed a moment ago, gone now: the copy would be incomplete
            try {
                target->writeValue(name, *value);
            } catch (const KeyStoreError& failure) {
                FailSet(name, failure.wording());
            }
        }
    });
}

} // namespace

bool GroupStore::EraseGroup(const std::string& name) {
    // The empty name is the root itself: erasing it would delete every group.
    if (!root_ || name.empty() || !IsGroupName(name))
        return false;
    try {
        DeleteKeyTree(*root_, name);
        return true;
    } catch (const KeyStoreError&) {
        return false;
    }
}

void GroupStore::MoveGroup(const std::string& oldName, const std::string& newName) {
    // Moving the root (the empty name) into one of its own groups would copy it into itself and then delete it.
    if (!root_ || oldName.empty() || !IsGroupName(oldName) || !IsGroupName(newName))
        return;
    if (!GroupExists(oldName) || GroupExists(newName))
        return;
    std::unique_ptr<Key> source;
    try {
        source = root_->openKey(oldName);
    } catch (const KeyStoreError&) {
        return; // gone since it was seen: nothing to move
    }
    std::unique_ptr<Key> target;
    try {
        target = root_->createKey(newName);
    } catch (const KeyStoreError& failure) {
        FailCreate(newName, failure.wording());
    }
    try {
        CopyTree(*source, *target);
    } catch (const KeyStoreError& failure) {
        FailGet(oldName, failure.wording()); // the old group vanished while it was being copied
    }
    source.reset();
    EraseGroup(oldName);
}

void GroupStore::ReadGroupByName(const std::string& name, GroupContents& contents) {
    const std::string missing(1, '\0');
    contents.count = StrToInt(ReadEntry(name, "Nos", "Error"));
    contents.cut = contents.count > kMaxGroupLines;
    const std::int32_t shown = std::min(contents.count, kMaxGroupLines);
    const auto take = [&](const std::vector<std::string>& paths) {
        for (const auto& path : paths) {
            if (path == missing) {
                contents.entries.push_back(GroupEntry{"Error", false});
            } else {
                contents.entries.push_back(GroupEntry{path, true});
                ++contents.found;
            }
        }
    };
    // A batch at a time, so that a count far above what the group holds reads little past the end of the list.
    constexpr std::int32_t kBatch = 1024;
    std::vector<std::string> idents;
    std::vector<std::string> paths;
    for (std::int32_t first = 1; first <= shown; first += kBatch) {
        idents.clear();
        for (std::int32_t i = first; i <= shown && i - first < kBatch; ++i)
            idents.push_back(IntToStr(i));
        try {
            ReadEntries(name, idents, missing, paths);
        } catch (...) {
            take(paths); // the entries before the one that failed
            throw;
        }
        take(paths);
    }
}

void GroupStore::ReadGroup(const std::string& name, GroupContents& contents) {
    contents = GroupContents{};
    contents.name = CheckStoredName(name);
    if (contents.name != NameCheck::Fine) {
        contents.state = GroupContents::State::BadName;
        return;
    }
    // A stored text ends at its first NUL, so no entry can read back as this: it tells a missing entry apart.
    const std::string missing(1, '\0');
    // One read for the whole group: it is read as one state, the store's locks are taken once instead of once per
    // entry, and another program may go on saving meanwhile. Its values are read in one scan, in the store's order,
    // and each numbered entry put in its place, as an export reads a key: looking each entry up by its name would
    // find every one of them again. A count far above what the group holds so reads no more than the group.
    hive_.ReadAtomically([&] {
        if (!GroupExists(name))
            return;
        contents.state = GroupContents::State::Read;
        std::vector<std::pair<std::string, Value>> values;
        try {
            values = root_->openKey(name)->readValues();
        } catch (const KeyStoreError& failure) {
            // Deleted since it was found, it reads as a group with nothing in it, as an entry read by name would.
            // A scan that failed tells no entry from another: they are read by name, so that the failure is
            // reported at the entry it hits, after the entries before it.
            if (!ReadsAsMissing(failure)) {
                ReadGroupByName(name, contents);
                return;
            }
        }
        const auto count =
            std::find_if(values.begin(), values.end(), [](const auto& v) { return IsCountName(v.first); });
        contents.count = StrToInt(EntryText("Nos", count == values.end() ? nullptr : &count->second, "Error"));
        contents.cut = contents.count > kMaxGroupLines;
        const std::int32_t shown = std::max(0, std::min(contents.count, kMaxGroupLines));
        std::vector<const Value*> numbered(static_cast<std::size_t>(shown), nullptr);
        for (const auto& [valueName, value] : values)
            if (const std::int32_t number = EntryNumber(valueName, shown))
                numbered[static_cast<std::size_t>(number - 1)] = &value;
        contents.entries.reserve(numbered.size());
        for (std::size_t i = 0; i < numbered.size(); ++i) {
            std::string path = EntryText(IntToStr(static_cast<std::int32_t>(i + 1)), numbered[i], missing);
            if (path == missing) {
                contents.entries.push_back(GroupEntry{"Error", false});
            } else {
                contents.entries.push_back(GroupEntry{std::move(path), true});
                ++contents.found;
            }
        }
    });
}

namespace {

RenameOutcome Outcome(RenameOutcome::Result result, NameCheck name = NameCheck::Fine, Wording cause = {}) {
    return RenameOutcome{result, name, std::move(cause)};
}

// The cause of a failure, as one text: the message and what went wrong underneath.
Wording CauseOf(const StoreError& failure) {
    return failure.causeWording().empty() ? failure.wording()
                                          : Wording(said::kBecause, {failure.wording(), failure.causeWording()});
}

} // namespace

RenameOutcome GroupStore::CheckRename(const std::string& old, const std::string& name) {
    if (const NameCheck check = CheckName(name); check != NameCheck::Fine)
        return Outcome(RenameOutcome::Result::BadName, check);
    if (old == name)
        return Outcome(RenameOutcome::Result::SameName);
    // A stored name the store cannot open (written by another program) cannot be moved either.
    if (const NameCheck check = CheckStoredName(old); check != NameCheck::Fine)
        return Outcome(RenameOutcome::Result::Refused, NameCheck::Fine, NameProblem(check));
    if (!GroupExists(old))
        return Outcome(RenameOutcome::Result::GroupGone);
    // The same name in another case is the group's own key: that is a change of case, not a clash.
    if (!SameName(old, name) && GroupExists(name))
        return Outcome(RenameOutcome::Result::NameTaken);
    return Outcome(RenameOutcome::Result::Renamed);
}

RenameOutcome GroupStore::RenameGroup(const std::string& old, const std::string& name) {
    RenameOutcome outcome;
    try {
        hive_.RunAtomically([&] {
            outcome = CheckRename(old, name);
            if (outcome.result != RenameOutcome::Result::Renamed)
                return;
            Rename(old, name);
        });
    } catch (const StoreError& failure) {
        outcome = Outcome(RenameOutcome::Result::Refused, NameCheck::Fine, CauseOf(failure));
    } catch (const KeyStoreError& failure) {
        outcome = Outcome(RenameOutcome::Result::Refused, NameCheck::Fine, failure.wording());
    }
    return outcome;
}

DeleteOutcome GroupStore::DeleteGroup(const std::string& name) {
    // A stored name the store cannot open cannot be deleted through it either; saying it was would leave it listed.
    if (const NameCheck check = CheckStoredName(name); check != NameCheck::Fine)
        return DeleteOutcome{DeleteOutcome::Result::Refused, NameProblem(check)};
    DeleteOutcome outcome;
    try {
        // A group's subkeys go before the group itself: when a later step fails, the unit puts back what went
        // before, so a group that is kept is kept whole.
        hive_.RunAtomically([&] {
            if (!Exists(name)) {
                outcome.result = DeleteOutcome::Result::NotThere;
                return;
            }
            DeleteKeyTree(*root_, name);
        });
    } catch (const StoreError& failure) {
        outcome = DeleteOutcome{DeleteOutcome::Result::Refused, CauseOf(failure)};
    } catch (const KeyStoreError& failure) {
        outcome = DeleteOutcome{DeleteOutcome::Result::Refused, failure.wording()};
    }
    return outcome;
}

void GroupStore::Rename(const std::string& old, const std::string& name) {
    if (!SameName(old, name)) {
        MoveWhole(old, name);
        return;
    }
    // The store takes a name in another case for the same key, so a change of case alone passes through a free name
    // of the group's own; both moves stand or fall together.
    std::string parking = "~rename";
    for (int n = 1; Exists(parking); ++n)
        parking = "~rename" + std::to_string(n);
    MoveWhole(old, parking);
    MoveWhole(parking, name);
}

std::optional<std::string> GroupStore::StoredName(const std::string& old) {
    if (!root_ || !IsGroupName(old))
        return std::nullopt;
    std::vector<std::string> names;
    try {
        names = root_->subkeyNames();
    } catch (const KeyStoreError& failure) {
        if (ReadsAsMissing(failure))
            return std::nullopt;
        throw;
    }
    for (auto& name : names)
        if (SameName(name, old))
            return std::move(name);
    return std::nullopt;
}

void GroupStore::ReadGroupToEdit(const std::string& name, GroupToEdit& group) {
    group = GroupToEdit{};
    group.stored = name;
    hive_.ReadAtomically([&] {
        ReadGroup(name, group.contents);
        if (group.contents.state != GroupContents::State::Read)
            return;
        try {
            if (std::optional<std::string> stored = StoredName(name))
                group.stored = std::move(*stored);
            group.image = KeyTreeImage(*root_->openKey(group.stored));
        } catch (const KeyStoreError& failure) {
            throw StoreError(said::kCannotReadTheStore, failure.wording());
        }
    });
    group.lines.reserve(group.contents.entries.size());
    for (const GroupEntry& entry : group.contents.entries)
        group.lines.push_back(entry.found ? entry.path : std::string());
}

ReplaceOutcome GroupStore::JudgeReplace(const GroupToEdit& group, const std::string& name,
                                        const std::vector<std::string>& entries) {
    using R = ReplaceOutcome::Result;
    if (const EntriesCheck check = CheckEntries(entries); check != EntriesCheck::Fine)
        return ReplaceOutcome{R::BadEntries, check, NameCheck::Fine, {}};
    // The group may keep a stored name that a new group could not have; another name is a new one.
    if (const NameCheck check = name == group.stored ? CheckStoredName(name) : CheckName(name);
        check != NameCheck::Fine)
        return ReplaceOutcome{R::BadName, EntriesCheck::Fine, check, {}};
    if (const NameCheck check = CheckStoredName(group.stored); check != NameCheck::Fine)
        return ReplaceOutcome{R::Refused, EntriesCheck::Fine, NameCheck::Fine, NameProblem(check)};
    if (group.contents.state != GroupContents::State::Read)
        return ReplaceOutcome{R::GroupGone, EntriesCheck::Fine, NameCheck::Fine, {}};
    // Saving would drop the entries that were never read.
    if (group.contents.cut)
        return ReplaceOutcome{
            R::Refused, EntriesCheck::Fine, NameCheck::Fine,
            Wording(said::kTooManyToEdit, {std::to_string(group.contents.count), std::to_string(kMaxGroupLines)})};
    // Renamed meanwhile, even only in its case, it is not the group that was read.
    const std::optional<std::string> stored = StoredName(group.stored);
    if (!stored || *stored != group.stored)
        return ReplaceOutcome{R::GroupGone, EntriesCheck::Fine, NameCheck::Fine, {}};
    if (KeyTreeImage(*root_->openKey(group.stored)) != group.image)
        return ReplaceOutcome{R::Changed, EntriesCheck::Fine, NameCheck::Fine, {}};
    // The same name in another case is the group's own key: that is a change of case, not a clash.
    if (!SameName(group.stored, name) && Exists(name))
        return ReplaceOutcome{R::NameTaken, EntriesCheck::Fine, NameCheck::Fine, {}};
    return ReplaceOutcome{};
}

ReplaceOutcome GroupStore::CheckReplace(const GroupToEdit& group, const std::string& name,
                                        const std::vector<std::string>& entries) {
    try {
        return JudgeReplace(group, name, entries);
    } catch (const KeyStoreError& failure) {
        throw StoreError(said::kCannotReadTheStore, failure.wording());
    }
}

ReplaceOutcome GroupStore::ReplaceGroup(const GroupToEdit& group, const std::string& name,
                                        const std::vector<std::string>& entries) {
    ReplaceOutcome outcome;
    try {
        hive_.RunAtomically([&] {
            outcome = JudgeReplace(group, name, entries);
            if (outcome.result != ReplaceOutcome::Result::Replaced)
                return;
            {
                const std::unique_ptr<Key> key = root_->openKey(group.stored);
                // The entries past the new end go; those up to it are written over.
                for (std::size_t i = group.contents.entries.size(); i > entries.size(); --i) {
                    const std::string ident = IntToStr(static_cast<std::int32_t>(i));
                    if (key->readValue(ident))
                        key->deleteValue(ident);
                }
                std::vector<std::string> idents;
                std::vector<Value> values;
                idents.reserve(entries.size() + 1);
                values.reserve(entries.size() + 1);
                for (std::size_t i = 0; i < entries.size(); ++i) {
                    idents.push_back(IntToStr(static_cast<std::int32_t>(i + 1)));
                    values.push_back(Value::string(entries[i]));
                }
                idents.push_back("Nos");
                values.push_back(Value::string(std::to_string(entries.size())));
                std::vector<ValueToWrite> writes;
                writes.reserve(idents.size());
                for (std::size_t i = 0; i < idents.size(); ++i)
                    writes.push_back(ValueToWrite{idents[i], values[i]});
                key->writeValues(writes);
            }
            if (name != group.stored)
                Rename(group.stored, name);
        });
    } catch (const StoreError& failure) {
        outcome =
            ReplaceOutcome{ReplaceOutcome::Result::Refused, EntriesCheck::Fine, NameCheck::Fine, CauseOf(failure)};
    } catch (const KeyStoreError& failure) {
        outcome =
            ReplaceOutcome{ReplaceOutcome::Result::Refused, EntriesCheck::Fine, NameCheck::Fine, failure.wording()};
    }
    return outcome;
}

void GroupStore::MoveWhole(const std::string& old, const std::string& name) {
    if (!root_)
        throw KeyStoreError(KeyStatus::KeyDeleted, said::kStoreClosed);
    {
        const std::unique_ptr<Key> source = root_->openKey(old);
        std::unique_ptr<Key> target;
        try {
            target = root_->createKey(name);
        } catch (const KeyStoreError& failure) {
            FailCreate(name, failure.wording());
        }
        CopyTree(*source, *target);
    }
    DeleteKeyTree(*root_, old);
}

void GroupStore::Close() {
    root_.reset();
}

} // namespace runbolt
