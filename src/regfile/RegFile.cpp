// Writing and reading .reg files as Registry Editor writes and reads them, over the store's UTF-8 keys and values.
#include "RegFile.h"

#include "KeyTree.h"
#include "TextCodec.h"

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string_view>

namespace runbolt {

namespace {

// Turns the keys and values below one root key into the bytes of a .reg file, and such bytes back
// into changes to the store. On export, WriteRegFile lets a Writer walk the tree, gather the text
// in UTF-8 and encode it as the last step. On import, Decode finds the encoding and yields UTF-8
// lines, Parser turns these into a list of RegChange, and ApplyRegChanges carries the list out in
// order. Reading does not touch the store, so a malformed file throws a RegFileError naming the
// line before there is anything to apply. Export refuses keys that import would reject.
constexpr const char* kUnicodeHeader = "Windows Registry Editor Version 5.00";
constexpr const char* kAnsiHeader = "REGEDIT4";
// KeyPath compares a key's first names with these one by one, and their number tells how many to
// strip. That makes three names here against the two of kRootDepthInHive, since the hive's own
// name is not a level inside it.
constexpr const char* kRootNames[] = {"HKEY_CURRENT_USER", "Software", "PLW"};
// Registry Editor breaks a hex line once it reaches this column, leaving room for the trailing "\".
constexpr std::size_t kHexWrapColumn = 77;
// "Software\PLW": the levels of the root key itself below the top of the hive.
constexpr std::size_t kRootDepthInHive = 2;

// The store holds the data of these types as UTF-8, so their hex form has to be converted to the
// file's encoding on export and back on import. Data of other types passes through byte for byte.
bool IsTextType(ValueType type) {
    return type == ValueType::String || type == ValueType::ExpandString || type == ValueType::MultiString;
}

// The width is a minimum, filled with zeros: 10 gives "0a" at width 2 and "a" at width 1. A 32-bit
// number needs at most eight digits, so the widths used here fit the buffer.
std::string HexDigits(std::uint32_t number, int width) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%0*x", width, static_cast<unsigned>(number));
    return buffer;
}

// Only the backslash and the quote are escaped: c:\a becomes c:\\a, which QuotedString turns back.
// Line breaks are not handled, so callers must have ruled them out before, names by CheckText and
// data by Quotable.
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

// Characters, not bytes, so that wrapping matches what an editor shows.
std::size_t CharCount(const std::string& utf8) {
    // In UTF-8 each byte of a character after its first has the form 10xxxxxx. Counting the other
    // bytes counts the characters: "é" is C3 A9 and counts as one.
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// The start of text, for a message: the whole of it when short.
std::string Excerpt(const std::string& text) {
    constexpr std::size_t kLength = 40;
    if (CharCount(text) <= kLength)
        return text;
    std::size_t end = 0;
    for (std::size_t chars = 0; end < text.size() && chars < kLength; ++chars) {
        // Passes the first byte of a character and then its continuation bytes, so that the cut
        // falls between characters and the message stays valid UTF-8.
        ++end;
        while (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            ++end;
    }
    return text.substr(0, end) + "...";
}

// The key below the root key, its path cut short when long, for a message.
std::string ShortKeyText(const std::vector<std::string>& path) {
    std::string below;
    for (const auto& name : path) {
        below += (below.empty() ? "" : "\\") + name;
        // A UTF-8 character takes at most four bytes, so more than 160 bytes hold more than the 40
        // characters Excerpt shows. Joining further names would not change the message.
        if (below.size() > 4 * 40)
            break;
    }
    // An empty path is the root key itself, which is shown without a trailing backslash.
    return path.empty() ? kRegRootKey : std::string(kRegRootKey) + "\\" + Excerpt(below);
}

// Levels below the root key as the registry counts them, from the top of the hive, for a message.
std::string DepthText(std::size_t levelsBelowRoot) {
    // The path counts from the root key, so the levels above it are added: three names below the
    // root are reported as 5 levels deep.
    return std::to_string(levelsBelowRoot + kRootDepthInHive) + " levels deep; the registry holds keys at most " +
           std::to_string(kMaxKeyDepth) + " levels deep";
}

// The whole path, never shortened, because WriteKey puts it into the file; ShortKeyText is for
// messages only.
std::string KeyPathText(const std::vector<std::string>& path) {
    std::string text = kRegRootKey;
    for (const auto& name : path)
        text += "\\" + name;
    return text;
}

// Adds the quotes and nothing else. Text bound for the file has to go through Escaped first, or a
// quote inside it would end the string early.
std::string Quoted(const std::string& text) {
    return "\"" + text + "\"";
}

// Decimal entry names ("1" … "n") sort by number so that a group reads in its own order.
bool IsDecimalName(const std::string& name) {
    // "0" and "10" qualify, "007" does not. Without leading zeros a shorter name is always the
    // smaller number, which ExportOrder relies on to compare numbers without converting them.
    return !name.empty() && name.size() < 10 && (name[0] != '0' || name.size() == 1) &&
           std::all_of(name.begin(), name.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string AsciiLower(std::string text) {
    // Changes A to Z only. Bytes of characters beyond ASCII stay as they are, so UTF-8 text
    // remains intact and the result does not depend on the locale.
    std::transform(text.begin(), text.end(), text.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return text;
}

// The default value, then the entries by number, then the rest by name: the same file from the same values,
// whatever order the backend lists them in.
std::vector<std::string> ExportOrder(std::vector<std::string> names) {
    const auto rank = [](const std::string& name) { return name.empty() ? 0 : IsDecimalName(name) ? 1 : 2; };
    std::sort(names.begin(), names.end(), [&rank](const std::string& a, const std::string& b) {
        if (rank(a) != rank(b))
            return rank(a) < rank(b);
        // Fewer digits mean a smaller number, and with equal length the text order is the number
        // order: "9" comes before "10", and "10" before "12".
        if (rank(a) == 1)
            return a.size() != b.size() ? a.size() < b.size() : a < b;
        // Case is ignored first, so "alpha" sorts before "Beta". Names that differ only in case
        // are then compared exactly; without that tie-break their order could vary with the order
        // they were listed in.
        const auto lowerA = AsciiLower(a), lowerB = AsciiLower(b);
        return lowerA != lowerB ? lowerA < lowerB : a < b;
    });
    return names;
}

// Builds one .reg file: construct it with the format, call WriteTree, then take Bytes. Text is
// checked against the format as it is added, because Bytes has no key or value at hand to name in
// an error.
class Writer {
public:
    explicit Writer(RegFormat format) : format_(format) {
        // The header line is followed by an empty line, and each key's section ends with one too,
        // so sections stay apart.
        text_ = format == RegFormat::Unicode ? kUnicodeHeader : kAnsiHeader;
        text_ += "\r\n\r\n";
    }

    void WriteTree(Key& root) {
        // The walk hands each key to WriteKey and each path to CheckKeyName. Either may throw,
        // which abandons the export before any bytes exist.
        WalkKeyTree(
            root, [this](Key& key, const std::vector<std::string>& path) { WriteKey(key, path); },
            [this](const std::vector<std::string>& path) { CheckKeyName(path); });
    }

    // The Unicode form starts with the byte-order mark FF FE, by which Decode recognises it. The
    // Ansi form has no mark and is known by its header line alone. Flags of the conversion to
    // Windows-1252 are not looked at here, as Encodable checked the text before.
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
    // A key without values still gets its bracketed line, so that an import creates it. A listed
    // name for which no value can be read back is left out.
    void WriteKey(Key& key, const std::vector<std::string>& path) {
        text_ += "[" + KeyPathText(path) + "]\r\n";
        for (const auto& name : ExportOrder(key.valueNames())) {
            if (const auto value = key.readValue(name))
                WriteValue(path, name, *value);
        }
        text_ += "\r\n";
    }

    // Refuses names that KeyPath would reject or split differently on import. The path must hold
    // at least one name, since the last one is the name under check. Depth comes first, as its
    // message uses the shortened path; the later messages spell the path out in full.
    void CheckKeyName(const std::vector<std::string>& path) {
        if (path.size() + kRootDepthInHive > kMaxKeyDepth)
            throw RegFileError("cannot export the key " + Quoted(ShortKeyText(path)) + ": it lies " +
                               DepthText(path.size()) + "; delete it first");
        const std::string& name = path.back();
        const std::string where = "cannot export the key " + Quoted(KeyPathText(path));
        if (name == "." || name == "..")
            throw RegFileError(where + ": a key named \"" + name +
                               "\" could not be imported back safely; rename it first");
        // Written out, a key named a\b would be read back as a key b inside a key a.
        if (name.find('\\') != std::string::npos)
            throw RegFileError(where + ": its name holds \"\\\", which a .reg file takes as the key separator");
        CheckText(name, where + ": its name");
    }

    // Text that must sit on one line of the file: a name, or string data written in quotes.
    void CheckText(const std::string& text, const std::string& what) {
        // The length is given because the set contains a NUL itself. Taken as a plain C string it
        // would end there, and NUL characters would no longer be looked for.
        if (text.find_first_of(std::string("\r\n\0", 3)) != std::string::npos)
            throw RegFileError(what + " holds a line break or a NUL character, which a .reg file cannot hold there");
        Encodable(text, what);
    }

    // Whether the file's encoding carries text; throws when the text is not UTF-8 or has no place in Windows-1252.
    void Encodable(const std::string& text, const std::string& what) {
        // UTF-16 can hold every valid UTF-8 text, so here validity is the only question.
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

    // Converts the stored UTF-8 of a text value that goes out as hex. Line breaks and NULs are
    // welcome here, unlike in CheckText, because in hex they are merely bytes.
    std::vector<std::uint8_t> EncodedText(const std::vector<std::uint8_t>& data, const std::string& what) {
        const std::string text(data.begin(), data.end());
        // Has to come first: it throws for text that is not valid UTF-8, so the optional
        // dereferenced below holds a value.
        Encodable(text, what);
        if (format_ == RegFormat::Unicode)
            return regtext::ToLittleEndianBytes(*regtext::Utf8ToUtf16(text));
        const auto encoded = regtext::Utf8ToCp1252(text);
        return std::vector<std::uint8_t>(encoded.bytes.begin(), encoded.bytes.end());
    }

    // Picks the form by type and content: quotes for one-line strings, dword: for four-byte
    // numbers, hex: for binary data and hex(N): for everything else. A string that does not fit in
    // quotes and a DWord of another size thus keep both type and data.
    void WriteValue(const std::vector<std::string>& path, const std::string& name, const Value& value) {
        const std::string what = (name.empty() ? std::string("the default value") : "the value " + Quoted(name)) +
                                 " of the key " + Quoted(KeyPathText(path));
        if (!name.empty())
            CheckText(name, "cannot export " + what + ": its name");
        // The default value has an empty name and is written as a bare @. An empty name in quotes
        // would be refused by ValueLine.
        const std::string prefix = (name.empty() ? std::string("@") : Quoted(Escaped(name))) + "=";
        const std::string dataWhat = "cannot export " + what + ": its data";

        if (value.type == ValueType::String && Quotable(value.data)) {
            // Leaves out the closing NUL, which Quotable has just confirmed; the quoted form
            // implies it.
            const std::string text(value.data.begin(), value.data.end() - 1);
            Encodable(text, dataWhat);
            text_ += prefix + Quoted(Escaped(text)) + "\r\n";
        } else if (value.type == ValueType::DWord && value.data.size() == 4) {
            // The bytes are stored lowest first: 2A 01 00 00 is 0x12A and is written
            // dword:0000012a. The last byte is made unsigned before the shift, since its top bit
            // would otherwise land in the sign bit of an int.
            const std::uint32_t number = value.data[0] | (value.data[1] << 8) | (value.data[2] << 16) |
                                         (static_cast<std::uint32_t>(value.data[3]) << 24);
            text_ += prefix + "dword:" + HexDigits(number, 8) + "\r\n";
        } else if (value.type == ValueType::Binary) {
            WriteHex(prefix + "hex:", value.data);
        } else {
            // N is the number of the type in hex. Only text types are converted to the file's
            // encoding; converting other data would change its bytes.
            const auto bytes = IsTextType(value.type) ? EncodedText(value.data, dataWhat) : value.data;
            WriteHex(prefix + "hex(" + HexDigits(static_cast<std::uint32_t>(value.type), 1) + "):", bytes);
        }
    }

    // String data Registry Editor would write in quotes and read back to the same bytes: one line of text ending
    // in its one NUL.
    static bool Quotable(const std::vector<std::uint8_t>& data) {
        // The first NUL must be the last byte. The emptiness test has to stay in front, as the
        // rest looks at the last byte. A lone NUL passes and is written as "".
        return !data.empty() && data.back() == 0 && std::find(data.begin(), data.end() - 1, 0) == data.end() - 1 &&
               std::find(data.begin(), data.end(), '\r') == data.end() &&
               std::find(data.begin(), data.end(), '\n') == data.end();
    }

    void WriteHex(const std::string& prefix, const std::vector<std::uint8_t>& bytes) {
        text_ += prefix;
        // Registry Editor counts the column in UTF-16 units: a name of emoji wraps its data sooner.
        std::size_t column = Utf16Length(prefix);
        // Each byte adds three columns, "xx,". With the prefix "1"=hex: of 8 columns, 23 bytes
        // bring the column to 8 + 69 = 77 and the line breaks. A continued line starts with two
        // blanks and takes 25 bytes, 2 + 75 = 77.
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            text_ += HexDigits(bytes[i], 2);
            // The last byte gets neither a comma nor a break, because HexValue refuses data that
            // ends in a comma. Empty data leaves nothing after the colon, which HexValue reads as
            // no bytes.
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

    // Decides the header, what Encodable lets through and how Bytes encodes. It must not change
    // after construction, or text checked for one encoding would be written in another.
    RegFormat format_;
    std::string text_; // UTF-8 until Bytes() encodes it
};

// ---- Reading ----

std::string Located(int line, const std::string& message) {
    return "line " + std::to_string(line) + ": " + message;
}

// Only space and tab count as blank. This is what may stand around keys, names, equals signs and
// hex bytes.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TrimmedRight(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

// Returns the length of the text when only blanks are left, so callers compare with the size
// before they look at the character.
std::size_t SkipBlanks(const std::string& text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

// The sizes are compared first, because std::equal reads as many characters of b as a has.
bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
               return lower(x) == lower(y);
           });
}

// Eight hex digits are exactly 32 bits, so the limit keeps the sum from overflowing. "1f" gives 1,
// then 1 * 16 + 15 = 31. No sign, prefix or blank is accepted.
std::optional<std::uint32_t> ParseHexNumber(const std::string& digits) {
    if (digits.empty() || digits.size() > 8)
        return std::nullopt;
    std::uint32_t number = 0;
    for (const char c : digits) {
        int digit = -1;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit < 0)
            return std::nullopt;
        number = number * 16 + static_cast<std::uint32_t>(digit);
    }
    return number;
}

// The lines of text, without their ends. A line ends at LF or CRLF; a file with no LF at all ends its lines at CR
// alone, as some editors save. A CR inside a line of an LF file is left as it is.
// A file of more lines than kMaxRegFileLines is refused before they are split, as each costs memory.
template <typename String> std::vector<String> SplitLines(const String& text) {
    using Char = typename String::value_type;
    const bool crOnly = text.find(Char('\n')) == String::npos;
    const Char end = crOnly ? Char('\r') : Char('\n');
    const auto ends = static_cast<std::size_t>(std::count(text.begin(), text.end(), end));
    // A text with n line ends has n + 1 lines, the last one possibly empty. Refusing from the
    // limit on therefore lets through at most kMaxRegFileLines lines.
    if (ends >= kMaxRegFileLines)
        throw RegFileError(Located(static_cast<int>(kMaxRegFileLines + 1),
                                   "the file has more than " + std::to_string(kMaxRegFileLines) +
                                       " lines, the most a .reg file may have"));
    std::vector<String> lines;
    lines.reserve(ends + 1);
    std::size_t start = 0;
    // What follows the last line end becomes a line too, even when empty: "a" and a line break
    // give "a" and "". The result thus holds at least one line, which Decode needs when it takes
    // the first as header.
    while (true) {
        const std::size_t stop = text.find(end, start);
        String line = text.substr(start, stop == String::npos ? String::npos : stop - start);
        if (!crOnly && !line.empty() && line.back() == Char('\r'))
            line.pop_back();
        lines.push_back(std::move(line));
        if (stop == String::npos)
            break;
        start = stop + 1;
    }
    return lines;
}

// What Decode hands to Parser: at least one line, the first being a known header, and no NUL in
// any of them.
struct DecodedFile {
    std::vector<std::string> lines; // UTF-8, without line ends
    // Follows the header, not the encoding of the file: a UTF-16 file headed REGEDIT4 is Ansi
    // here. Its lines are UTF-8 either way; the format matters for the bytes of text values
    // written in hex.
    RegFormat format = RegFormat::Unicode;
};

const std::string kBadHeader =
    std::string("not a .reg file: the first line must be \"") + kUnicodeHeader + "\" or \"" + kAnsiHeader + "\"";

// Splitting before checking lets the message name the line. It cannot cut a character in two,
// since the bytes of CR and LF never occur inside a longer UTF-8 sequence. The hint is appended to
// the message when a line fails.
std::vector<std::string> Utf8Lines(const std::string& text, const std::string& hint = "") {
    auto lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!regtext::Utf8ToUtf16(lines[i]))
            throw RegFileError(Located(static_cast<int>(i + 1), "the text is not valid UTF-8" + hint));
    }
    return lines;
}

// The first bytes choose the encoding: a byte-order mark when there is one, else the header line.
// Afterwards the same header and NUL checks apply to files of each encoding.
DecodedFile Decode(const std::vector<std::uint8_t>& bytes) {
    DecodedFile file;
    const auto startsWith = [&bytes](std::initializer_list<std::uint8_t> mark) {
        // A file shorter than the mark, an empty one included, does not match it. Without the size
        // test the comparison would read past the end.
        return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
    };
    if (startsWith({0xFF, 0xFE})) {
        std::u16string units = regtext::FromLittleEndianBytes(bytes.data() + 2, bytes.size() - 2);
        // Line ends are the same units in both forms: the whole text is converted at once, and only a text that
        // fails is looked at line by line, to name the line.
        if (auto text = regtext::Utf16ToUtf8(units)) {
            // Frees the UTF-16 copy before the lines are built, so that a big file is not held in
            // three forms at once.
            units = std::u16string();
            file.lines = SplitLines(*text);
        } else {
            for (const auto& line : SplitLines(units)) {
                const auto text = regtext::Utf16ToUtf8(line);
                const int number = static_cast<int>(file.lines.size() + 1);
                if (!text)
                    throw RegFileError(Located(number, "the text is not valid UTF-16 (a surrogate without its pair)"));
                file.lines.push_back(*text);
            }
        }
        // Checked after splitting, so that the error can name the last line, where the stray byte
        // is.
        if (bytes.size() % 2 != 0)
            throw RegFileError(Located(static_cast<int>(file.lines.size()),
                                       "the file ends in the middle of a UTF-16 character; it looks cut short"));
    } else if (startsWith({0xEF, 0xBB, 0xBF})) {
        file.lines = Utf8Lines(std::string(bytes.begin() + 3, bytes.end()));
    } else if (startsWith({0xFE, 0xFF})) {
        throw RegFileError(Located(1, kBadHeader + " (this file is UTF-16 big-endian; Registry Editor writes "
                                                   "little-endian)"));
    } else {
        // No byte-order mark: REGEDIT4 is Windows-1252; a Unicode header saved as plain text is taken as UTF-8.
        const std::string text(bytes.begin(), bytes.end());
        // Cuts at CR or LF, whichever comes first, as the kind of line end is not known yet. Both
        // headers are plain ASCII and can be compared before the encoding is settled.
        const std::string first = TrimmedRight(text.substr(0, text.find_first_of("\r\n")));
        if (first == kAnsiHeader)
            file.lines = SplitLines(regtext::Cp1252ToUtf8(text));
        else if (first == kUnicodeHeader)
            file.lines =
                Utf8Lines(text, " (a file without a byte-order mark is read as UTF-8 unless its first line is " +
                                    std::string(kAnsiHeader) + ")");
        else
            throw RegFileError(Located(1, kBadHeader));
    }

    // For files with a byte-order mark this is the first look at the header. Blanks after it are
    // tolerated.
    const std::string header = TrimmedRight(file.lines.front());
    if (header == kUnicodeHeader)
        file.format = RegFormat::Unicode;
    else if (header == kAnsiHeader)
        file.format = RegFormat::Ansi;
    else
        throw RegFileError(Located(1, kBadHeader));
    for (std::size_t i = 0; i < file.lines.size(); ++i) {
        if (file.lines[i].find('\0') != std::string::npos)
            throw RegFileError(Located(static_cast<int>(i + 1), "the line holds a NUL character"));
    }
    return file;
}

// Turns the lines into changes, remembering the current line and the section that value lines
// belong to. It serves for one file and one call of Parse, which moves the collected changes out.
class Parser {
public:
    explicit Parser(DecodedFile file) : file_(std::move(file)) {}

    std::vector<RegChange> Parse() {
        changes_.reserve(file_.lines.size()); // at most one a line: the vector never grows, nor holds twice its size
        // Starts at the second line, since Decode has checked the header. HexValue moves index_
        // along over continued lines, so the loop resumes after the last of them.
        for (index_ = 1; index_ < file_.lines.size(); ++index_) {
            const std::string& line = file_.lines[index_];
            const std::size_t pos = SkipBlanks(line, 0);
            if (pos == line.size() || line[pos] == ';')
                continue;
            if (line[pos] == '[')
                KeyLine(line, pos);
            else if (line[pos] == '"' || line[pos] == '@')
                ValueLine(line, pos);
            else
                Fail("expected a [key], a \"name\"=value line or a ; comment, not \"" + Excerpt(line.substr(pos)) +
                     "\"");
        }
        return std::move(changes_);
    }

private:
    int LineNumber() const { return static_cast<int>(index_ + 1); }
    // Declared as not returning, so that functions such as QuotedString may end with it instead of
    // a return. It names the line index_ stands on, which within continued hex data is not the
    // line the value began on.
    [[noreturn]] void Fail(const std::string& message) const { throw RegFileError(Located(LineNumber(), message)); }

    void KeyLine(const std::string& line, std::size_t pos) {
        // The last bracket counts, because a key name may contain one: a line ending in \a]b]
        // names the key a]b.
        const std::size_t close = line.rfind(']');
        if (close == std::string::npos || close < pos)
            Fail("the key line has no closing ']'");
        if (SkipBlanks(line, close + 1) != line.size())
            Fail("unexpected text after the key's closing ']'");
        std::string inner = line.substr(pos + 1, close - pos - 1);
        // Only a minus right after the opening bracket means deletion. It is removed before the
        // path is split, or the first name would not match the root's.
        const bool deletion = !inner.empty() && inner[0] == '-';
        if (deletion)
            inner.erase(0, 1);
        RegChange change;
        change.kind = deletion ? RegChange::Kind::DeleteKey : RegChange::Kind::CreateKey;
        change.path = KeyPath(inner);
        change.line = LineNumber();
        // Remembered for a deleted key as well, along with the flag, so that ValueLine can tell a
        // value under a deleted key from one before any key.
        section_ = change.path;
        sectionDeleted_ = deletion;
        changes_.push_back(std::move(change));
    }

    // Splits a full path and returns the names below the root key:
    // HKEY_CURRENT_USER\Software\PLW\Games gives just Games, and the root key itself gives an
    // empty list. The root's names match in any ASCII case; the others are kept as written.
    std::vector<std::string> KeyPath(const std::string& text) const {
        std::vector<std::string> names;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('\\', start);
            names.push_back(text.substr(start, end == std::string::npos ? std::string::npos : end - start));
            if (end == std::string::npos)
                break;
            start = end + 1;
        }
        const std::size_t rootDepth = std::size(kRootNames);
        // With fewer than three names this starts out false and the loop does not run, so no
        // missing name is read.
        bool inside = names.size() >= rootDepth;
        for (std::size_t i = 0; inside && i < rootDepth; ++i)
            inside = EqualsIgnoringAsciiCase(names[i], kRootNames[i]);
        if (!inside)
            Fail("the key \"" + Excerpt(text) + "\" is outside " + kRegRootKey +
                 "; only keys at or under it can be imported");
        names.erase(names.begin(), names.begin() + rootDepth);
        if (names.size() + kRootDepthInHive > kMaxKeyDepth)
            Fail("the key " + Quoted(ShortKeyText(names)) + " lies " + DepthText(names.size()));
        for (const auto& name : names) {
            // Two backslashes in a row, or one at the end of the path, leave an empty name here.
            if (name.empty())
                Fail("the key \"" + Excerpt(text) + "\" has an empty name between two '\\'");
            if (name == "." || name == "..")
                Fail("the key \"" + Excerpt(text) + "\" names \"" + name + "\", which could reach outside " +
                     kRegRootKey);
            if (Utf16Units(name) > kMaxKeyNameLength)
                Fail("the key " + Quoted(ShortKeyText(names)) + " has a name of " + std::to_string(Utf16Units(name)) +
                     " UTF-16 units; a key name holds at most " + std::to_string(kMaxKeyNameLength) +
                     ", and a character beyond U+FFFF, an emoji say, takes two");
        }
        return names;
    }

    // The name limits count UTF-16 units, not bytes or characters: "é" is one unit, an emoji two.
    static std::size_t Utf16Units(const std::string& utf8) { return regtext::Utf8ToUtf16(utf8).value_or(u"").size(); }

    // A string in quotes from pos (at the opening quote); pos ends past the closing quote. \\ is a backslash, \" a
    // quote, and \n and \r a line break, as regedit writes one in a string or a name; any other escape is refused,
    // so that a path typed with single backslashes ("c:\temp") is not taken for something else. lineBreak is set
    // when \n or \r was met.
    std::string QuotedString(const std::string& line, std::size_t& pos, bool& lineBreak) const {
        std::string text;
        for (++pos; pos < line.size(); ++pos) {
            const char c = line[pos];
            if (c == '"') {
                ++pos;
                return text;
            }
            if (c == '\\') {
                // A backslash at the very end has nothing to escape. Leaving the loop leads to the
                // message about the missing closing quote.
                if (pos + 1 == line.size())
                    break;
                const char next = line[++pos];
                if (next == 'n' || next == 'r') {
                    text.push_back(next == 'n' ? '\n' : '\r');
                    lineBreak = true;
                    continue;
                }
                if (next != '\\' && next != '"')
                    Fail(std::string("\"\\") + next +
                         "\" is not an escape a .reg file may hold; write \\\\ for a "
                         "backslash, \\\" for a quote and \\n for a line break");
                text.push_back(next);
            } else {
                text.push_back(c);
            }
        }
        Fail("unterminated string: the closing '\"' is missing");
    }

    // Blanks and a comment starting with ; may follow a complete value; other text is an error
    // rather than being silently dropped.
    void ExpectEnd(const std::string& line, std::size_t pos, const std::string& after) const {
        pos = SkipBlanks(line, pos);
        if (pos != line.size() && line[pos] != ';')
            Fail("unexpected text after " + after + ": \"" + Excerpt(line.substr(pos)) + "\"");
    }

    // Reads a name, an equals sign and one of the data forms into a change for the current
    // section. Blanks are allowed on both sides of the equals sign.
    void ValueLine(const std::string& line, std::size_t pos) {
        if (!section_)
            Fail("a value comes before any [key] line");
        if (sectionDeleted_)
            Fail("a value under a key that the file deletes ([-...])");
        RegChange change;
        change.path = *section_;
        change.line = LineNumber();
        // The name stays empty, which stands for the default value here as it does in WriteValue.
        if (line[pos] == '@') {
            ++pos;
        } else {
            bool nameBreak = false;
            change.valueName = QuotedString(line, pos, nameBreak);
            if (change.valueName.empty())
                Fail("a value name in quotes cannot be empty; the default value is written @");
            if (Utf16Units(change.valueName) > kMaxValueNameLength)
                Fail("the value " + Quoted(Excerpt(change.valueName)) + " of the key " +
                     Quoted(ShortKeyText(change.path)) + " has a name of " +
                     std::to_string(Utf16Units(change.valueName)) + " UTF-16 units; a value name holds at most " +
                     std::to_string(kMaxValueNameLength) + ", and a character beyond U+FFFF, an emoji say, takes two");
        }
        pos = SkipBlanks(line, pos);
        if (pos == line.size() || line[pos] != '=')
            Fail("expected '=' after the value name");
        pos = SkipBlanks(line, pos + 1);
        // A view, not a copy: a big file has a million of these lines.
        const std::string_view data(line.data() + pos, line.size() - pos);
        // Compares without regard to case, so DWORD: and Hex: are accepted as well.
        const auto startsWith = [&data](const std::string& word) {
            return data.size() >= word.size() &&
                   EqualsIgnoringAsciiCase(std::string(data.substr(0, word.size())), word);
        };

        if (!data.empty() && data[0] == '-') {
            change.kind = RegChange::Kind::DeleteValue;
            ExpectEnd(line, pos + 1, "'-'");
        } else if (!data.empty() && data[0] == '"') {
            change.kind = RegChange::Kind::SetValue;
            change.value = Value::string(QuotedString(line, pos, change.escapedLineBreak));
            ExpectEnd(line, pos, "the closing '\"'");
        } else if (startsWith("dword:")) {
            change.kind = RegChange::Kind::SetValue;
            const std::size_t start = pos + 6;
            std::size_t end = start;
            // The number ends at a blank or a comment: in "dword:1f ; note" only 1f is parsed, and
            // ExpectEnd then accepts the rest.
            while (end < line.size() && !IsBlank(line[end]) && line[end] != ';')
                ++end;
            const auto number = ParseHexNumber(line.substr(start, end - start));
            if (!number)
                Fail("bad dword: value \"" + Excerpt(line.substr(start, end - start)) +
                     "\"; expected 1 to 8 hexadecimal digits");
            ExpectEnd(line, end, "the dword: value");
            change.value = Value::dword(*number);
        } else if (startsWith("hex")) {
            change.kind = RegChange::Kind::SetValue;
            // No ExpectEnd follows, because HexValue takes the rest of the line itself; a comment
            // after hex data is refused there as a bad byte.
            change.value = HexValue(line, pos + 3);
        } else {
            Fail("unknown value data \"" + Excerpt(std::string(data)) +
                 "\"; expected a string in quotes, dword:, hex:, hex(N): or - to delete the value");
        }
        changes_.push_back(std::move(change));
    }

    // hex: or hex(N): from pos (just past "hex"), with its bytes over as many continued lines as it takes.
    Value HexValue(const std::string& line, std::size_t pos) {
        // Kept because index_ moves on with continued lines, while an error in the decoded text is
        // reported at the line the value starts on.
        const int firstLine = LineNumber();
        Value value{ValueType::Binary, {}};
        if (pos < line.size() && line[pos] == '(') {
            const std::size_t close = line.find(')', pos);
            const auto type =
                close == std::string::npos ? std::nullopt : ParseHexNumber(line.substr(pos + 1, close - pos - 1));
            if (!type)
                Fail("bad hex(N): type; N must be 1 to 8 hexadecimal digits");
            // Any 32-bit number is taken, also one without a name in ValueType, and travels on as
            // that number.
            value.type = static_cast<ValueType>(*type);
            pos = close + 1;
        }
        if (pos >= line.size() || line[pos] != ':')
            Fail("expected ':' after hex");
        ++pos;

        // The bytes, with the line each one starts on, for the message when one is wrong.
        std::string list;
        std::vector<int> lineOf;
        std::string text = line.substr(pos);
        while (true) {
            text = TrimmedRight(text);
            // Looked for after trimming, so blanks behind the backslash do not end the value.
            const bool continued = !text.empty() && text.back() == '\\';
            if (continued)
                text.pop_back();
            list += text;
            lineOf.insert(lineOf.end(), text.size(), LineNumber());
            if (!continued)
                break;
            if (index_ + 1 == file_.lines.size())
                Fail("the value goes on with '\\' but the file ends");
            ++index_;
            const std::string& next = file_.lines[index_];
            text = next.substr(SkipBlanks(next, 0));
        }

        // Nothing but blanks means a value with no bytes, which is how WriteHex writes empty data.
        // Otherwise each piece between commas must be a byte.
        if (!list.empty() && list.find_first_not_of(" \t") != std::string::npos) {
            std::size_t start = 0;
            while (true) {
                const std::size_t comma = list.find(',', start);
                const std::size_t end = comma == std::string::npos ? list.size() : comma;
                std::size_t first = SkipBlanks(list, start);
                std::size_t last = end;
                while (last > first && IsBlank(list[last - 1]))
                    --last;
                const std::string token = list.substr(first, last - first);
                // After a trailing comma start lies past the last character, so the line of the
                // last character is used.
                const int at = start < lineOf.size() ? lineOf[start] : lineOf.back();
                if (token.empty())
                    throw RegFileError(Located(at, comma == std::string::npos
                                                       ? "the hex data ends in ','; a line that goes on "
                                                         "must end in '\\'"
                                                       : "expected a hex byte between two ','"));
                // Two digits at most keep the number within one byte, so the cast below loses
                // nothing.
                const auto byte = token.size() <= 2 ? ParseHexNumber(token) : std::nullopt;
                if (!byte)
                    throw RegFileError(Located(at, "bad hex byte \"" + Excerpt(token) + "\""));
                value.data.push_back(static_cast<std::uint8_t>(*byte));
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        }
        if (IsTextType(value.type))
            value.data = DecodedText(value, firstLine);
        return value;
    }

    // Text data in the file's encoding, as the store's UTF-8.
    std::vector<std::uint8_t> DecodedText(const Value& value, int line) const {
        const std::string kind = "hex(" + HexDigits(static_cast<std::uint32_t>(value.type), 1) + ")";
        std::string text;
        if (file_.format == RegFormat::Ansi) {
            text = regtext::Cp1252ToUtf8(std::string(value.data.begin(), value.data.end()));
        } else {
            // UTF-16 takes two bytes a unit. An odd count is reported separately, before the
            // conversion, as it needs a different message.
            if (value.data.size() % 2 != 0)
                throw RegFileError(Located(line, kind + " data has an odd number of bytes, so it is not UTF-16 text"));
            const auto decoded =
                regtext::Utf16ToUtf8(regtext::FromLittleEndianBytes(value.data.data(), value.data.size()));
            if (!decoded)
                throw RegFileError(Located(line, kind + " data is not valid UTF-16 text"));
            text = *decoded;
        }
        return std::vector<std::uint8_t>(text.begin(), text.end());
    }

    DecodedFile file_;
    // Counts from zero and is advanced by both Parse and HexValue; LineNumber adds one for
    // messages.
    std::size_t index_ = 0;
    // Empty until the first key line. An optional is needed because an empty path is itself a
    // valid section, the root key.
    std::optional<std::vector<std::string>> section_;
    bool sectionDeleted_ = false;
    std::vector<RegChange> changes_;
};

// Joins the first count names only, so that DeleteKey can ask for the parent by leaving out the
// last. A count of 0 gives an empty string; count must not exceed the number of names.
std::string JoinedPath(const std::vector<std::string>& names, std::size_t count) {
    std::string path;
    for (std::size_t i = 0; i < count; ++i)
        path += (i ? "\\" : "") + names[i];
    return path;
}

// Only NotFound becomes a null pointer. Other store errors are passed on, so that a key that
// cannot be opened is not taken for one that does not exist.
std::unique_ptr<Key> OpenIfPresent(Key& root, const std::string& path) {
    try {
        return root.openKey(path);
    } catch (const KeyStoreError& error) {
        if (error.status() == KeyStatus::NotFound)
            return nullptr;
        throw;
    }
}

} // namespace

std::vector<std::uint8_t> WriteRegFile(Key& root, RegFormat format) {
    Writer writer(format);
    writer.WriteTree(root);
    return writer.Bytes();
}

// The whole file is decoded and parsed before this returns, so the caller gets either the full
// list or an exception.
std::vector<RegChange> ReadRegFile(const std::vector<std::uint8_t>& bytes) {
    return Parser(Decode(bytes)).Parse();
}

// Carries the changes out in file order, which matters: a file may delete a key and then create it
// afresh. A store error ends the loop and goes to the caller.
void ApplyRegChanges(Key& root, const std::vector<RegChange>& changes) {
    // The key of the last section, kept open for the values that follow it.
    std::unique_ptr<Key> section;
    // Names the key that section holds open, and means something only while section is set.
    std::vector<std::string> sectionPath;
    std::vector<ValueToWrite> run;
    for (std::size_t i = 0; i < changes.size(); ++i) {
        const auto& change = changes[i];
        // Joined only where a key is opened: most changes are values of the section open already.
        const auto path = [&change] { return JoinedPath(change.path, change.path.size()); };
        switch (change.kind) {
        case RegChange::Kind::CreateKey:
            section = root.createKey(path());
            sectionPath = change.path;
            break;
        case RegChange::Kind::DeleteKey:
            // The open key may be the one to be deleted or lie below it, so it is let go first. A
            // later value opens its key again.
            section.reset();
            // An empty path is the root key. It is emptied of subkeys and values but stays in
            // place, as the caller still holds it.
            if (change.path.empty()) {
                for (const auto& name : root.subkeyNames())
                    DeleteKeyTree(root, name);
                for (const auto& name : root.valueNames())
                    root.deleteValue(name);
            } else if (const auto parent = OpenIfPresent(root, JoinedPath(change.path, change.path.size() - 1))) {
                // A key that is not there, or whose parent is not there, counts as deleted already
                // and is no error.
                if (OpenIfPresent(*parent, change.path.back()))
                    DeleteKeyTree(*parent, change.path.back());
            }
            break;
        case RegChange::Kind::SetValue:
        case RegChange::Kind::DeleteValue:
            // Usually the section's CreateKey has just opened this key. The key is opened here
            // when a list brings a value without one, or after a deletion.
            if (!section || sectionPath != change.path) {
                section = root.createKey(path());
                sectionPath = change.path;
            }
            if (change.kind == RegChange::Kind::SetValue) {
                // The values that follow in the same key go to the store in one call, which may take fewer steps.
                run.clear();
                for (; i < changes.size() && changes[i].kind == RegChange::Kind::SetValue &&
                       changes[i].path == sectionPath;
                     ++i)
                    run.push_back({changes[i].valueName, changes[i].value});
                // The inner loop stops one past the run and the outer loop adds one more, so
                // without this step a change would be skipped. For a run at 4 to 6, i ends at 7,
                // goes back to 6, and the loop moves on to 7.
                --i;
                section->writeValues(run);
            } else if (section->readValue(change.valueName))
                section->deleteValue(change.valueName);
            break;
        }
    }
}

} // namespace runbolt
