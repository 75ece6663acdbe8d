// Writing the root key as a .reg file, as Registry Editor writes one, from the store's UTF-8 keys and values.
#include "RegFile.h"

#include "KeyTree.h"
#include "RegFileText.h"
#include "TextCodec.h"

#include <algorithm>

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
std::vector<std::string> ExportOrder(std::vector<std::string> names) {
    const auto rank = [](const std::string& name) { return name.empty() ? 0 : IsDecimalName(name) ? 1 : 2; };
    std::sort(names.begin(), names.end(), [&rank](const std::string& a, const std::string& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        if (rank(a) == 1)
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        const auto lowerA = AsciiLowered(a), lowerB = AsciiLowered(b);
        return lowerA != lowerB ? lowerA < lowerB : a < b;
    });
    return names;
}

class Writer {
public:
    explicit Writer(RegFormat format) : format_(format) {
        text_ = format == RegFormat::Unicode ? kUnicodeHeader : kAnsiHeader;
        text_ += "\r\n\r\n";
    }

    void WriteTree(Key& root) {
        WalkKeyTree(
            root, [this](Key& key, const std::vector<std::string>& path) { WriteKey(key, path); },
            [this](const std::vector<std::string>& path) { CheckKeyName(path); });
    }

    std::vector<std::uint8_t> Bytes() const {
        if (format_ == RegFormat::Ansi) {
            const auto encoded = regtext::Utf8ToCp1252(text_);
            return std::vector<std::uint8_t>(encoded.bytes.begin(), encoded.bytes.end());
        }
        // Every piece was checked as it was added, so the whole converts.
        std::vector<std::uint8_t> bytes{0xFF, 0xFE};
        const auto units = regtext::ToLittleEndianBytes(regtext::Utf8ToUtf16(text_).value_or(std::u16string()));
        bytes.insert(bytes.end(), units.begin(), units.end());
        return bytes;
    }

private:
    void WriteKey(Key& key, const std::vector<std::string>& path) {
        text_ += "[" + KeyPathText(path) + "]\r\n";
        for (const auto& name : ExportOrder(key.valueNames())) {
            if (const auto value = key.readValue(name))
                WriteValue(path, name, *value);
        }
        text_ += "\r\n";
    }

    void CheckKeyName(const std::vector<std::string>& path) {
        if (path.size() + kRootDepthInHive > kMaxKeyDepth)
            throw RegFileError("cannot export the key " + Quoted(ShortKeyText(path)) + ": it lies " +
                               DepthText(path.size()) + "; delete it first");
        const std::string& name = path.back();
        const std::string where = "cannot export the key " + Quoted(KeyPathText(path));
        if (name == "." || name == "..")
            throw RegFileError(where + ": a key named \"" + name +
                               "\" could not be imported back safely; rename it first");
        if (name.find('\\') != std::string::npos)
            throw RegFileError(where + ": its name holds \"\\\", which a .reg file takes as the key separator");
        CheckText(name, where + ": its name");
    }

    // Text that must sit on one line of the file: a name, or string data written in quotes.
    void CheckText(const std::string& text, const std::string& what) {
        if (text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            throw RegFileError(what + " holds a line break or a NUL character, which a .reg file cannot hold there");
        Encodable(text, what);
    }

    // A value name may hold a line break in the Unicode form, escaped; REGEDIT4 has no such escape.
    void CheckValueName(const std::string& name, const std::string& what) {
        if (name.find('\0') != std::string::npos)
            throw RegFileError(what + " holds a NUL character, which a .reg file cannot hold there");
        if (format_ == RegFormat::Ansi && name.find_first_of("\r\n") != std::string::npos)
            throw RegFileError(what + " holds a line break, which a REGEDIT4 file cannot hold there; export in the "
                                      "Unicode form instead");
        Encodable(name, what);
    }

    // Whether the file's encoding carries text; throws when the text is not UTF-8 or has no place in Windows-1252.
    void Encodable(const std::string& text, const std::string& what) {
        if (format_ == RegFormat::Unicode) {
            if (!regtext::Utf8ToUtf16(text))
                throw RegFileError(what + " is not valid UTF-8 text");
            return;
        }
        const auto encoded = regtext::Utf8ToCp1252(text);
        if (encoded.malformed)
            throw RegFileError(what + " is not valid UTF-8 text");
        if (encoded.unencodable)
            throw RegFileError(what + " holds \"" + *encoded.unencodable + "\" (" +
                               regtext::CodePointName(*encoded.unencodable) +
                               "), which Windows-1252 cannot hold; export in the Unicode form instead of REGEDIT4");
    }

    std::vector<std::uint8_t> EncodedText(const std::vector<std::uint8_t>& data, const std::string& what) {
        const std::string text(data.begin(), data.end());
        Encodable(text, what);
        if (format_ == RegFormat::Unicode)
            return regtext::ToLittleEndianBytes(*regtext::Utf8ToUtf16(text));
        const auto encoded = regtext::Utf8ToCp1252(text);
        return std::vector<std::uint8_t>(encoded.bytes.begin(), encoded.bytes.end());
    }

    void WriteValue(const std::vector<std::string>& path, const std::string& name, const Value& value) {
        const std::string what = (name.empty() ? std::string("the default value") : "the value " + Quoted(name)) +
                                 " of the key " + Quoted(KeyPathText(path));
        if (!name.empty())
            CheckValueName(name, "cannot export " + what + ": its name");
        const std::string prefix = (name.empty() ? std::string("@") : Quoted(EscapedName(name))) + "=";
        const std::string dataWhat = "cannot export " + what + ": its data";

        if (value.type == ValueType::String && Quotable(value.data)) {
            const std::string text(value.data.begin(), value.data.end() - 1);
            Encodable(text, dataWhat);
            text_ += prefix + Quoted(Escaped(text)) + "\r\n";
        } else if (value.type == ValueType::DWord && value.data.size() == 4) {
            const std::uint32_t number = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                                         (static_cast<std::uint32_t>(value.data[3]) << 24);
            text_ += prefix + "dword:" + HexDigits(number, 8) + "\r\n";
        } else if (value.type == ValueType::Binary) {
            WriteHex(prefix + "hex:", value.data);
        } else {
            const auto bytes = IsTextType(value.type) ? EncodedText(value.data, dataWhat) : value.data;
            WriteHex(prefix + "hex(" + HexDigits(static_cast<std::uint32_t>(value.type), 1) + "):", bytes);
        }
    }

    // String data Registry Editor would write in quotes and read back to the same bytes: one line of text ending
    // in its one NUL.
    static bool Quotable(const std::vector<std::uint8_t>& data) {
        return !data.empty() && data.back() == 0 && std::find(data.begin(), data.end() - 1, 0) == data.end() - 1 &&
               std::find(data.begin(), data.end(), '\r') == data.end() &&
               std::find(data.begin(), data.end(), '\n') == data.end();
    }

    void WriteHex(const std::string& prefix, const std::vector<std::uint8_t>& bytes) {
        text_ += prefix;
        // Registry Editor counts the column in UTF-16 units: a name of emoji wraps its data sooner.
        std::size_t column = Utf16Length(prefix);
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

    RegFormat format_;
    std::string text_; // UTF-8 until Bytes() encodes it
};

} // namespace

std::vector<std::uint8_t> WriteRegFile(Key& root, RegFormat format) {
    Writer writer(format);
    writer.WriteTree(root);
    return writer.Bytes();
}

} // namespace runbolt
