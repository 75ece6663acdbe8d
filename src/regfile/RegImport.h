// Moving groups in and out of a store as .reg files: the whole root key out, a whole file in or nothing.
#pragma once

#include "regfile/RegFile.h"
#include "store/KeyStore.h"

#include <cstdint>
#include <string>
#include <vector>

namespace runbolt {

// The import would replace groups that exist, and was not told to.
class GroupsExistError : public RegFileError {
public:
    explicit GroupsExistError(std::vector<std::string> groups);
    const std::vector<std::string>& groups() const { return groups_; }

private:
    std::vector<std::string> groups_;
};

// The root key of hive (GroupStore::kRootPath) as a .reg file. groups, when given, gets how many groups the file
// holds, counted in the same snapshot, so a save made meanwhile cannot make the count and the file differ.
std::vector<std::uint8_t> ExportGroups(KeyStore& hive, RegFormat format, std::size_t* groups = nullptr);

// The groups (keys directly under the root key) the file brings in: those it sets a value in or makes a subkey
// under, as the file names them, each once.
std::vector<std::string> GroupsWritten(const std::vector<RegChange>& changes);

// What an import did.
struct ImportOutcome {
    std::vector<std::string> groups;  // the groups written, as GroupsWritten gives them
    std::vector<std::string> deleted; // groups there before that the file's [-KEY] lines removed, in stored case
    bool deletesGroups = false;       // the file deletes the root key or a group, whether or not one was there
};

// Applies changes (a file as ReadRegFile reads it) to hive in one atomic step. Groups it writes into that exist are
// replaced (erased, then written as the file gives them) only when replace is set; otherwise GroupsExistError, and
// nothing is written. Any failure leaves the store as it was.
ImportOutcome ImportChanges(KeyStore& hive, const std::vector<RegChange>& changes, bool replace);

// Reads the whole file, then imports it as ImportChanges does.
ImportOutcome ImportGroups(KeyStore& hive, const std::vector<std::uint8_t>& file, bool replace);

} // namespace runbolt
