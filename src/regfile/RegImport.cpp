// SPDX-License-Identifier: GPL-3.0-or-later
// Export and import of the group store's root key, with the import checked in full before anything is written.
#include "regfile/RegImport.h"

#include "store/GroupStore.h"

#include <algorithm>
#include <optional>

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
void CheckEntryHoldsNoEscapedLineBreak(const RegChange& change) {
    if (change.kind == RegChange::Kind::SetValue && change.escapedLineBreak && change.path.size() == 1 &&
        IsEntryName(change.valueName))
        throw RegFileError("line " + std::to_string(change.line) + ": the entry \"" + change.valueName +
                           "\" of the group \"" + change.path.front() +
                           "\" would hold a line break (written \\n or \\r), which no program path has; write "
                           "\\\\ for each backslash in a path, as in \"c:\\\\new\\\\app.exe\"");
}

} // namespace

GroupsExistError::GroupsExistError(std::vector<std::string> groups, std::size_t count)
    : RegFileError((count == 1 ? "the group " : "the groups ") + Listed(groups) +
                   (count > groups.size() ? " and " + std::to_string(count - groups.size()) + " more" : "") +
                   (count == 1 ? " exists" : " exist") + " already; nothing was imported"),
      groups_(std::move(groups)), count_(count) {}

std::size_t ExportGroups(KeyStore& hive, RegFormat format, const RegSink& sink) {
    std::size_t groups = 0;
    // One read snapshot, so that a save made meanwhile by a running Runbolt is wholly in the file or wholly out. The
    // SQLite store lets that save go on while the file is written; the registry's holds it up meanwhile, and a save
    // held for longer than kStoreWaitMs is refused as the store being held (as a save waiting for this read is).
    hive.ReadAtomically([&] {
        const auto root = hive.createKey(GroupStore::kRootPath);
        groups = WriteRegFile(*root, format, sink);
    });
    return groups;
}

std::vector<std::uint8_t> ExportGroups(KeyStore& hive, RegFormat format, std::size_t* groups) {
    std::vector<std::uint8_t> file;
    const std::size_t written = ExportGroups(hive, format, [&file](const std::uint8_t* bytes, std::size_t size) {
        file.insert(file.end(), bytes, bytes + size);
    });
    if (groups)
        *groups = written;
    return file;
}

ImportOutcome ImportRegFile(KeyStore& hive, const std::function<RegSource()>& open, bool replace) {
    GroupStore groups(hive);
    std::optional<std::uint64_t> fingerprint;
    const ImportOutcome outcome = groups.Import(
        [&](ImportSteps& steps) {
            RegChangeHandOver handOver(steps);
            const std::uint64_t read = ReadRegFile(open(), [&handOver](RegChange&& change) {
                CheckEntryHoldsNoEscapedLineBreak(change);
                handOver.Take(std::move(change));
            });
            handOver.Finish();
            // Each pass must have read the same file: the first decided what the second writes over.
            if (fingerprint && *fingerprint != read)
                throw RegFileError("the file changed while it was being imported");
            fingerprint = read;
        },
        replace);
    if (outcome.result == ImportOutcome::Result::GroupsExist)
        throw GroupsExistError(outcome.existing, outcome.existingCount);
    return outcome;
}

ImportOutcome ImportGroups(KeyStore& hive, const std::vector<std::uint8_t>& file, bool replace) {
    return ImportRegFile(
        hive, [&file] { return MemorySource(file); }, replace);
}

} // namespace runbolt
