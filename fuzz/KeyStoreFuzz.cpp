// SPDX-License-Identifier: GPL-3.0-or-later
// Fuzzes sequences of KeyStore calls on the SQLite backend against a plain in-memory model of a registry hive.
#include "store/KeyStore.h"
#include "store/SqliteKeyStore.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unistd.h>
#include <vector>

using namespace runbolt;

namespace {

// Name pieces whose case pairs every backend folds alike, and whose order is the same folded or not.
const char* const kPieces[] = {"a", "A", "b", "B", "\xC3\xA9", "\xC3\x89", "\xD0\xB6", "\xD0\x96", " ", ".", "1"};
const char* const kFolded[] = {"a", "a", "b", "b", "\xC3\xA9", "\xC3\xA9", "\xD0\xB6", "\xD0\xB6", " ", ".", "1"};

struct Node {
    std::map<std::string, std::pair<std::string, std::shared_ptr<Node>>> children; // by folded name
    std::map<std::string, std::pair<std::string, Value>> values;                   // by folded name
    bool deleted = false;
};

[[noreturn]] void Disagree(const std::string& what) {
    std::fprintf(stderr, "key_store: %s\n", what.c_str());
    std::abort();
}

// A name built from pieces, with its folded form beside it.
struct Name {
    std::string text, folded;
};

Name MakeName(FuzzedDataProvider& in, std::size_t maxPieces) {
    Name name;
    const std::size_t pieces = in.ConsumeIntegralInRange<std::size_t>(0, maxPieces);
    for (std::size_t i = 0; i < pieces; ++i) {
        const std::size_t piece = in.ConsumeIntegralInRange<std::size_t>(0, std::size(kPieces) - 1);
        name.text += kPieces[piece];
        name.folded += kFolded[piece];
    }
    return name;
}

// A relative path as the registry reads it: components between "\", empty ones (trailing, doubled) skipped.
struct Path {
    std::string text;
    std::vector<Name> components;
    bool tooLong = false;
    bool leadingBackslash = false; // a path from the top of the hive, which a key handle refuses
};

Path MakePath(FuzzedDataProvider& in) {
    Path path;
    const std::size_t depth = in.ConsumeIntegralInRange<std::size_t>(1, 3);
    for (std::size_t level = 0; level < depth; ++level) {
        Name component = MakeName(in, 3);
        if (in.ConsumeIntegralInRange<int>(0, 40) == 0) { // now and then a name at or past the length limit
            const bool over = in.ConsumeBool();
            component.text = component.folded = std::string(over ? 257 : 255, 'k');
            path.tooLong |= over;
        }
        if (level > 0)
            path.text += in.ConsumeIntegralInRange<int>(0, 6) == 0 ? "\\\\" : "\\";
        path.text += component.text;
        if (!component.text.empty())
            path.components.push_back(component);
    }
    if (in.ConsumeIntegralInRange<int>(0, 8) == 0)
        path.text += "\\";
    path.leadingBackslash = !path.text.empty() && path.text[0] == '\\';
    return path;
}

Value MakeValue(FuzzedDataProvider& in) {
    static const ValueType types[] = {ValueType::String, ValueType::ExpandString, ValueType::Binary, ValueType::DWord,
                                      ValueType::MultiString};
    Value value;
    value.type = types[in.ConsumeIntegralInRange<std::size_t>(0, std::size(types) - 1)];
    const std::string bytes = in.ConsumeRandomLengthString(64);
    value.data.assign(bytes.begin(), bytes.end());
    return value;
}

// The status a call raised, or nothing when it succeeded.
template <typename Call> std::optional<KeyStatus> StatusOf(Call&& call) {
    try {
        call();
    } catch (const KeyStoreError& failure) {
        return failure.status();
    }
    return std::nullopt;
}

void ExpectStatus(const char* call, std::optional<KeyStatus> got, std::optional<KeyStatus> expected) {
    if (got != expected)
        Disagree(std::string(call) + ": status " + (got ? std::to_string(int(*got)) : "ok") + ", model says " +
                 (expected ? std::to_string(int(*expected)) : "ok"));
}

struct Handle {
    std::unique_ptr<Key> key;
    std::shared_ptr<Node> node;
};

// Walks path from node in the model; creating makes each missing level.
std::shared_ptr<Node> Walk(std::shared_ptr<Node> node, const Path& path, bool create) {
    for (const auto& component : path.components) {
        auto found = node->children.find(component.folded);
        if (found == node->children.end()) {
            if (!create)
                return nullptr;
            found = node->children.emplace(component.folded, std::make_pair(component.text, std::make_shared<Node>()))
                        .first;
        }
        node = found->second.second;
    }
    return node;
}

std::vector<std::string> ModelSubkeys(const Node& node) {
    std::vector<std::string> names;
    for (const auto& [folded, child] : node.children)
        names.push_back(child.first);
    return names;
}

std::vector<std::string> ModelValueNames(const Node& node) {
    std::vector<std::string> names;
    for (const auto& [folded, value] : node.values)
        names.push_back(value.first);
    std::sort(names.begin(), names.end());
    return names;
}

// The whole tree under key equals the model, names, order, values and all.
void CompareTree(Key& key, const Node& node, const std::string& where) {
    if (key.subkeyNames() != ModelSubkeys(node))
        Disagree(where + ": subkeys differ");
    std::vector<std::string> values = key.valueNames();
    std::sort(values.begin(), values.end());
    if (values != ModelValueNames(node))
        Disagree(where + ": value names differ");
    for (const auto& [folded, value] : node.values)
        if (!(key.readValue(value.first) == value.second))
            Disagree(where + ": value \"" + value.first + "\" differs");
    for (const auto& [folded, child] : node.children)
        CompareTree(*key.openKey(child.first), *child.second, where + "\\" + child.first);
}

std::filesystem::path Folder() {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path base = std::filesystem::exists("/dev/shm") ? "/dev/shm" : "/tmp";
        return base / ("runbolt-fuzz-" + std::to_string(::getpid()));
    }();
    return folder;
}

std::string StoreFile() {
    return (Folder() / "registry.db").string();
}
std::string EmptyStoreFile() {
    return (Folder() / "empty.db").string();
}

// The empty store's bytes, read once. Streams are used because they retry a read or write that a signal interrupts,
// which std::filesystem::copy_file does not, and libFuzzer's timers send signals.
const std::string& EmptyStoreBytes() {
    static const std::string bytes = [] {
        std::ifstream in(EmptyStoreFile(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }();
    return bytes;
}

void CopyEmptyStore(const std::string& file) {
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out << EmptyStoreBytes();
    if (!out.flush())
        Disagree("cannot write the store file " + file);
}

// Each input starts from a copy of one empty store: making a new one each time would cost most of the run.
void FreshStore() {
    std::filesystem::remove(StoreFile() + "-wal");
    std::filesystem::remove(StoreFile() + "-shm");
    CopyEmptyStore(StoreFile());
}

void RemoveStore() {
    std::error_code ignored;
    std::filesystem::remove_all(Folder(), ignored);
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Folder(); // made before the exit handler is registered, so it is destroyed only after the handler ran
    std::atexit(RemoveStore);
    RemoveStore();
    { SqliteKeyStore empty(EmptyStoreFile()); }
    EmptyStoreBytes();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    FreshStore();
    auto hive = std::make_unique<SqliteKeyStore>(StoreFile());
    auto model = std::make_shared<Node>();
    std::vector<Handle> handles;
    handles.push_back({hive->createKey("Software\\PLW"), model});

    for (int step = 0; step < 64 && in.remaining_bytes() > 0; ++step) {
        Handle& handle = handles[in.ConsumeIntegralInRange<std::size_t>(0, handles.size() - 1)];
        const std::optional<KeyStatus> gone =
            handle.node->deleted ? std::optional<KeyStatus>(KeyStatus::KeyDeleted) : std::nullopt;
        switch (in.ConsumeIntegralInRange<int>(0, 9)) {
        case 0: { // createKey
            const Path path = MakePath(in);
            if (path.leadingBackslash && path.components.empty())
                break; // nothing but separators: the registry's answer is not one the program relies on
            std::unique_ptr<Key> key;
            const auto got = StatusOf([&] { key = handle.key->createKey(path.text); });
            // A call with more than one fault may be refused for any of them.
            std::vector<KeyStatus> refusals;
            if (gone)
                refusals.push_back(*gone);
            if (path.leadingBackslash)
                refusals.push_back(KeyStatus::BadPathName);
            if (path.tooLong)
                refusals.push_back(KeyStatus::InvalidParameter);
            if (refusals.empty())
                ExpectStatus("createKey", got, std::nullopt);
            else if (!got || std::find(refusals.begin(), refusals.end(), *got) == refusals.end())
                ExpectStatus("createKey", got, refusals.front());
            if (!got && handles.size() < 6)
                handles.push_back({std::move(key), Walk(handle.node, path, true)});
            else if (!got)
                Walk(handle.node, path, true);
            break;
        }
        case 1: { // openKey
            const Path path = MakePath(in);
            if (path.tooLong || path.leadingBackslash)
                break; // answers the registry gives either way; nothing to compare
            std::unique_ptr<Key> key;
            const auto got = StatusOf([&] { key = handle.key->openKey(path.text); });
            const auto node = gone ? nullptr : Walk(handle.node, path, false);
            ExpectStatus("openKey", got, gone ? gone : node ? std::nullopt : std::optional(KeyStatus::NotFound));
            if (!got && handles.size() < 6)
                handles.push_back({std::move(key), node});
            break;
        }
        case 2: { // subkeyNames
            std::vector<std::string> names;
            ExpectStatus("subkeyNames", StatusOf([&] { names = handle.key->subkeyNames(); }), gone);
            if (!gone && names != ModelSubkeys(*handle.node))
                Disagree("subkeyNames differ");
            break;
        }
        case 3: { // valueNames
            std::vector<std::string> names;
            ExpectStatus("valueNames", StatusOf([&] { names = handle.key->valueNames(); }), gone);
            std::sort(names.begin(), names.end());
            if (!gone && names != ModelValueNames(*handle.node))
                Disagree("valueNames differ");
            break;
        }
        case 4: { // readValue
            const Name name = MakeName(in, 2);
            std::optional<Value> value;
            ExpectStatus("readValue", StatusOf([&] { value = handle.key->readValue(name.text); }), gone);
            if (gone)
                break;
            const auto found = handle.node->values.find(name.folded);
            if (!(value == (found == handle.node->values.end() ? std::nullopt : std::optional(found->second.second))))
                Disagree("readValue \"" + name.text + "\" differs");
            break;
        }
        case 5: { // writeValue
            const Name name = MakeName(in, 2);
            const Value value = MakeValue(in);
            ExpectStatus("writeValue", StatusOf([&] { handle.key->writeValue(name.text, value); }), gone);
            if (!gone) {
                // A new value takes the given case; an existing one keeps its own.
                const auto found = handle.node->values.find(name.folded);
                if (found == handle.node->values.end())
                    handle.node->values.emplace(name.folded, std::make_pair(name.text, value));
                else
                    found->second.second = value;
            }
            break;
        }
        case 6: { // deleteValue
            const Name name = MakeName(in, 2);
            const bool present = !gone && handle.node->values.count(name.folded);
            ExpectStatus("deleteValue", StatusOf([&] { handle.key->deleteValue(name.text); }),
                         gone      ? gone
                         : present ? std::nullopt
                                   : std::optional(KeyStatus::NotFound));
            if (present)
                handle.node->values.erase(name.folded);
            break;
        }
        case 7: { // deleteKey
            Path path = MakePath(in);
            if (path.tooLong || path.leadingBackslash || path.components.empty())
                break;
            const auto got = StatusOf([&] { handle.key->deleteKey(path.text); });
            if (gone) {
                ExpectStatus("deleteKey", got, gone);
                break;
            }
            Path parentPath = path;
            const Name last = parentPath.components.back();
            parentPath.components.pop_back();
            const auto parent = Walk(handle.node, parentPath, false);
            const auto found = parent ? parent->children.find(last.folded) : decltype(parent->children.end()){};
            if (!parent || found == parent->children.end()) {
                ExpectStatus("deleteKey", got, KeyStatus::NotFound);
            } else if (!found->second.second->children.empty()) {
                ExpectStatus("deleteKey", got, KeyStatus::AccessDenied);
            } else {
                ExpectStatus("deleteKey", got, std::nullopt);
                found->second.second->deleted = true;
                parent->children.erase(found);
            }
            break;
        }
        case 8: { // close everything and open the file again: nothing may be lost on the way
            handles.clear();
            hive.reset();
            hive = std::make_unique<SqliteKeyStore>(StoreFile());
            handles.push_back({hive->createKey("Software\\PLW"), model});
            CompareTree(*handles.front().key, *model, "after reopening");
            break;
        }
        case 9: // let a handle go
            if (handles.size() > 1)
                handles.erase(handles.begin() + in.ConsumeIntegralInRange<std::size_t>(1, handles.size() - 1));
            break;
        }
    }
    CompareTree(*handles.front().key, *model, "at the end");
    handles.clear();
    hive.reset();
    return 0;
}
