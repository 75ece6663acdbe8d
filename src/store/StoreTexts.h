// SPDX-License-Identifier: GPL-3.0-or-later
// Every form in which the store words what happened for a person, written once: the store puts its English
// together from them, runbolt-groups prints that, and the windows say the same in their language.
#pragma once

#include "text/Wording.h"

namespace runbolt::said {

// What GroupStore says a window or a command could not do, and why a name cannot be used.
inline constexpr Form kFailedToCreateKey{RUNBOLT_FORM("runbolt::GroupStore", "Failed to create key %1")};
inline constexpr Form kFailedToSetData{RUNBOLT_FORM("runbolt::GroupStore", "Failed to set data for '%1'")};
inline constexpr Form kFailedToGetData{RUNBOLT_FORM("runbolt::GroupStore", "Failed to get data for '%1'")};
inline constexpr Form kInvalidDataType{RUNBOLT_FORM("runbolt::GroupStore", "Invalid data type for '%1'")};
inline constexpr Form kCannotReadTheList{RUNBOLT_FORM("runbolt::GroupStore", "Cannot read the list of groups")};
inline constexpr Form kCannotReadTheStore{RUNBOLT_FORM("runbolt::GroupStore", "Cannot read the group store")};
// A message and what went wrong underneath it, as one text.
inline constexpr Form kBecause{RUNBOLT_FORM("runbolt::GroupStore", "%1: %2")};
inline constexpr Form kStoreClosed{RUNBOLT_FORM("runbolt::GroupStore", "the group store is closed")};
inline constexpr Form kTooManyToEdit{
    RUNBOLT_FORM("runbolt::GroupStore", "the group says it holds %1 entries, more than the %2 that can be edited")};
inline constexpr Form kNameEmpty{RUNBOLT_FORM("runbolt::GroupStore", "the name is empty")};
inline constexpr Form kNameHoldsBackslash{
    RUNBOLT_FORM("runbolt::GroupStore", "the name holds \"\\\", which would make a path of it")};
inline constexpr Form kNameHoldsNul{
    RUNBOLT_FORM("runbolt::GroupStore", "the name holds a NUL character, which no key name can hold")};
inline constexpr Form kNameTooLong{
    RUNBOLT_FORM("runbolt::GroupStore", "the name is longer than %1 characters, which no key name can be")};
inline constexpr Form kNameHoldsLineBreak{
    RUNBOLT_FORM("runbolt::GroupStore", "the name holds a line break, which no .reg file can hold in a key's name")};
inline constexpr Form kNameDots{RUNBOLT_FORM(
    "runbolt::GroupStore", "the name is \".\" or \"..\", which a .reg file would read as a step along the key's path")};
inline constexpr Form kNameNotUtf8{
    RUNBOLT_FORM("runbolt::GroupStore", "the name holds bytes that are not UTF-8 text, which no .reg file can hold")};

// The key store's refusals, in the registry's own terms.
inline constexpr Form kNoKey{RUNBOLT_FORM("runbolt::GroupStore", "file not found: no key \"%1\"")};
inline constexpr Form kNoValue{RUNBOLT_FORM("runbolt::GroupStore", "file not found: no value \"%1\"")};
inline constexpr Form kValueNameRefused{
    RUNBOLT_FORM("runbolt::GroupStore", "invalid parameter: a value name is too long or holds a NUL")};
inline constexpr Form kKeyNameHoldsNul{
    RUNBOLT_FORM("runbolt::GroupStore", "invalid parameter: a key name cannot hold a NUL character")};
inline constexpr Form kKeyNameTooLong{
    RUNBOLT_FORM("runbolt::GroupStore", "invalid parameter: a key name is longer than %1 characters")};
inline constexpr Form kNestedTooDeep{
    RUNBOLT_FORM("runbolt::GroupStore", "invalid parameter: a key cannot be nested more than %1 levels deep")};
inline constexpr Form kBadPathName{RUNBOLT_FORM("runbolt::GroupStore", "bad path name: \"%1\" starts with \"\\\"")};
inline constexpr Form kTopCannotBeDeleted{
    RUNBOLT_FORM("runbolt::GroupStore", "access denied: the top of the hive cannot be deleted")};
inline constexpr Form kStillHasSubkeys{
    RUNBOLT_FORM("runbolt::GroupStore", "access denied: key \"%1\" still has subkeys")};
inline constexpr Form kKeyDeleted{
    RUNBOLT_FORM("runbolt::GroupStore", "key deleted: the key was deleted through another handle")};

// What either store could not do with itself, naming itself as messages do (its file, or its key, quoted), and why
// when another program kept it to itself for longer than kStoreWaitMs.
inline constexpr Form kCannotOpen{RUNBOLT_FORM("runbolt::GroupStore", "Cannot open the group store %1: %2")};
inline constexpr Form kCannotRead{RUNBOLT_FORM("runbolt::GroupStore", "Cannot read the group store %1: %2")};
inline constexpr Form kCannotWriteTo{RUNBOLT_FORM("runbolt::GroupStore", "Cannot write to the group store %1: %2")};
inline constexpr Form kQuoted{RUNBOLT_FORM("runbolt::GroupStore", "\"%1\"")};
inline constexpr Form kHeldLocked{
    RUNBOLT_FORM("runbolt::GroupStore", "another program held it locked for longer than %1 s")};

} // namespace runbolt::said
