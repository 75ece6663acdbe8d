// SPDX-License-Identifier: GPL-3.0-or-later
// Registry Editor's .reg text: the root key written out as a file, and a file read back as the changes it asks for.
#pragma once

#include "store/GroupStore.h"
#include "store/KeyStore.h"
#include "store/KeyTree.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace runbolt {

// The two forms Registry Editor reads.
enum class RegFormat {
    Unicode, // "Windows Registry Editor Version 5.00": UTF-16LE with a byte-order mark, text data as UTF-16LE
    Ansi,    // "REGEDIT4": Windows-1252, text data as Windows-1252
};

// Why a file cannot be written or read; the message is the one the user reads.
class RegFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The key every group lives under, as a .reg file names it; nothing outside it is ever written or read.
inline constexpr const char* kRegRootKey = "HKEY_CURRENT_USER\\Software\\PLW";

// A file is read a line at a time, so its size and its number of lines are bounded by nothing but time; a line is
// held whole, and a value, so each has a bound that keeps memory small. A value up to the bound, written with every
// character escaped and the longest name, still fits a line.
inline constexpr std::size_t kMaxRegValueBytes = 4 * 1024 * 1024;
inline constexpr std::size_t kMaxRegLineLength = 10000000; // UTF-16 units, or bytes in a file of 8-bit text

// One change a .reg file asks for, in the order the file gives them.
struct RegChange {
    enum class Kind {
        CreateKey,   // [KEY]: the key and every missing level above it
        DeleteKey,   // [-KEY]: the key with everything beneath it; the root key itself is emptied, not removed
        SetValue,    // "name"=data, @=data
        DeleteValue, // "name"=-
    };
    Kind kind = Kind::CreateKey;
    std::vector<std::string> path; // key names below the root key, UTF-8; empty for the root key itself
    std::string valueName;         // "" is the key's default value
    Value value;                   // for SetValue; text types hold UTF-8 as the store does
    std::size_t line = 0;          // where the file asks for it, from 1
    bool escapedLineBreak = false; // the data was a string in quotes holding \n or \r
};

// Where a file's bytes go as they are made, a piece at a time, in order.
using RegSink = std::function<void(const std::uint8_t* bytes, std::size_t size)>;

// The root key with every value and subkey, as a file Registry Editor imports, handed to sink as each key is read,
// so that memory holds one key's values at a time, not the file. Returns how many subkeys of root (groups) it
// wrote. Throws RegFileError naming the key or value that the format cannot carry faithfully; what went to sink
// before is then no whole file.
std::size_t WriteRegFile(Key& root, RegFormat format, const RegSink& sink);
// The same, as one piece.
std::vector<std::uint8_t> WriteRegFile(Key& root, RegFormat format);

// Where a file's bytes come from: up to size of them into buffer, as many as were read; 0 at the end.
using RegSource = std::function<std::size_t(std::uint8_t* buffer, std::size_t size)>;

// Reads the file from source as it comes, handing each change it asks for to take, in order; memory holds one line
// and one value at a time. Throws RegFileError "line N: ..." for the first fault found: a bad header or encoding,
// malformed text, a line or a value over its bound, or any key outside kRegRootKey. Returns a fingerprint of the
// bytes read, by which a second reading tells that the file has not changed.
std::uint64_t ReadRegFile(const RegSource& source, const std::function<void(RegChange&& change)>& take);
// Every change the file asks for, as above.
std::vector<RegChange> ReadRegFile(const std::vector<std::uint8_t>& bytes);
// The bytes as a source, from the first; they must outlive it.
RegSource MemorySource(const std::vector<std::uint8_t>& bytes);

// Hands a file's changes to the store's import steps one at a time, in order: the values that follow one another
// in one key go over together, a bounded run at a time.
class RegChangeHandOver {
public:
    explicit RegChangeHandOver(ImportSteps& steps) : steps_(steps) {}
    void Take(RegChange change);
    // Hands over what is still held; call it after the last change.
    void Finish();

private:
    ImportSteps& steps_;
    std::vector<RegChange> run_; // SetValue changes of one key, not yet handed over
    std::size_t runBytes_ = 0;
};

} // namespace runbolt
