// The named groups of program files under one root key: one subkey per group, string values "1" … "n" and "Nos".
#pragma once

#include "KeyStore.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace runbolt {

// A failure the user reads, with its message exactly as shown, and why the store failed when that is known.
class StoreError : public std::runtime_error {
public:
    explicit StoreError(const std::string& message, std::string cause = std::string())
        : std::runtime_error(message), cause_(std::move(cause)) {}
    // StoreError::cause(): what went wrong underneath, for the details of a message ("" when nothing more is known).
    const std::string& cause() const { return cause_; }

private:
    std::string cause_;
};

// A group name holding "\" or longer than 255 characters is never passed to the hive: it is never written, and
// reads find nothing under it, so nothing outside the root key is reached.
class GroupStore {
public:
    static constexpr const char* kRootPath = "Software\\PLW";

    // Opens the root key of hive, creating it when absent. The hive must outlive the store.
    explicit GroupStore(KeyStore& hive, const std::string& rootPath = kRootPath);
    ~GroupStore();
    GroupStore(const GroupStore&) = delete;
    GroupStore& operator=(const GroupStore&) = delete;

    // Replaces list with the name of every group, in the store's enumeration order. Never fails.
    void ListGroups(std::vector<std::string>& list);
    // Whether root\name can be opened; the empty name is the root itself. Never fails.
    bool GroupExists(const std::string& name);
    // Creates the group when absent and sets ident to text.
    // Throws StoreError "Failed to create key %s" or "Failed to set data for '%s'".
    void WriteEntry(const std::string& group, const std::string& ident, const std::string& text);
    // Saves a new group whole or not at all, as the Create Group window saves it: in one atomic unit of the hive,
    // checks again that no group of that name exists (names compare as keys compare), then for i = 1 … n writes
    // WriteEntry(name, i, entries[i - 1]) and WriteEntry(name, "Nos", n). False, with nothing written, when the name
    // is taken (by another running copy, say, since the window's own check). Throws StoreError as WriteEntry does;
    // "Failed to create key %s" also when the store cannot be had for writing or the save cannot be committed. Call it
    // after every dialog: the store is held for writing while it runs.
    bool CreateGroup(const std::string& name, const std::vector<std::string>& entries);
    // The text of ident in group, or fallback when either is missing.
    // Throws StoreError "Failed to get data for '%s'" or "Invalid data type for '%s'".
    std::string ReadEntry(const std::string& group, const std::string& ident, const std::string& fallback);
    // ReadEntry of each of idents, all read in one step: texts gets one text for each. Throws as ReadEntry would at
    // the first ident that fails; texts then holds the texts of the idents before it.
    void ReadEntries(const std::string& group, const std::vector<std::string>& idents, const std::string& fallback,
                     std::vector<std::string>& texts);
    // Deletes the group and everything beneath it; false when nothing was deleted. The empty name (the root itself)
    // deletes nothing.
    bool EraseGroup(const std::string& name);
    // Copies old to a new key named newName (values byte-exact, subkeys recursively) and deletes old;
    // changes nothing when old is missing or is the root (the empty name), or newName already exists in any case.
    // Throws StoreError as above; what was copied before a failure stays, and old is then kept.
    void MoveGroup(const std::string& oldName, const std::string& newName);
    // Releases the handle on the root key; later calls fail as on a deleted key.
    void Close();

private:
    KeyStore& hive_;
    std::unique_ptr<Key> root_;
};

} // namespace runbolt
