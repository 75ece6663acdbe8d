// SPDX-License-Identifier: GPL-3.0-or-later
// Names as the registry compares them, shared by both backends and by the group rules.
#pragma once

#include <string>

namespace runbolt {

// name (UTF-8) with each UTF-16 unit upper-cased on its own, as the registry matches names: the simple upper case,
// only where lower-casing that capital gives the letter back (so "ſ", "ı", "µ", "ς" and title-case letters stay as
// they are), and nothing beyond U+FFFF. Two names are one name when their folds are equal. Bytes that are not
// well-formed UTF-8 are kept as they are.
std::string RegistryFold(const std::string& name);

} // namespace runbolt
