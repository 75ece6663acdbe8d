// SPDX-License-Identifier: GPL-3.0-or-later
// Writing the root key as a .reg file, as Registry Editor writes one, from the store's UTF-8 keys and values.
#include "regfile/RegFile.h"

#include "regfile/RegFileText.h"
#include "regfile/TextCodec.h"
#include "store/KeyTree.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <unordered_map>

namespace runbolt {

using namespace regfile;

namespace {

// Registry Editor breaks a hex line once it reaches this column, leaving room for the trailing "\".
constexpr std::size_t kHexWrapColumn = 77;

std::string Escaped(const std::string& text) {
    std::string out;
    out.reserve(text.size() + 2);
    for (const char c : text) {
        if (c == '\\' || c == '"')
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// A value name in quotes: a line break in it as \n or \r, as regedit writes one and reads it back.
std::string EscapedName(const std::string& name) {
    std::string out;
    out.reserve(name.size() + 2);
    for (const char c : name) {
        if (c == '\n' || c == '\r') {
            out += c == '\n' ? "\\n" : "\\r";
            continue;
        }
        if (c == '\\' || c == '"')
            out.push_back('\\');
        out.push_back(c);
    }
    return out;
}

// Decimal entry names ("1" … "n") sort by number so that a group reads in its own order.
bool IsDecimalName(const std::string& name) {
    return !name.empty() && name.size() < 10 && (name[0] != '0' || name.size() == 1) &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string AsciiLowered(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](char c) { return regfile::AsciiLower(c); });
    return text;
}

// The default value, then the entries by number, then the rest by name: the same file from the same values,
// whatever order the backend lists them in.
void SortForExport(std::vector<std::pair<std::string, Value>>& values) {
    const auto rank = [](const std::string& name) { return name.empty() ? 0 : IsDecimalName(name) ? 1 : 2; };
    std::sort(values.begin(), values.end(), [&rank](const auto& x, const auto& y) {
        const std::string &a = x.first, &b = y.first;
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        if (rank(a) == 1)
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        const auto lowerA = AsciiLowered(a), lowerB = AsciiLowered(b);
        return lowerA != lowerB ? lowerA < lowerB : a < b;
    });
}

class Writer {
public:
    Writer(RegFormat format, const RegSink& sink) : format_(format), sink_(sink) {
        text_ = format == RegFormat::Unicode ? kUnicodeHeader : kAnsiHeader;
        text_ += "\r\n\r\n";
    }

    // The root key, then each subkey with everything beneath it, in the registry's order of names, each written
    // out as it is read: the file never waits whole in memory. A subkey with subkeys of its own is walked whole.
    // Returns how many subkeys there are.
    std::size_t WriteTree(Key& root) {
        WriteKey(root, {});
        std::size_t subkeys = 0;
        root.readSubkeyValues([&](SubkeyValues& subkey) {
            ++subkeys;
            const std::string& name = subkey.name;
            CheckKeyName({name});
            if (subkey.hasSubkeys) {
                const auto key = root.openKey(name);
                WalkKeyTree(
                    *key, [&](Key& below, const std::vector<std::string>& path) { WriteKey(below, Under(name, path)); },
                    [&](const std::vector<std::string>& path) { CheckKeyName(Under(name, path)); });
            } else {
                WriteSection({name}, subkey.values);
            }
            Flush(false);
        });
        Flush(true);
        return subkeys;
    }

private:
    // The text written so far goes to the file's bytes, in the file's encoding, and the bytes to the sink once there
    // are enough of them to be worth a write (or all of them, at the end).
    void Flush(bool all) {
        Append(text_);
        text_.clear();
        if (bytes_.size() >= kChunk || (all && !bytes_.empty())) {
            sink_(bytes_.data(), bytes_.size());
            bytes_.clear();
        }
    }

    void Append(const std::string& text) {
        if (format_ == RegFormat::Ansi) {
            const auto encoded = regtext::Utf8ToCp1252(text);
            bytes_.insert(bytes_.end(), encoded.bytes.begin(), encoded.bytes.end());
            return;
        }
        if (!markWritten_) {
            bytes_.insert(bytes_.begin(), {0xFF, 0xFE});
            markWritten_ = true;
        }
        for (std::size_t i = 0; i < text.size();) {
            // Most of a file is ASCII: a run of it goes over as it is, a zero byte after each.
            std::size_t end = i;
            while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0x80) == 0)
                ++end;
            if (end > i) {
                const std::size_t at = bytes_.size();
                bytes_.resize(at + 2 * (end - i));
                std::uint8_t* out = bytes_.data() + at;
                for (; i < end; ++i, out += 2)
                    out[0] = static_cast<std::uint8_t>(text[i]);
                continue;
            }
            const char32_t point = regtext::NextCodePoint(text, i).value_or(U'\uFFFD');
            if (point < 0x10000) {
                PushUnit(static_cast<char16_t>(point));
            } else {
                PushUnit(static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10)));
                PushUnit(static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF)));
            }
        }
    }

    void PushUnit(char16_t unit) {
        bytes_.push_back(static_cast<std::uint8_t>(unit & 0xFF));
        bytes_.push_back(static_cast<std::uint8_t>(unit >> 8));
    }

    static std::vector<std::string> Under(const std::string& name, const std::vector<std::string>& path) {
        std::vector<std::string> full{name};
        full.insert(full.end(), path.begin(), path.end());
        return full;
    }

    void WriteKey(Key& key, const std::vector<std::string>& path) {
        auto values = key.readValues();
        WriteSection(path, values);
    }

    void WriteSection(const std::vector<std::string>& path, std::vector<std::pair<std::string, Value>>& values) {
        const std::string keyText = KeyPathText(path);
        text_ += "[" + keyText + "]\r\n";
        SortForExport(values);
        for (const auto& [name, value] : values)
            WriteValue(keyText, name, value);
        text_ += "\r\n";
    }

    void CheckKeyName(const std::vector<std::string>& path) {
        if (path.size() + kRootDepthInHive > kMaxKeyDepth)
            throw RegFileError("cannot export the key " + Quoted(ShortKeyText(path)) + ": it lies " +
                               DepthText(path.size()) + "; delete it first");
        const std::string& name = path.back();
        const auto where = [&path] { return "cannot export the key " + Quoted(KeyPathText(path)); };
        if (name == "." || name == "..")
            throw RegFileError(where() + ": a key named \"" + name +
                               "\" could not be imported back safely; rename it first");
        if (name.find('\\') != std::string::npos)
            throw RegFileError(where() + ": its name holds \"\\\", which a .reg file takes as the key separator");
        if (name.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            throw RegFileError(where() +
                               ": its name holds a line break or a NUL character, which a .reg file cannot hold there");
        Encodable(name, [&where] { return where() + ": its name"; });
    }

    // A value name may hold a line break in the Unicode form, escaped; REGEDIT4 has no such escape.
    template <typename What> void CheckValueName(const std::string& name, const What& what) {
        if (name.find('\0') != std::string::npos)
            throw RegFileError(what() + " holds a NUL character, which a .reg file cannot hold there");
        if (format_ == RegFormat::Ansi && name.find_first_of("\r\n") != std::string::npos)
            throw RegFileError(what() + " holds a line break, which a REGEDIT4 file cannot hold there; export in "
                                        "the Unicode form instead");
        Encodable(name, what);
    }

    // Whether the file's encoding carries text; throws when the text is not UTF-8 or has no place in Windows-1252.
    // what() names the text, and is only asked for a message.
    template <typename What> void Encodable(const std::string& text, const What& what) {
        if (format_ == RegFormat::Unicode) {
            if (!IsUtf8(text))
                throw RegFileError(what() + " is not valid UTF-8 text");
            return;
        }
        const auto encoded = regtext::Utf8ToCp1252(text);
        if (encoded.malformed)
            throw RegFileError(what() + " is not valid UTF-8 text");
        if (encoded.unencodable)
            throw RegFileError(what() + " holds \"" + *encoded.unencodable + "\" (" +
                               regtext::CodePointName(*encoded.unencodable) +
                               "), which Windows-1252 cannot hold; export in the Unicode form instead of REGEDIT4");
    }

    static bool IsUtf8(const std::string& text) {
        // Plain ASCII, the usual path, needs no decoding.
        if (std::all_of(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0x80) == 0; }))
            return true;
        for (std::size_t i = 0; i < text.size();) {
            if (!regtext::NextCodePoint(text, i))
                return false;
        }
        return true;
    }

    template <typename What>
    std::vector<std::uint8_t> EncodedText(const std::vector<std::uint8_t>& data, const What& what) {
        const std::string text(data.begin(), data.end());
        Encodable(text, what);
        if (format_ == RegFormat::Unicode)
            return regtext::ToLittleEndianBytes(*regtext::Utf8ToUtf16(text));
        const auto encoded = regtext::Utf8ToCp1252(text);
        return std::vector<std::uint8_t>(encoded.bytes.begin(), encoded.bytes.end());
    }

    void WriteValue(const std::string& keyText, const std::string& name, const Value& value) {
        const auto what = [&] {
            return "cannot export " + (name.empty() ? std::string("the default value") : "the value " + Quoted(name)) +
                   " of the key " + Quoted(keyText);
        };
        if (!name.empty())
            CheckValueName(name, [&what] { return what() + ": its name"; });
        const auto dataWhat = [&what] { return what() + ": its data"; };
        // An import holds a value whole, up to a bound: a file with a larger one could not be imported again.
        if (value.data.size() > kMaxRegValueBytes)
            throw RegFileError(dataWhat() + " is larger than " + std::to_string(kMaxRegValueBytes) +
                               " bytes, the most an import takes back; shorten or delete the value first");
        const std::size_t start = text_.size();
        if (name.empty()) {
            text_ += '@';
        } else {
            text_ += '"';
            text_ += EscapedName(name);
            text_ += '"';
        }
        text_ += '=';

        if (value.type == ValueType::String && Quotable(value.data)) {
            const std::string text(value.data.begin(), value.data.end() - 1);
            Encodable(text, dataWhat);
            text_ += '"';
            text_ += Escaped(text);
            text_ += "\"\r\n";
        } else if (value.type == ValueType::DWord && value.data.size() == 4) {
            const std::uint32_t number = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                                         (static_cast<std::uint32_t>(value.data[3]) << 24);
            text_ += "dword:" + HexDigits(number, 8) + "\r\n";
        } else if (value.type == ValueType::Binary) {
            WriteHex(start, "hex:", value.data);
        } else {
            const auto bytes = IsTextType(value.type) ? EncodedText(value.data, dataWhat) : value.data;
            WriteHex(start, "hex(" + HexDigits(static_cast<std::uint32_t>(value.type), 1) + "):", bytes);
        }
    }

    // String data Registry Editor would write in quotes and read back to the same bytes: one line of text ending
    // in its one NUL.
    static bool Quotable(const std::vector<std::uint8_t>& data) {
        return !data.empty() && data.back() == 0 && std::find(data.begin(), data.end() - 1, 0) == data.end() - 1 &&
               std::find(data.begin(), data.end(), '\r') == data.end() &&
               std::find(data.begin(), data.end(), '\n') == data.end();
    }

    // The hex data of the line that began at start in text_, after its name and "=".
    void WriteHex(std::size_t start, const std::string& kind, const std::vector<std::uint8_t>& bytes) {
        text_ += kind;
        // Registry Editor counts the column in UTF-16 units: a name of emoji wraps its data sooner.
        std::size_t column = Utf16Length(text_.substr(start));
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            text_ += HexDigits(bytes[i], 2);
            if (i + 1 == bytes.size())
                break;
            text_ += ",";
            column += 3;
            if (column >= kHexWrapColumn) {
                text_ += "\\\r\n  ";
                column = 2;
            }
        }
        text_ += "\r\n";
    }

    // What is written out at once: big enough that writes cost little, small beside any memory.
    static constexpr std::size_t kChunk = 1 << 20;

    RegFormat format_;
    const RegSink& sink_;
    std::string text_;                // UTF-8, until it goes to bytes_
    std::vector<std::uint8_t> bytes_; // the file's bytes not yet handed to sink_
    bool markWritten_ = false;        // the Unicode form's byte-order mark
};

} // namespace

std::size_t WriteRegFile(Key& root, RegFormat format, const RegSink& sink) {
    return Writer(format, sink).WriteTree(root);
}

std::vector<std::uint8_t> WriteRegFile(Key& root, RegFormat format) {
    std::vector<std::uint8_t> file;
    WriteRegFile(root, format, [&file](const std::uint8_t* bytes, std::size_t size) {
        file.insert(file.end(), bytes, bytes + size);
    });
    return file;
}

} // namespace runbolt
