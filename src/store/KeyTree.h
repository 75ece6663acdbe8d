// SPDX-License-Identifier: GPL-3.0-or-later
// Walks over a whole key tree without recursion, so that no depth a store can hold can exhaust the stack.
#pragma once

#include "store/KeyStore.h"

#include <functional>
#include <string>
#include <vector>

namespace runbolt {

// Calls visit for root and then every key beneath it, each before its subkeys, subkeys in the order subkeyNames
// gives them. path holds the names from root down to the key (empty for root). beforeOpen, when given, sees each
// subkey's path before the key is opened, so that a name that must not be opened can be refused first.
void WalkKeyTree(Key& root, const std::function<void(Key& key, const std::vector<std::string>& path)>& visit,
                 const std::function<void(const std::vector<std::string>& path)>& beforeOpen = {});

// Deletes parent's subkey name and everything beneath it, each key after its subkeys.
void DeleteKeyTree(Key& parent, const std::string& name);

// Everything the tree under root holds, as one text: every key's path and every value's name, type and bytes. Two
// reads give the same text exactly when the tree held the same between them, whatever order a backend lists in.
std::string KeyTreeImage(Key& root);

} // namespace runbolt
