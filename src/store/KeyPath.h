// SPDX-License-Identifier: GPL-3.0-or-later
// The rules for key names and paths that the backend checks before it asks its database.
#pragma once

#include <string>
#include <vector>

namespace runbolt {

// Throws KeyStoreError(InvalidParameter) for a key name that holds a NUL (the registry's text API cannot carry
// one) or is longer than 255 UTF-16 units.
void CheckKeyName(const std::string& name);

// The components of a path relative to a key: "\" separates, doubled and trailing ones count once, a leading one
// is refused (BadPathName), and the empty path is the key itself. Each component is checked as a key name.
std::vector<std::string> SplitPath(const std::string& path);

// Whether a value can have this name: no NUL and at most 16,383 UTF-16 units.
bool ValueNameFits(const std::string& name);

} // namespace runbolt
