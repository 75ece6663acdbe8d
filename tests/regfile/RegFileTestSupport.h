// SPDX-License-Identifier: GPL-3.0-or-later
// .reg file bytes built by the compiler's own encoders, so the tests do not lean on the converter they check.
#pragma once

#include "store/KeyStore.h"
#include "store/KeyTree.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace runbolt::test {

// A "Windows Registry Editor Version 5.00" file as Registry Editor saves it: UTF-16LE after a byte-order mark.
inline std::vector<std::uint8_t> Utf16File(const std::u16string& text) {
    std::vector<std::uint8_t> bytes{0xFF, 0xFE};
    for (const char16_t unit : text) {
        bytes.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes.push_back(static_cast<std::uint8_t>(unit >> 8));
    }
    return bytes;
}

// A file of single bytes, as a REGEDIT4 file or a plain-text one is.
inline std::vector<std::uint8_t> ByteFile(const std::string& bytes) {
    return {bytes.begin(), bytes.end()};
}

inline std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (const int value : values)
        bytes.push_back(static_cast<std::uint8_t>(value));
    return bytes;
}

// A file typed the way Registry Editor saves one, with the edits a person makes by hand: comments, a value continued
// over lines, a deleted value and a deleted key.
inline const std::u16string kHandWrittenFile = u"Windows Registry Editor Version 5.00\r\n"
                                               u"\r\n"
                                               u"; Groups carried over from another machine\r\n"
                                               u"[HKEY_CURRENT_USER\\Software\\PLW]\r\n"
                                               u"\r\n"
                                               u"[HKEY_CURRENT_USER\\Software\\PLW\\Games]\r\n"
                                               u"@=\"default \\\"text\\\"\"\r\n"
                                               u"\"1\"=\"c:\\\\games\\\\doom.exe\"\r\n"
                                               u"\"Nos\"=\"1\"\r\n"
                                               u"\"Flags\"=dword:0000002a\r\n"
                                               u"\"Path\"=hex(2):25,00,50,00,41,00,54,00,48,00,25,00,5c,00,61,00,2e,"
                                               u"00,65,00,78,00,\\\r\n"
                                               u"  65,00,00,00\r\n"
                                               u"  ; a comment between values\r\n"
                                               u"\"Old\"=-\r\n"
                                               u"\r\n"
                                               u"[-HKEY_CURRENT_USER\\Software\\PLW\\Stale]\r\n"
                                               u"\r\n";

// Everything beneath a key, names in their stored case: path -> value name -> value.
using TreeDump = std::map<std::string, std::map<std::string, Value>>;

inline TreeDump Dump(Key& root) {
    TreeDump dump;
    WalkKeyTree(root, [&dump](Key& key, const std::vector<std::string>& path) {
        std::string name;
        for (const auto& level : path)
            name += "\\" + level;
        auto& values = dump[name];
        for (const auto& value : key.valueNames())
            values[value] = key.readValue(value).value();
    });
    return dump;
}

inline Value Typed(ValueType type, const std::string& bytes) {
    return Value{type, {bytes.begin(), bytes.end()}};
}

// Groups with every value type and shape a .reg file has to carry: the empty string, text that cannot sit in
// quotes, non-ASCII names, a default value, subkeys, names whose case must survive.
inline void FillFixture(Key& root) {
    root.writeValue("", Value::string("root default"));
    {
        auto games = root.createKey("Games");
        games->writeValue("1", Value::string("c:\\games\\doom.exe"));
        games->writeValue("2", Value::string(""));
        games->writeValue("10", Value::string("\"quoted\" and \\\\server\\share"));
        games->writeValue("Nos", Value::string("10"));
    }
    {
        auto cafe = root.createKey("Caf\u00e9 \u00a3");
        cafe->writeValue("Prix \u00a3", Value::string("\u00a3"
                                                      "5 \u00e9t\u00e9"));
        cafe->writeValue("\u00c9t\u00e9", Value::string("summer"));
    }
    {
        auto types = root.createKey("MiXeD Case");
        types->writeValue("", Value::string("default"));
        types->writeValue("Sz", Value::string("plain"));
        types->writeValue("Expand", Typed(ValueType::ExpandString, std::string("%WINDIR%\\x.exe\0", 15)));
        std::string binary;
        for (int i = 0; i < 100; ++i)
            binary.push_back(static_cast<char>(i * 7));
        types->writeValue("Binary", Typed(ValueType::Binary, binary));
        types->writeValue("EmptyBinary", Typed(ValueType::Binary, ""));
        types->writeValue("DWord", Value::dword(0xDEADBEEF));
        types->writeValue("Multi", Typed(ValueType::MultiString, std::string("one\0t\u00e9o\0\0", 10)));
        types->writeValue("None", Typed(ValueType::None, "\x01\x02"));
        types->writeValue("QWord", Typed(static_cast<ValueType>(11), "\x01\x02\x03\x04\x05\x06\x07\x08"));
        types->writeValue("NoNul", Typed(ValueType::String, "no terminator"));
        types->writeValue("InnerNul", Typed(ValueType::String, std::string("a\0b\0", 4)));
        types->writeValue("Lines", Value::string("first\r\nsecond"));
        types->writeValue("ZeroSize", Typed(ValueType::String, ""));
        types->writeValue("ShortDWord", Typed(ValueType::DWord, "\x01\x02\x03"));
    }
    {
        auto outer = root.createKey("With Sub");
        outer->writeValue("Nos", Value::string("0"));
        auto inner = outer->createKey("Inner");
        inner->writeValue("x", Value::dword(1));
        inner->createKey("Deep")->writeValue("", Value::string("deep"));
    }
    root.createKey("Empty");
    // Names a .reg line could misread: spaces at either end, a closing bracket inside, a leading ';' and '-'.
    root.createKey(" sp ")->writeValue("@", Value::string("a value named @, not the default"));
    root.createKey("a]b")->writeValue(";-", Value::string("]"));
    root.createKey("-dash")->writeValue("=", Value::string("="));
}

} // namespace runbolt::test
