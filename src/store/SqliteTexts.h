// SPDX-License-Identifier: GPL-3.0-or-later
// Every form in which the SQLite store words what happened to its file for a person, written once (as
// StoreTexts.h has GroupStore's).
#pragma once

#include "store/StoreTexts.h" // the forms it shares with the registry's store
#include "text/Wording.h"

namespace runbolt::said {

// The store's file: what could not be done with it, and why.
inline constexpr Form kCannotCreate{RUNBOLT_FORM("runbolt::GroupStore", "Cannot create the group store %1: %2")};
// Given to each statement of the upgrade, the VACUUM that adds checksums included. When the cause
// is a full disk and no log was left beside the store, Open catches the failure and reads the
// older store as it is instead of passing this on.
inline constexpr Form kCannotUpgrade{RUNBOLT_FORM("runbolt::GroupStore", "Cannot upgrade the group store %1: %2")};
inline constexpr Form kCannotUse{RUNBOLT_FORM("runbolt::GroupStore", "Cannot use the group store %1: %2")};
// The store as messages name it: the link it was named by and the file the link leads to (its file alone is quoted
// by kQuoted).
inline constexpr Form kLinkTo{RUNBOLT_FORM("runbolt::GroupStore", "\"%1\" (a link to \"%2\")")};
inline constexpr Form kDamagedPage{
    RUNBOLT_FORM("runbolt::GroupStore", "The group store %1 is damaged: page %2 does not match its checksum")};
inline constexpr Form kDamagedLogPage{RUNBOLT_FORM(
    "runbolt::GroupStore", "The group store %1 is damaged: page %2 in its log \"%3\" does not match its checksum")};
// CheckStructure throws this itself for a store of format 5 or later, with "1" as %2: the first
// page is the one that tells whether room is reserved, so without it no page can be checked.
inline constexpr Form kNoChecksums{RUNBOLT_FORM(
    "runbolt::GroupStore", "The group store %1 is damaged: page %2 says that the pages keep no checksums")};
// This and the reasons below start in lower case and have no full stop, because they are worded to
// follow the colon of a sentence such as kCannotUse.
inline constexpr Form kNotADatabase{RUNBOLT_FORM("runbolt::GroupStore", "it is not a database file")};
inline constexpr Form kDatabaseDamaged{RUNBOLT_FORM("runbolt::GroupStore", "the database is damaged")};
inline constexpr Form kCannotBeWritten{RUNBOLT_FORM("runbolt::GroupStore", "it cannot be written")};
inline constexpr Form kDiskFull{RUNBOLT_FORM("runbolt::GroupStore", "the disk is full")};
inline constexpr Form kTooLargeForTheSystem{
    RUNBOLT_FORM("runbolt::GroupStore", "the file would be larger than the system allows")};
inline constexpr Form kPermissionDenied{RUNBOLT_FORM("runbolt::GroupStore", "permission denied")};
inline constexpr Form kDamagedOrNewer{
    RUNBOLT_FORM("runbolt::GroupStore", "the file is damaged, or was written by a newer version of Runbolt")};
// A reason and the system's own account of it.
inline constexpr Form kWithSystemError{RUNBOLT_FORM("runbolt::GroupStore", "%1 (%2)")};
// Chosen when user_version is above kFormatVersion: with 5 as the current format, a store marked 6
// is refused before anything is written.
inline constexpr Form kNewerVersion{
    RUNBOLT_FORM("runbolt::GroupStore", "it was written by a newer version of Runbolt")};
// Needs both a different application_id and at least one entry in sqlite_schema; a database with
// no entries passes and is given the schema.
inline constexpr Form kAnotherProgramsDatabase{
    RUNBOLT_FORM("runbolt::GroupStore", "it is a database of another program, not a Runbolt group store")};
// %1 is the first row of integrity_check when it is not "ok", and %2 is the log's full path.
inline constexpr Form kDamagedAfterLog{RUNBOLT_FORM(
    "runbolt::GroupStore", "the database is damaged (%1) after the write-ahead log \"%2\" left beside it was applied")};
// The marks fit but the log counts fewer writes than the file, say 3 against 5. A count of -1,
// from a logbook that kept none, is not compared.
inline constexpr Form kOlderLogCopy{
    RUNBOLT_FORM("runbolt::GroupStore", "the write-ahead log \"%1\" beside it is an older copy of the store's own log, "
                                        "and the file holds later changes; both are left as they are")};
// Neither mark of the log's logbook equals the file's self. The promise to leave both holds
// because the check comes before the first write and the connection was opened with checkpointing
// on close turned off.
inline constexpr Form kForeignLog{RUNBOLT_FORM("runbolt::GroupStore",
                                               "the write-ahead log \"%1\" beside it was written for another state of "
                                               "the file or for another file; both are left as they are")};
// Page count times page size exceeds the file's size: 10 pages of 1024 bytes need 10240. Not used
// while a log lies beside the file, since pages may then exist only in the log.
inline constexpr Form kShorterThanHeader{
    RUNBOLT_FORM("runbolt::GroupStore", "the database is damaged (the file is shorter than its header says)")};
inline constexpr Form kDamagedBecause{RUNBOLT_FORM("runbolt::GroupStore", "the database is damaged (%1)")};
// SQLite can open a file for reading only although writing was asked for, so SetUpForWriting asks
// the connection before it changes anything.
inline constexpr Form kItOrFolderReadOnly{RUNBOLT_FORM("runbolt::GroupStore", "it or its folder cannot be written")};
inline constexpr Form kNoLogAllowed{
    RUNBOLT_FORM("runbolt::GroupStore", "its folder does not allow the write-ahead log beside it")};
// Judged from the path as given, before links are resolved; kIsAFolder is for what is found at the
// resolved path.
inline constexpr Form kNamesAFolder{RUNBOLT_FORM("runbolt::GroupStore", "it names a folder, not a file")};
inline constexpr Form kNewStoreNotWhole{
    RUNBOLT_FORM("runbolt::GroupStore", "the new store could not be written whole beside it")};
inline constexpr Form kNoConfigurationFolder{
    RUNBOLT_FORM("runbolt::GroupStore", "no configuration folder is known (neither XDG_CONFIG_HOME nor HOME is set)")};
// Kept apart from an absent file, which is the one case where Open makes a new store.
inline constexpr Form kEmptyFile{RUNBOLT_FORM("runbolt::GroupStore",
                                              "the file is empty (0 bytes), so it holds no store: it may have been cut "
                                              "short, and is left as it is")};
// %n takes the size in bytes; the second text is the wording for a size of 1.
inline constexpr Form kShortFile{RUNBOLT_COUNTED_FORM("runbolt::GroupStore",
                                                      "the file is only %n bytes long, too short to hold a store: it "
                                                      "may have been cut short, and is left as it is"),
                                 "the file is only %n byte long, too short to hold a store: it may have been cut "
                                 "short, and is left as it is"};
inline constexpr Form kIsAFolder{RUNBOLT_FORM("runbolt::GroupStore", "it is a folder, not a file")};
// %1 brings its own article, as in "it is a socket, not a regular file".
inline constexpr Form kNotARegularFile{RUNBOLT_FORM("runbolt::GroupStore", "it is %1, not a regular file")};
inline constexpr Form kCharacterDevice{RUNBOLT_FORM("runbolt::GroupStore", "a character device")};
inline constexpr Form kBlockDevice{RUNBOLT_FORM("runbolt::GroupStore", "a block device")};
inline constexpr Form kFifo{RUNBOLT_FORM("runbolt::GroupStore", "a FIFO (named pipe)")};
inline constexpr Form kSocket{RUNBOLT_FORM("runbolt::GroupStore", "a socket")};
inline constexpr Form kUnknownKind{RUNBOLT_FORM("runbolt::GroupStore", "a file of an unknown kind")};
// %1 is the whole reason the store cannot be written. %2 is the store's path without a suffix, as
// "-wal" is part of the text here, unlike in kForeignLog and kOlderLogCopy, which are given the
// log's full path.
inline constexpr Form kLogHoldsChanges{
    RUNBOLT_FORM("runbolt::GroupStore", "%1, and the log beside it holds changes not yet in it (%2-wal)")};
inline constexpr Form kLinksInACircle{
    RUNBOLT_FORM("runbolt::GroupStore", "its symbolic links lead round in a circle, or more than %1 deep")};
inline constexpr Form kFolderCannotBeCreated{
    RUNBOLT_FORM("runbolt::GroupStore", "the folder \"%1\" cannot be created (%2)")};
inline constexpr Form kFileCannotBeCreated{RUNBOLT_FORM("runbolt::GroupStore", "the file cannot be created (%1)")};
inline constexpr Form kPermissionsNotSet{RUNBOLT_FORM("runbolt::GroupStore", "its permissions cannot be set (%1)")};
inline constexpr Form kNoFreeName{
    RUNBOLT_FORM("runbolt::GroupStore", "the file cannot be created (no free name beside it)")};
inline constexpr Form kNotPutInPlace{RUNBOLT_FORM("runbolt::GroupStore", "the new store cannot be put in place (%1)")};
inline constexpr Form kCannotBeWrittenBecause{RUNBOLT_FORM("runbolt::GroupStore", "it cannot be written (%1)")};
inline constexpr Form kFolderRefusesLog{
    RUNBOLT_FORM("runbolt::GroupStore", "it cannot be written: its folder does not allow the log beside it (%1)")};
inline constexpr Form kMovedWhileOpen{
    RUNBOLT_FORM("runbolt::GroupStore", "the file was removed or replaced while it was open")};

} // namespace runbolt::said
