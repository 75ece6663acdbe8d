// SPDX-License-Identifier: GPL-3.0-or-later
// A key store held in memory, flat, so that a tree tens of thousands of levels deep costs no stack to build or free:
// the real store may refuse such a depth, but a walk over keys must survive whatever a store hands it.
#pragma once

#include "store/KeyStore.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace runbolt::test {

// Keeps a tree of keys as nodes in one vector, linked by index rather than by ownership, so
// freeing it never recurses. Paths are resolved by Walk, which goes down a level at a time through
// Child, starting at node 0 or at the node of a handle. A handle holds the store and an index, so
// it stays valid while the vector grows but must not outlive the store. Deleted nodes are marked
// and kept, so an index is never reused and a handle to a deleted key is caught by Live.
class MemoryKeyStore : public KeyStore {
public:
    // Node 0, the top of the hive, must exist from the start, because paths given to the store are
    // walked from it.
    MemoryKeyStore() : nodes_(1) {}

    std::unique_ptr<Key> createKey(const std::string& path) override {
        return std::make_unique<MemoryKey>(*this, Walk(0, path, true));
    }
    // Runs work directly with no rollback: if it throws, the changes it had made stay in the
    // store.
    void RunAtomically(const std::function<void()>& work) override { work(); }

    // A chain of keys named name, levels deep, below the key at path; returns the deepest.
    std::unique_ptr<Key> Chain(const std::string& path, const std::string& name, std::size_t levels) {
        std::size_t node = Walk(0, path, true);
        // Equal names do not collide, since each key lies under a different parent. Levels that
        // already exist are reused, and 0 levels gives the key at path.
        for (std::size_t i = 0; i < levels; ++i)
            node = Child(node, name, true);
        return std::make_unique<MemoryKey>(*this, node);
    }

    // How many keys there are, the top of the hive included.
    std::size_t KeyCount() const {
        std::size_t count = 0;
        for (const auto& node : nodes_)
            count += node.alive ? 1 : 0;
        return count;
    }

private:
    struct Node {
        // The top has no parent and keeps 0, its own index.
        std::size_t parent = 0;
        // Names compare exactly, case included, and come out in sorted order, which tests that
        // compare subkeyNames with a list rely on.
        std::map<std::string, std::size_t> children;
        std::map<std::string, Value> values;
        bool alive = true;
    };

    class MemoryKey : public Key {
    public:
        MemoryKey(MemoryKeyStore& store, std::size_t node) : store_(store), node_(node) {}
        std::unique_ptr<Key> createKey(const std::string& path) override {
            return std::make_unique<MemoryKey>(store_, store_.Walk(Live(), path, true));
        }
        // A missing level throws NotFound rather than giving a null key.
        std::unique_ptr<Key> openKey(const std::string& path) override {
            return std::make_unique<MemoryKey>(store_, store_.Walk(Live(), path, false));
        }
        // Returns copies, so a caller may delete subkeys while looping over the result.
        std::vector<std::string> subkeyNames() override {
            std::vector<std::string> names;
            for (const auto& [name, node] : store_.nodes_[Live()].children)
                names.push_back(name);
            return names;
        }
        std::vector<std::string> valueNames() override {
            std::vector<std::string> names;
            for (const auto& [name, value] : store_.nodes_[Live()].values)
                names.push_back(name);
            return names;
        }
        // An absent value gives nullopt here, whereas deleteValue throws NotFound for one.
        std::optional<Value> readValue(const std::string& name) override {
            const auto& values = store_.nodes_[Live()].values;
            const auto found = values.find(name);
            return found == values.end() ? std::nullopt : std::optional<Value>(found->second);
        }
        void writeValue(const std::string& name, const Value& value) override {
            store_.nodes_[Live()].values[name] = value;
        }
        void deleteValue(const std::string& name) override {
            if (store_.nodes_[Live()].values.erase(name) == 0)
                throw KeyStoreError(KeyStatus::NotFound, "no value " + name);
        }
        void deleteKey(const std::string& path) override {
            const std::size_t node = store_.Walk(Live(), path, false);
            // A key with subkeys is refused, so whoever deletes a tree has to work from the bottom
            // up.
            if (!store_.nodes_[node].children.empty())
                throw KeyStoreError(KeyStatus::AccessDenied, "the key " + path + " has subkeys");
            // The path may span several levels, so the parent is taken from the node and need not
            // be this key. A node does not store its own name, hence the search by index.
            auto& siblings = store_.nodes_[store_.nodes_[node].parent].children;
            for (auto it = siblings.begin(); it != siblings.end(); ++it) {
                if (it->second == node) {
                    siblings.erase(it);
                    break;
                }
            }
            store_.nodes_[node].alive = false;
        }

    private:
        // Each operation on a handle passes through here first, so using a key after its deletion
        // throws KeyDeleted instead of reaching stale data.
        std::size_t Live() const {
            if (!store_.nodes_[node_].alive)
                throw KeyStoreError(KeyStatus::KeyDeleted, "the key was deleted");
            return node_;
        }
        MemoryKeyStore& store_;
        std::size_t node_;
    };

    std::size_t Child(std::size_t node, const std::string& name, bool create) {
        const auto found = nodes_[node].children.find(name);
        if (found != nodes_[node].children.end())
            return found->second;
        if (!create)
            throw KeyStoreError(KeyStatus::NotFound, "no key " + name);
        nodes_.push_back(Node{node, {}, {}, true});
        // push_back may move the vector's storage, so the parent is looked up again here; a
        // reference taken before it would dangle.
        nodes_[node].children.emplace(name, nodes_.size() - 1);
        return nodes_.size() - 1;
    }

    std::size_t Walk(std::size_t node, const std::string& path, bool create) {
        std::size_t start = 0;
        while (start < path.size()) {
            // With no further '\', find gives npos and min turns that into the end of the path.
            // "Software\PLW" yields 0 to 8, then 9 to 12, and start becomes 13, which ends the
            // loop.
            const std::size_t end = std::min(path.find('\\', start), path.size());
            // Empty names are skipped, so leading, trailing or doubled '\' make no difference and
            // an empty path gives the starting node.
            if (end > start)
                node = Child(node, path.substr(start, end - start), create);
            start = end + 1;
        }
        return node;
    }

    std::vector<Node> nodes_;
};

} // namespace runbolt::test
