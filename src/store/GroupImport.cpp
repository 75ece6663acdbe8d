// SPDX-License-Identifier: GPL-3.0-or-later
// GroupStore::Import: a file's changes applied by the group rules, with what was done counted by the store itself.
#include "store/GroupStore.h"
#include "store/KeyTree.h"
#include "store/StoreTexts.h"

namespace runbolt {

namespace {

// Thrown inside the atomic unit to undo the first pass's erasures when groups exist that may not be replaced.
struct GroupsExist {};

std::string JoinedPath(const std::vector<std::string>& path) {
    std::string joined;
    for (const auto& name : path)
        joined += (joined.empty() ? "" : "\\") + name;
    return joined;
}

bool Present(Key& root, const std::string& name) {
    try {
        root.openKey(name);
        return true;
    } catch (const KeyStoreError& failure) {
        if (failure.status() == KeyStatus::NotFound)
            return false;
        throw;
    }
}

// Whether root holds any group, asked without listing them all.
bool HasGroups(Key& root) {
    struct Found {};
    try {
        root.readSubkeyValues([](SubkeyValues&) { throw Found{}; });
    } catch (const Found&) {
        return true;
    }
    return false;
}

// Erases every group; how many there were.
std::size_t EraseAll(Key& root) {
    const auto names = root.subkeyNames();
    for (const auto& name : names)
        DeleteKeyTree(root, name);
    return names.size();
}

// The first pass: it writes nothing, so every group it finds was there before the import. It erases each group
// the file writes into, to be written afresh, and each group the file deletes; afterwards no group the file names
// is left from before, so the second pass can tell the groups it wrote by the store's own lookup.
class FirstPass final : public ImportSteps {
public:
    FirstPass(Key& root, bool replace, ImportOutcome& outcome) : root_(root), replace_(replace), outcome_(outcome) {}

    void CreateKey(const std::vector<std::string>& path) override {
        if (path.size() > 1)
            Brought(path.front());
    }
    void SetValues(const std::vector<std::string>& path, const std::vector<ValueToWrite>&) override {
        if (!path.empty())
            Brought(path.front());
    }
    void DeleteValue(const std::vector<std::string>&, const std::string&) override {}
    void DeleteKey(const std::vector<std::string>& path) override {
        if (path.size() > 1)
            return;
        outcome_.deletesGroups = true;
        last_.clear();
        if (path.empty()) {
            outcome_.deleted += EraseAll(root_);
        } else if (Present(root_, path.front())) {
            DeleteKeyTree(root_, path.front());
            ++outcome_.deleted;
        }
    }

private:
    // A group the file writes into: one that is there is erased, replaced or (without replace) named.
    void Brought(const std::string& name) {
        if (name == last_) // the values of one section, the subkeys of one group: asked once
            return;
        last_ = name;
        if (!Present(root_, name))
            return;
        DeleteKeyTree(root_, name); // the same group in another case further on is no longer there
        if (replace_) {
            ++outcome_.replaced;
            return;
        }
        if (outcome_.existing.size() < ImportOutcome::kExistingNamed)
            outcome_.existing.push_back(name);
        ++outcome_.existingCount;
    }

    Key& root_;
    bool replace_;
    ImportOutcome& outcome_;
    std::string last_;
};

// The second pass: the changes in order. A group the file names that is there now was written by this pass, as
// the first pass erased every other, so a group is counted when a change makes it.
class SecondPass final : public ImportSteps {
public:
    SecondPass(Key& root, ImportOutcome& outcome) : root_(root), outcome_(outcome) {}

    void CreateKey(const std::vector<std::string>& path) override { Section(path); }
    void SetValues(const std::vector<std::string>& path, const std::vector<ValueToWrite>& values) override {
        Section(path).writeValues(values);
    }
    void DeleteValue(const std::vector<std::string>& path, const std::string& name) override {
        Key& key = Section(path);
        if (key.readValue(name))
            key.deleteValue(name);
    }
    void DeleteKey(const std::vector<std::string>& path) override {
        section_.reset();
        group_.clear();
        if (path.size() <= 1)
            outcome_.deletesGroups = true;
        if (path.empty()) {
            // Every group there now is one this pass wrote: the first pass erased all the others.
            EraseAll(root_);
            outcome_.groups = 0;
            for (const auto& name : root_.valueNames())
                root_.deleteValue(name);
            return;
        }
        std::unique_ptr<Key> parent;
        try {
            parent = path.size() == 1 ? nullptr : root_.openKey(JoinedPath({path.begin(), path.end() - 1}));
        } catch (const KeyStoreError& failure) {
            if (failure.status() == KeyStatus::NotFound)
                return;
            throw;
        }
        Key& holder = parent ? *parent : root_;
        if (!Present(holder, path.back()))
            return;
        DeleteKeyTree(holder, path.back());
        if (path.size() == 1)
            --outcome_.groups;
    }

private:
    // The key of path, kept open for the changes that follow in it; the group it lies in counted when it is made.
    Key& Section(const std::vector<std::string>& path) {
        if (section_ && path == sectionPath_)
            return *section_;
        if (path.empty()) {
            section_ = root_.createKey("");
        } else {
            if (path.front() != group_) {
                if (!Present(root_, path.front()))
                    ++outcome_.groups;
                group_ = path.front();
            }
            section_ = root_.createKey(JoinedPath(path));
        }
        sectionPath_ = path;
        return *section_;
    }

    Key& root_;
    ImportOutcome& outcome_;
    std::unique_ptr<Key> section_;
    std::vector<std::string> sectionPath_;
    std::string group_; // the group of the last section: it is there
};

} // namespace

ImportOutcome GroupStore::Import(const std::function<void(ImportSteps& steps)>& replay, bool replace) {
    if (!root_)
        throw KeyStoreError(KeyStatus::KeyDeleted, said::kStoreClosed);
    ImportOutcome outcome;
    try {
        hive_.RunAtomically([&] {
            outcome = ImportOutcome{};
            // Into a store with no group, the usual first import and every restore into a new store, there is
            // nothing for the first pass to find: the second alone reads the file once.
            if (HasGroups(*root_)) {
                FirstPass first(*root_, replace, outcome);
                replay(first);
                if (outcome.existingCount > 0)
                    throw GroupsExist{};
            }
            SecondPass second(*root_, outcome);
            replay(second);
        });
    } catch (const GroupsExist&) {
        outcome.result = ImportOutcome::Result::GroupsExist;
    }
    return outcome;
}

} // namespace runbolt
