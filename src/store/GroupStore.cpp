// The group operations over one root key, with the messages the user reads when they fail.
#include "GroupStore.h"
#include "KeyTree.h"

namespace runbolt {

namespace {

// A group is one key directly under the root: a name the backend would take as a path, or could not hold, is
// never passed on, so nothing outside the root is reached and nothing is stored under a different name.
bool IsGroupName(const std::string& name) {
    // A registry key name is a C string: one holding NUL is no name at all.
    return name.find('\\') == std::string::npos && name.find('\0') == std::string::npos &&
           Utf16Length(name) <= kMaxKeyNameLength;
}

// Each failure keeps the hive's own account of it as its cause.
[[noreturn]] void FailCreate(const std::string& name, const std::string& cause = std::string()) {
    throw StoreError("Failed to create key " + name, cause);
}
[[noreturn]] void FailSet(const std::string& ident, const std::string& cause = std::string()) {
    throw StoreError("Failed to set data for '" + ident + "'", cause);
}
[[noreturn]] void FailGet(const std::string& ident, const std::string& cause = std::string()) {
    throw StoreError("Failed to get data for '" + ident + "'", cause);
}

} // namespace

GroupStore::GroupStore(KeyStore& hive, const std::string& rootPath) : hive_(hive), root_(hive.createKey(rootPath)) {}

GroupStore::~GroupStore() = default;

void GroupStore::ListGroups(std::vector<std::string>& list) {
    list.clear();
    if (!root_)
        return;
    try {
        list = root_->subkeyNames();
    } catch (const KeyStoreError&) {
        list.clear(); // an unreadable root lists nothing
    }
}

bool GroupStore::GroupExists(const std::string& name) {
    if (!root_ || !IsGroupName(name))
        return false;
    try {
        root_->openKey(name);
        return true;
    } catch (const KeyStoreError&) {
        return false;
    }
}

void GroupStore::WriteEntry(const std::string& group, const std::string& ident, const std::string& text) {
    if (!root_ || !IsGroupName(group))
        FailCreate(group);
    try {
        root_->writeValueAt(group, ident, Value::string(text));
    } catch (const KeyCreateError& failure) {
        FailCreate(group, failure.what());
    } catch (const KeyStoreError& failure) {
        FailSet(ident, failure.what());
    }
}

bool GroupStore::CreateGroup(const std::string& name, const std::vector<std::string>& entries) {
    if (!root_ || !IsGroupName(name))
        FailCreate(name);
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
        FailCreate(name, failure.what());
    }
    return created;
}

namespace {

// A group that cannot be opened reads as missing; a value that cannot be read is a failure.
bool ReadsAsMissing(const KeyStoreError& failure) {
    return failure.status() == KeyStatus::NotFound || failure.status() == KeyStatus::KeyDeleted;
}

std::string EntryText(const std::string& ident, const std::optional<Value>& value, const std::string& fallback) {
    if (!value)
        return fallback;
    if (value->data.empty())
        return std::string();
    if (value->type != ValueType::String && value->type != ValueType::ExpandString)
        throw StoreError("Invalid data type for '" + ident + "'");
    return value->text();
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
        FailGet(ident, failure.what());
    }
    return EntryText(ident, value, fallback);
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
        texts.push_back(EntryText(idents[i], values[i], fallback));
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
                FailCreate(path.back(), failure.what());
            }
            target = made.back().get();
        }
        for (const auto& name : source.valueNames()) {
            std::optional<Value> value;
            try {
                value = source.readValue(name);
            } catch (const KeyStoreError& failure) {
                FailGet(name, failure.what());
            }
            if (!value)
                FailGet(name); // listed a moment ago, gone now: the copy would be incomplete
            try {
                target->writeValue(name, *value);
            } catch (const KeyStoreError& failure) {
                FailSet(name, failure.what());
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
        FailCreate(newName, failure.what());
    }
    try {
        CopyTree(*source, *target);
    } catch (const KeyStoreError& failure) {
        FailGet(oldName, failure.what()); // the old group vanished while it was being copied
    }
    source.reset();
    EraseGroup(oldName);
}

void GroupStore::Close() {
    root_.reset();
}

} // namespace runbolt
