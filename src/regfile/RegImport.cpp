// Export and import of the group store's root key, with the import checked in full before anything is written.
#include "regfile/RegImport.h"

#include "store/GroupStore.h"

#include <algorithm>
#include <unordered_set>

namespace runbolt {

namespace {

std::string Listed(const std::vector<std::string>& names) {
    std::string text;
    for (const auto& name : names)
        text += (text.empty() ? "\"" : ", \"") + name + "\"";
    return text;
}

bool IsEntryName(const std::string& name) {
    return !name.empty() && std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// regedit writes a line break in a string as \n, so that is how one is read; but no program path holds one, and a
// group's entry that comes out with one is far likelier a path typed with single backslashes ("c:\new") than a
// line break meant.
void CheckEntriesHoldNoEscapedLineBreak(const std::vector<RegChange>& changes) {
    for (const auto& change : changes) {
        if (change.kind == RegChange::Kind::SetValue && change.escapedLineBreak && change.path.size() == 1 &&
            IsEntryName(change.valueName))
            throw RegFileError("line " + std::to_string(change.line) + ": the entry \"" + change.valueName +
                               "\" of the group \"" + change.path.front() +
                               "\" would hold a line break (written \\n or \\r), which no program path has; write "
                               "\\\\ for each backslash in a path, as in \"c:\\\\new\\\\app.exe\"");
    }
}

bool Exists(Key& root, const std::string& name) {
    try {
        root.openKey(name);
        return true;
    } catch (const KeyStoreError& error) {
        if (error.status() == KeyStatus::NotFound)
            return false;
        throw;
    }
}

} // namespace

GroupsExistError::GroupsExistError(std::vector<std::string> groups)
    : RegFileError((groups.size() == 1 ? "the group " : "the groups ") + Listed(groups) +
                   (groups.size() == 1 ? " exists" : " exist") + " already; nothing was imported"),
      groups_(std::move(groups)) {}

std::vector<std::uint8_t> ExportGroups(KeyStore& hive, RegFormat format, std::size_t* groups) {
    std::vector<std::uint8_t> file;
    // One read snapshot, so that a save made meanwhile by a running Runbolt is wholly in the file or wholly out,
    // without holding that save up while the file is written.
    hive.ReadAtomically([&] {
        const auto root = hive.createKey(GroupStore::kRootPath);
        file = WriteRegFile(*root, format);
        if (groups)
            *groups = root->subkeyNames().size();
    });
    return file;
}

std::vector<std::string> GroupsWritten(const std::vector<RegChange>& changes) {
    std::vector<std::string> groups;
    std::unordered_set<std::string> seen; // a search of groups for each change would make big files take quadratic time
    for (const auto& change : changes) {
        // A bare [group] line, or one followed only by "name"=- lines, edits a group rather than bringing one in.
        const bool writes = (change.kind == RegChange::Kind::SetValue && !change.path.empty()) ||
                            (change.kind == RegChange::Kind::CreateKey && change.path.size() > 1);
        if (writes && seen.insert(change.path.front()).second)
            groups.push_back(change.path.front());
    }
    return groups;
}

ImportOutcome ImportChanges(KeyStore& hive, const std::vector<RegChange>& changes, bool replace) {
    CheckEntriesHoldNoEscapedLineBreak(changes);
    ImportOutcome outcome;
    outcome.groups = GroupsWritten(changes);
    outcome.deletesGroups = std::any_of(changes.begin(), changes.end(), [](const RegChange& change) {
        return change.kind == RegChange::Kind::DeleteKey && change.path.size() <= 1;
    });
    hive.RunAtomically([&] {
        outcome.deleted.clear();
        const auto root = hive.createKey(GroupStore::kRootPath);
        // Asking the store about each group is one lookup a group; an import of many groups into a store that has
        // none, the usual first import, asks once instead.
        constexpr std::size_t kAskedOneByOne = 64;
        const bool storeHasGroups = outcome.groups.size() <= kAskedOneByOne || !root->subkeyNames().empty();
        std::vector<std::string> existing;
        if (storeHasGroups)
            std::copy_if(outcome.groups.begin(), outcome.groups.end(), std::back_inserter(existing),
                         [&root](const std::string& name) { return Exists(*root, name); });
        if (!existing.empty() && !replace)
            throw GroupsExistError(existing);
        // Every group there before, in its stored case, to count the ones the file's deletions took; asked of the
        // store afterwards, so that "[-...\\Games]" then "[...\\GAMES]" counts as replaced, not deleted.
        const auto before = outcome.deletesGroups ? root->subkeyNames() : std::vector<std::string>();
        for (const auto& name : existing) {
            if (Exists(*root, name)) // "Games" and "games" in one file name one group
                DeleteKeyTree(*root, name);
        }
        ApplyRegChanges(*root, changes);
        std::copy_if(before.begin(), before.end(), std::back_inserter(outcome.deleted),
                     [&root](const std::string& name) { return !Exists(*root, name); });
    });
    return outcome;
}

ImportOutcome ImportGroups(KeyStore& hive, const std::vector<std::uint8_t>& file, bool replace) {
    return ImportChanges(hive, ReadRegFile(file), replace);
}

} // namespace runbolt
