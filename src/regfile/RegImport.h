// SPDX-License-Identifier: GPL-3.0-or-later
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
    // groups: the first of them, as the file names them; count: how many there are in all.
    GroupsExistError(std::vector<std::string> groups, std::size_t count);
    const std::vector<std::string>& groups() const { return groups_; }
    std::size_t count() const { return count_; }

private:
    std::vector<std::string> groups_;
    std::size_t count_;
};

// The root key of hive (GroupStore::kRootPath) as a .reg file, handed to sink as it is read (WriteRegFile), in one
// read snapshot. Returns how many groups the file holds, counted in the same snapshot, so a save made meanwhile
// cannot make the count and the file differ.
std::size_t ExportGroups(KeyStore& hive, RegFormat format, const RegSink& sink);
// The same, as one piece; groups, when given, gets the count.
std::vector<std::uint8_t> ExportGroups(KeyStore& hive, RegFormat format, std::size_t* groups = nullptr);

// Imports a .reg file into hive by GroupStore::Import, all of it in one atomic step: open gives a source of the
// file from its first byte, once for each of the import's two passes, and the file is parsed and applied as it is
// read, so memory holds a line at a time. Groups it writes into that exist are replaced (erased, then written as
// the file gives them) only when replace is set; otherwise GroupsExistError, and nothing is written. Any failure,
// a file that differs between the passes included, leaves the store as it was.
ImportOutcome ImportRegFile(KeyStore& hive, const std::function<RegSource()>& open, bool replace);

// The same for a file held in memory.
ImportOutcome ImportGroups(KeyStore& hive, const std::vector<std::uint8_t>& file, bool replace);

} // namespace runbolt
