// SPDX-License-Identifier: GPL-3.0-or-later
// A small registry-like hierarchy of keys and typed values, as the group store needs it.
#pragma once

#include "text/Wording.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace runbolt {

// The registry's own type numbers, so stored data means the same on every backend.
enum class ValueType : std::uint32_t {
    None = 0,
    String = 1,       // REG_SZ: text, stored with its terminating NUL
    ExpandString = 2, // REG_EXPAND_SZ
    Binary = 3,       // REG_BINARY
    DWord = 4,        // REG_DWORD: 4 bytes, little-endian
    MultiString = 7,  // REG_MULTI_SZ: NUL-separated, ending in two NULs
};

// A value as the registry holds it: its type and its exact bytes.
struct Value {
    ValueType type = ValueType::None;
    std::vector<std::uint8_t> data;

    bool operator==(const Value& other) const { return type == other.type && data == other.data; }

    // A REG_SZ value holding text plus its terminating NUL.
    static Value string(const std::string& text);
    static Value dword(std::uint32_t number);
    // The bytes up to the first NUL, as a text reader sees them.
    std::string text() const;
};

// Why a key-store call failed; the registry's own outcomes, so both backends report alike.
enum class KeyStatus {
    NotFound,         // ERROR_FILE_NOT_FOUND
    AccessDenied,     // ERROR_ACCESS_DENIED, e.g. deleting a key that has subkeys
    KeyDeleted,       // ERROR_KEY_DELETED: the handle's key was deleted through another handle
    InvalidParameter, // ERROR_INVALID_PARAMETER, e.g. a name over the length limit
    BadPathName,      // ERROR_BAD_PATHNAME, e.g. a path starting with "\"
    IoError,          // the backing file could not be read or written
};

// Worded for a person: what() is its English, wording() the same in parts for the windows to translate.
class KeyStoreError : public WordedError {
public:
    KeyStoreError(KeyStatus status, const Wording& what) : WordedError(what), status_(status) {}
    KeyStatus status() const { return status_; }

private:
    KeyStatus status_;
};

// What Key::writeValueAt throws when the key itself could not be opened or created, so that a caller can tell
// that apart from a value that could not be set.
class KeyCreateError : public KeyStoreError {
public:
    using KeyStoreError::KeyStoreError;
};

// One value of a writeValues call, as names of the caller's own.
struct ValueToWrite {
    const std::string& name;
    const Value& value;
};

// One subkey with its values, as Key::readSubkeyValues gives it.
struct SubkeyValues {
    std::string name;
    std::size_t order = 0; // where the name comes in subkeyNames' order, from 0
    bool hasSubkeys = false;
    std::vector<std::pair<std::string, Value>> values; // as readValues gives them
};

// An open handle on one key. Names compare without regard to case and keep the case they were created with.
// Paths are relative to this key, with "\" between components; the empty path is the key itself.
class Key {
public:
    virtual ~Key() = default;

    // Opens the key at path, creating every missing level; a level deeper than kMaxKeyDepth below the top of the
    // hive is refused (InvalidParameter), as the registry refuses it.
    virtual std::unique_ptr<Key> createKey(const std::string& path) = 0;
    // Opens the key at path; throws KeyStoreError(NotFound) when it does not exist.
    virtual std::unique_ptr<Key> openKey(const std::string& path) = 0;
    // Names of the immediate subkeys, in the registry's case-insensitive order.
    virtual std::vector<std::string> subkeyNames() = 0;
    // Names of the values, the default value as "" (callers must not rely on the order).
    virtual std::vector<std::string> valueNames() = 0;
    // The value named name ("" is the default value), or nothing when there is none.
    virtual std::optional<Value> readValue(const std::string& name) = 0;
    // Every value with its name, as valueNames then readValue would read them (callers must not rely on the order).
    // A backend may read them all in one step.
    virtual std::vector<std::pair<std::string, Value>> readValues();
    // Every immediate subkey with its values, as subkeyNames then openKey and readValues of each would read them,
    // handed to visit one at a time in subkeyNames' order. A backend may read them in one pass, handing each on
    // before it reads the next, which an export of many keys wants: memory then holds one subkey at a time.
    virtual void readSubkeyValues(const std::function<void(SubkeyValues& subkey)>& visit);
    // The value named name in the key at path (as RegGetValue reads it): nothing when the key has no such value;
    // throws KeyStoreError(NotFound) when the key does not exist. A backend may do this in one step.
    virtual std::optional<Value> readValueAt(const std::string& path, const std::string& name) {
        return openKey(path)->readValue(name);
    }
    // The values named names in the key at path, in the order asked, each as readValueAt would read it; throws as
    // readValueAt would. A backend may read them all in one step.
    virtual std::vector<std::optional<Value>> readValuesAt(const std::string& path,
                                                           const std::vector<std::string>& names);
    // Sets the value, replacing its data and type; an existing name keeps its stored case.
    virtual void writeValue(const std::string& name, const Value& value) = 0;
    // Sets each value in turn, as writeValue would. A backend may write several in one step, so when one cannot be
    // set some of those before it in the call may not be set either.
    virtual void writeValues(const std::vector<ValueToWrite>& values);
    // Sets the value named name in the key at path, creating every missing level first, as createKey then
    // writeValue would. Throws KeyCreateError when the key cannot be opened or created, any other KeyStoreError when
    // the value cannot be set. A backend may do this in one step.
    virtual void writeValueAt(const std::string& path, const std::string& name, const Value& value);
    // Deletes the value; throws KeyStoreError(NotFound) when there is none.
    virtual void deleteValue(const std::string& name) = 0;
    // Deletes the subkey at path; it must have no subkeys of its own (AccessDenied otherwise).
    virtual void deleteKey(const std::string& path) = 0;
};

// One user's hive. Every call reads or writes the backend: nothing is cached.
class KeyStore {
public:
    virtual ~KeyStore() = default;
    // Opens the key at path from the top of the hive, creating every missing level.
    virtual std::unique_ptr<Key> createKey(const std::string& path) = 0;
    // Runs work so that its changes, through any key of this hive, are kept all together or not at all:
    // when work throws, everything it changed is undone and the exception goes on to the caller.
    // A call made inside work joins the outer one; its own failure undoes only its own changes.
    virtual void RunAtomically(const std::function<void()>& work) = 0;
    // Runs work, which only reads, so that it sees the hive as it stood at one moment, without keeping others from
    // writing meanwhile. A backend that cannot do that just runs work.
    virtual void ReadAtomically(const std::function<void()>& work) { work(); }
    // The file the hive is kept in, every symbolic link on the way followed, as it was found when the store opened;
    // "" for a hive kept in no file of its own (the registry).
    virtual std::string File() const { return {}; }
    // Whether opening the store made it: there was no store, and this one is new.
    virtual bool MadeAtOpen() const { return false; }
};

// How long a unit (RunAtomically, ReadAtomically) waits for another program's unit over the same store to end
// before it gives up, in both backends.
constexpr int kStoreWaitMs = 5000;

// Registry limits both backends hold to.
constexpr std::size_t kMaxKeyNameLength = 255;     // UTF-16 code units in one key name
constexpr std::size_t kMaxValueNameLength = 16383; // UTF-16 code units in one value name
constexpr std::size_t kMaxKeyDepth = 512;          // levels below the top of the hive a key may be made at

// How many UTF-16 code units the UTF-8 text takes, the unit the registry's limits count in.
// A byte that is not part of well-formed UTF-8 counts as one unit.
std::size_t Utf16Length(const std::string& utf8);
// Whether text is well-formed UTF-8 (no overlong form, no surrogate, nothing above U+10FFFF).
bool IsUtf8(const std::string& text);

} // namespace runbolt
