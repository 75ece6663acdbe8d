// Carrying out a .reg file's changes on the store, one open key per section.
#include "regfile/RegFile.h"

#include "store/KeyTree.h"

namespace runbolt {

namespace {

std::string JoinedPath(const std::vector<std::string>& names, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count; ++i)
        path += (i ? "\\" : "") + names[i];
    return path;
}

std::unique_ptr<Key> OpenIfPresent(Key& root, const std::string& path) {
    try {
        return root.openKey(path);
    } catch (const KeyStoreError& error) {
        if (error.status() == KeyStatus::NotFound)
            return nullptr;
        throw;
    }
}

} // namespace

void ApplyRegChanges(Key& root, const std::vector<RegChange>& changes) {
    // The key of the last section, kept open for the values that follow it.
    std::unique_ptr<Key> section;
    std::vector<std::string> sectionPath;
    std::vector<ValueToWrite> run;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto& change = changes[i];
        // Joined only where a key is opened: most changes are values of the section open already.
        const auto path = [&change] { return JoinedPath(change.path, change.path.size()); };
        switch (change.kind) {
        case RegChange::Kind::CreateKey:
            section = root.createKey(path());
            sectionPath = change.path;
            break;
        case RegChange::Kind::DeleteKey:
            section.reset();
            if (change.path.empty()) {
                for (const auto& name : root.subkeyNames())
                    DeleteKeyTree(root, name);
                for (const auto& name : root.valueNames())
                    root.deleteValue(name);
            } else if (const auto parent = OpenIfPresent(root, JoinedPath(change.path, change.path.size() - 1))) {
                if (OpenIfPresent(*parent, change.path.back()))
                    DeleteKeyTree(*parent, change.path.back());
            }
            break;
        case RegChange::Kind::SetValue:
        case RegChange::Kind::DeleteValue:
            if (!section || sectionPath != change.path) {
                section = root.createKey(path());
                sectionPath = change.path;
            }
            if (change.kind == RegChange::Kind::SetValue) {
                // The values that follow in the same key go to the store in one call, which may take fewer steps.
                run.clear();
                for (; i < changes.size() && changes[i].kind == RegChange::Kind::SetValue &&
                       changes[i].path == sectionPath;
                     ++i)
                    run.push_back({changes[i].valueName, changes[i].value});
                --i;
                section->writeValues(run);
            } else if (section->readValue(change.valueName))
                section->deleteValue(change.valueName);
            break;
        }
    }
}

} // namespace runbolt
