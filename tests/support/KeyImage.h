// SPDX-License-Identifier: GPL-3.0-or-later
// Everything a key holds, values and subkeys, to compare a group before and after a change.
#pragma once

#include "store/KeyStore.h"

#include <map>
#include <string>

namespace runbolt::test {

struct KeyImage {
    std::map<std::string, Value> values;
    std::map<std::string, KeyImage> subkeys;
    bool operator==(const KeyImage& other) const { return values == other.values && subkeys == other.subkeys; }

    static KeyImage Of(Key& key) {
        KeyImage image;
        for (const auto& name : key.valueNames())
            image.values[name] = *key.readValue(name);
        for (const auto& name : key.subkeyNames())
            image.subkeys[name] = Of(*key.openKey(name));
        return image;
    }
};

} // namespace runbolt::test
