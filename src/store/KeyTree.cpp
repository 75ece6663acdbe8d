// SPDX-License-Identifier: GPL-3.0-or-later
// Key trees walked with a stack of their own: a key nested thousands of levels deep costs memory, not stack.
#include "store/KeyTree.h"

#include <algorithm>
#include <memory>

namespace runbolt {

namespace {

// One open key on the way down, with the names of its subkeys and how many of them are done.
struct Level {
    std::unique_ptr<Key> owned; // empty for the key the walk starts from, which the caller owns
    Key* key;
    std::vector<std::string> subkeys;
    std::size_t next = 0;
};

} // namespace

void WalkKeyTree(Key& root, const std::function<void(Key& key, const std::vector<std::string>& path)>& visit,
                 const std::function<void(const std::vector<std::string>& path)>& beforeOpen) {
    std::vector<std::string> path;
    std::vector<Level> levels;
    visit(root, path);
    levels.push_back(Level{nullptr, &root, root.subkeyNames()});
    while (!levels.empty()) {
        Level& level = levels.back();
        if (level.next == level.subkeys.size()) {
            levels.pop_back();
            if (!path.empty())
                path.pop_back();
            continue;
        }
        path.push_back(level.subkeys[level.next++]);
        if (beforeOpen)
            beforeOpen(path);
        auto subkey = level.key->openKey(path.back());
        Key* key = subkey.get();
        visit(*key, path);
        levels.push_back(Level{std::move(subkey), key, key->subkeyNames()}); // level is not used past this point
    }
}

void DeleteKeyTree(Key& parent, const std::string& name) {
    // Names are read before anything goes: deleting while enumerating would skip keys.
    std::vector<std::string> names{name};
    std::vector<Level> levels;
    levels.push_back(Level{nullptr, &parent, {}});
    auto first = parent.openKey(name);
    Key* key = first.get();
    levels.push_back(Level{std::move(first), key, key->subkeyNames()});
    while (levels.size() > 1) {
        Level& level = levels.back();
        if (level.next < level.subkeys.size()) {
            const std::string& subkey = level.subkeys[level.next++];
            auto opened = level.key->openKey(subkey);
            Key* child = opened.get();
            names.push_back(subkey);
            levels.push_back(Level{std::move(opened), child, child->subkeyNames()});
            continue;
        }
        // Every subkey is gone: close the key, then delete it through its parent.
        levels.pop_back();
        levels.back().key->deleteKey(names.back());
        names.pop_back();
    }
}

namespace {

// Each piece with its length before it, so that no two different trees make the same text.
void AppendPiece(std::string& image, const void* bytes, std::size_t size) {
    image += std::to_string(size);
    image += ':';
    image.append(static_cast<const char*>(bytes), size);
}

} // namespace

std::string KeyTreeImage(Key& root) {
    std::string image;
    WalkKeyTree(root, [&](Key& key, const std::vector<std::string>& path) {
        image += 'K';
        image += std::to_string(path.size());
        image += ':';
        for (const auto& name : path)
            AppendPiece(image, name.data(), name.size());
        auto values = key.readValues();
        std::sort(values.begin(), values.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        for (const auto& [name, value] : values) {
            image += 'V';
            AppendPiece(image, name.data(), name.size());
            image += std::to_string(static_cast<std::uint32_t>(value.type));
            image += ':';
            AppendPiece(image, value.data.data(), value.data.size());
        }
    });
    return image;
}

} // namespace runbolt
