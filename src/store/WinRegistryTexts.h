// SPDX-License-Identifier: GPL-3.0-or-later
// Every form in which the registry's store on Windows words what it could not do for a person, written once (as
// StoreTexts.h has GroupStore's); Windows' own words follow in the user's language.
#pragma once

#include "text/Wording.h"

namespace runbolt::said {

// The registry's store on Windows: what it could not do, and why it refused before asking the registry.
inline constexpr Form kCannotCreateKey{RUNBOLT_FORM("runbolt::GroupStore", "Cannot create key %1")};
inline constexpr Form kCannotUndoCreatingKey{RUNBOLT_FORM("runbolt::GroupStore", "Cannot undo creating key %1")};
inline constexpr Form kCannotOpenKey{RUNBOLT_FORM("runbolt::GroupStore", "Cannot open key %1")};
inline constexpr Form kCannotListSubkeys{RUNBOLT_FORM("runbolt::GroupStore", "Cannot list the subkeys")};
inline constexpr Form kCannotListValues{RUNBOLT_FORM("runbolt::GroupStore", "Cannot list the values")};
inline constexpr Form kCannotReadValue{RUNBOLT_FORM("runbolt::GroupStore", "Cannot read value %1")};
inline constexpr Form kCannotWriteValue{RUNBOLT_FORM("runbolt::GroupStore", "Cannot write value %1")};
inline constexpr Form kCannotUndoWritingValue{RUNBOLT_FORM("runbolt::GroupStore", "Cannot undo writing value %1")};
inline constexpr Form kCannotDeleteValue{RUNBOLT_FORM("runbolt::GroupStore", "Cannot delete value %1")};
inline constexpr Form kCannotUndoDeletingValue{RUNBOLT_FORM("runbolt::GroupStore", "Cannot undo deleting value %1")};
inline constexpr Form kCannotDeleteKey{RUNBOLT_FORM("runbolt::GroupStore", "Cannot delete key %1")};
inline constexpr Form kCannotUndoDeletingKey{RUNBOLT_FORM("runbolt::GroupStore", "Cannot undo deleting key %1")};
inline constexpr Form kDataTooLarge{RUNBOLT_FORM("runbolt::GroupStore", "the data is too large")};
inline constexpr Form kNameHoldsNulCharacter{RUNBOLT_FORM("runbolt::GroupStore", "a name cannot hold a NUL character")};
inline constexpr Form kTextTooLong{RUNBOLT_FORM("runbolt::GroupStore", "the text is too long")};
inline constexpr Form kTextNotUtf8{RUNBOLT_FORM("runbolt::GroupStore", "the text is not valid UTF-8")};
inline constexpr Form kRegistryKeyNameTooLong{
    RUNBOLT_FORM("runbolt::GroupStore", "a key name is longer than %1 characters")};
inline constexpr Form kRegistryValueNameTooLong{
    RUNBOLT_FORM("runbolt::GroupStore", "a value name is longer than %1 characters")};
inline constexpr Form kRegistryError{RUNBOLT_FORM("runbolt::GroupStore", "registry error %1")};
inline constexpr Form kNotEveryChangeUndone{
    RUNBOLT_FORM("runbolt::GroupStore", "Not every change could be undone after a failure: %1")};

} // namespace runbolt::said
