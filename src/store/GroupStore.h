// SPDX-License-Identifier: GPL-3.0-or-later
// The named groups of program files under one root key: one subkey per group, string values "1" … "n" and "Nos".
#pragma once

#include "store/KeyStore.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace runbolt {

// A failure the user reads, with its message exactly as shown, and why the store failed when that is known.
class StoreError : public WordedError {
public:
    explicit StoreError(const Wording& message, const Wording& cause = Wording())
        : WordedError(message), cause_(cause), causeText_(cause.English()) {}
    // StoreError::cause(): what went wrong underneath, for the details of a message ("" when nothing more is known).
    const std::string& cause() const { return causeText_; }
    const Wording& causeWording() const { return cause_; }

private:
    Wording cause_;
    std::string causeText_;
};

// Whether a text can be a group's name: the store keeps each group as one key under its root, so "\" would make a
// path of it, a key name is a C string (a NUL would end it early) and a key name has a length limit. A new name must
// also be one that every export carries and every import reads back as the same group.
enum class NameCheck {
    Fine,
    Empty,
    HoldsBackslash,
    HoldsNul,
    TooLong,        // more than kMaxKeyNameLength UTF-16 units
    HoldsLineBreak, // CR or LF: a .reg file's key line ends there
    Dots,           // "." or "..", which a .reg file reads as a step up or across its path
    NotUtf8,        // bytes that are no text (a command line's, say): no .reg file can hold them
};

// Whether a list of program paths can be saved as a group: a group holds two programs or more.
enum class EntriesCheck {
    Fine,
    Empty,
    OnlyOne,
};

// The most lines a group's list shows. No group a person makes comes near it; it keeps a count written by another
// program ("Nos" = 2000000000, say) from holding the window or the command up for minutes.
constexpr std::int32_t kMaxGroupLines = 100000;

// One numbered entry of a group as read: its path, or "Error" when the entry is missing.
struct GroupEntry {
    std::string path;
    bool found = false;
};

// A group read whole, as the Groups window and runbolt-groups show it.
struct GroupContents {
    enum class State {
        Read,    // count and entries are the group's
        Gone,    // no such group (another program may have deleted or renamed it)
        BadName, // a stored name the store cannot use (see name): nothing can be read under it
    };
    State state = State::Gone;
    NameCheck name = NameCheck::Fine;
    std::int32_t count = 0;          // "Nos" as a number; zero or less lists nothing
    std::vector<GroupEntry> entries; // 1 … min(count, kMaxGroupLines)
    std::int32_t found = 0;          // how many of entries were found
    bool cut = false;                // the count is over kMaxGroupLines: the entries after that were not read
};

// What came of renaming a group, or of checking a rename before asking the user.
struct RenameOutcome {
    enum class Result {
        Renamed,   // done (RenameGroup), or would be done (CheckRename)
        BadName,   // the new name fails CheckName: see name
        SameName,  // the new name is the group's own, byte for byte
        NameTaken, // another group has that name, as the store compares names
        GroupGone, // the group is not in the store (any more)
        Refused,   // the store could not do it: see cause; nothing was changed
    };
    Result result = Result::Renamed;
    NameCheck name = NameCheck::Fine;
    Wording cause;
};

// A group read to be edited: its lines as stored, and an image of all it held then, so that saving it can tell
// whether another program changed it meanwhile.
struct GroupToEdit {
    GroupContents contents;         // as ReadGroup reads it; a missing entry is one that is not found
    std::string stored;             // the group's name as the store holds it, in its own case
    std::vector<std::string> lines; // the entries' paths, "" for a missing one; empty unless contents were read
    std::string image;              // everything the group's key held, values and subkeys (KeyTreeImage)
};

// What came of replacing a group's programs (and name), or of checking such a replace before asking the user.
struct ReplaceOutcome {
    enum class Result {
        Replaced,   // done (ReplaceGroup), or would be done (CheckReplace)
        BadEntries, // the list fails CheckEntries: see entries
        BadName,    // the new name fails CheckName: see name
        NameTaken,  // another group has that name, as the store compares names
        GroupGone,  // the group is not in the store under its name any more: deleted or renamed meanwhile
        Changed,    // another program changed the group since it was read: nothing was changed
        Refused,    // the store could not do it: see cause; nothing was changed
    };
    Result result = Result::Replaced;
    EntriesCheck entries = EntriesCheck::Fine;
    NameCheck name = NameCheck::Fine;
    Wording cause;
};

// What came of deleting a group.
struct DeleteOutcome {
    enum class Result {
        Deleted,
        NotThere, // no such group (another program may have deleted or renamed it)
        Refused,  // the store could not delete it, or its stored name cannot be used: see cause; it is kept whole
    };
    Result result = Result::Deleted;
    Wording cause;
};

// The changes of an import, handed to the store in the order the file gives them. A path is the key names below the
// root key, empty for the root itself.
class ImportSteps {
public:
    virtual ~ImportSteps() = default;
    // The key and every missing level above it.
    virtual void CreateKey(const std::vector<std::string>& path) = 0;
    // The key with everything beneath it; the root itself is emptied, not removed. Absent is no fault.
    virtual void DeleteKey(const std::vector<std::string>& path) = 0;
    // Values of one key, made when absent.
    virtual void SetValues(const std::vector<std::string>& path, const std::vector<ValueToWrite>& values) = 0;
    // A value of the key, made when absent; a value that is not there is no fault.
    virtual void DeleteValue(const std::vector<std::string>& path, const std::string& name) = 0;
};

// What an import did, counted by the store as it did it: afterwards the store holds the groups it held before, less
// deleted and replaced, plus groups.
struct ImportOutcome {
    enum class Result {
        Imported,
        GroupsExist, // the file writes into groups that exist, and was not told to replace them: nothing was written
    };
    // Groups that exist, named in the refusal: the first this many.
    static constexpr std::size_t kExistingNamed = 10;

    Result result = Result::Imported;
    std::size_t groups = 0; // groups the file wrote into and leaves in the store, each once as the store compares names
    std::size_t replaced = 0;          // groups there before that were erased to be written as the file gives them
    std::size_t deleted = 0;           // groups there before that the file's deletions ([-KEY]) removed
    bool deletesGroups = false;        // the file deletes the root key or a group, whether or not one was there
    std::vector<std::string> existing; // GroupsExist: the first kExistingNamed, as the file names them
    std::size_t existingCount = 0;     // GroupsExist: how many, each once as the store compares names
};

// The one home of the rules about groups: the windows and runbolt-groups ask it, and put what it answers into
// their own words. A group name holding "\" or longer than 255 characters is never passed to the hive: it is never
// written, and reads find nothing under it, so nothing outside the root key is reached.
class GroupStore {
public:
    static constexpr const char* kRootPath = "Software\\PLW";

    // Opens the root key of hive, creating it when absent. The hive must outlive the store.
    explicit GroupStore(KeyStore& hive, const std::string& rootPath = kRootPath);
    ~GroupStore();
    GroupStore(const GroupStore&) = delete;
    GroupStore& operator=(const GroupStore&) = delete;

    // Whether name can be given to a group, new or renamed; the first problem found, in the order of the enum.
    static NameCheck CheckName(const std::string& name);
    // Whether a group stored under name can be read, renamed and deleted: the store can use any name but one
    // holding "\" or NUL, empty or too long (Empty … TooLong). A stored name CheckName would refuse for a new group
    // (written before it refused it, or by another program) still works.
    static NameCheck CheckStoredName(const std::string& name);
    // Whether entries can be saved as a group.
    static EntriesCheck CheckEntries(const std::vector<std::string>& entries);
    // Whether a and b name the same group, as the store compares key names (the registry's fold) on every platform.
    static bool SameName(const std::string& a, const std::string& b);

    // Replaces list with the name of every group, in the store's enumeration order; empty only when there is none.
    // Throws StoreError "Cannot read the list of groups" when the store cannot be read, with the store's own account,
    // which names its file, as the cause.
    void ListGroups(std::vector<std::string>& list);
    // Whether root\name can be opened; the empty name is the root itself. Throws StoreError "Cannot read the group
    // store" when the store cannot be read.
    bool GroupExists(const std::string& name);
    // Reads the group in one atomic read: whether it is there, its count ("Nos" through StrToInt, "Error" when
    // missing) and each entry up to the count or kMaxGroupLines. Throws ConvertError for a count that is no number,
    // StoreError as ReadEntry does; contents then holds the entries read before the failure.
    void ReadGroup(const std::string& name, GroupContents& contents);
    // Whether group old could be renamed to name now; changes nothing. Refused only when old is a stored name the
    // store cannot use (written by another program), so that nothing can be done with it.
    RenameOutcome CheckRename(const std::string& old, const std::string& name);
    // Renames group old (its name as stored) to name in one atomic step that checks again first: another program
    // may have deleted it or taken the name since CheckRename. A change of case alone moves the group through a
    // free name of its own. Every value and subkey goes along byte-exact; on Refused nothing changed.
    RenameOutcome RenameGroup(const std::string& old, const std::string& name);
    // Deletes group name (as stored) with everything beneath it, in one atomic step: all of it or none of it.
    DeleteOutcome DeleteGroup(const std::string& name);
    // Reads group name (as stored) to be edited, in one atomic read; group.contents.state says whether it was read.
    // Throws as ReadGroup does.
    void ReadGroupToEdit(const std::string& name, GroupToEdit& group);
    // Whether group, as read by ReadGroupToEdit, could be replaced by entries under name now; changes nothing. The
    // checks come in the order the Create Group window makes them: the list, the name, then the store. Throws
    // StoreError "Cannot read the group store" when the store cannot be read.
    ReplaceOutcome CheckReplace(const GroupToEdit& group, const std::string& name,
                                const std::vector<std::string>& entries);
    // Replaces group's entries "1" … "n" and "Nos" with entries, in one atomic step that checks again first, and
    // renames it to name as RenameGroup does when name is another (a change of case alone included). Every other
    // value and subkey is kept byte-exact. Refused when the group holds more entries than were read (its count is
    // over kMaxGroupLines); on every outcome but Replaced nothing changed.
    ReplaceOutcome ReplaceGroup(const GroupToEdit& group, const std::string& name,
                                const std::vector<std::string>& entries);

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
    // Imports a file's changes, which replay hands to the steps it is given, the same changes in the same order at
    // each call: all in one atomic unit, twice over (once, into a store that holds no group). The first time finds the
    // groups the file writes into (it sets a value in one, or makes a subkey under it) that exist as the store compares
    // names, and erases them: when replace is not set, any such group refuses the import whole (GroupsExist) and
    // nothing is kept; it carries out the file's deletions of groups too. The second time writes the changes in order.
    // Any exception from replay or the store undoes everything and goes on to the caller. A group is counted by the
    // store's own lookup, so "Games" and "games" in one file are one group, and nothing but the store's contents need
    // be kept in memory.
    ImportOutcome Import(const std::function<void(ImportSteps& steps)>& replay, bool replace);
    // The raw steps under RenameGroup and DeleteGroup, for tools and tests that set a store up; they check nothing.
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
    // ReadGroup's count and entries, each entry read by its name; inside ReadGroup's read, the group found.
    void ReadGroupByName(const std::string& name, GroupContents& contents);
    // GroupExists that throws KeyStoreError, for the steps inside one atomic unit.
    bool Exists(const std::string& name);
    // Moves old to name and deletes old, throwing on any failure so that the atomic unit around it is undone.
    void MoveWhole(const std::string& old, const std::string& name);
    // Gives group old the new name inside an atomic unit, through a free name of its own when only the case changes.
    void Rename(const std::string& old, const std::string& name);
    // The name old is stored under, in its own case; nothing when no group has it.
    std::optional<std::string> StoredName(const std::string& old);
    // CheckReplace's steps, throwing KeyStoreError, for inside one atomic unit.
    ReplaceOutcome JudgeReplace(const GroupToEdit& group, const std::string& name,
                                const std::vector<std::string>& entries);

    KeyStore& hive_;
    std::unique_ptr<Key> root_;
};

} // namespace runbolt
