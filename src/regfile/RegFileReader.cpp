// Reading a .reg file as Registry Editor reads one: its encoding, its lines and the changes they ask for, as the
// store's UTF-8.
#include "regfile/RegFile.h"

#include "regfile/RegFileText.h"
#include "regfile/TextCodec.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace runbolt {

using namespace regfile;

namespace {

constexpr const char* kRootNames[] = {"HKEY_CURRENT_USER", "Software", "PLW"};

std::string Located(int line, const std::string& message) {
    return "line " + std::to_string(line) + ": " + message;
}

bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

std::string TrimmedRight(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

std::size_t SkipBlanks(const std::string& text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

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
    // A final line end closes the last line rather than opening another.
    const std::size_t lineCount = ends + (text.empty() || text.back() != end ? 1 : 0);
    if (lineCount > kMaxRegFileLines)
        throw RegFileError(Located(static_cast<int>(kMaxRegFileLines + 1),
                                   "the file has more than " + std::to_string(kMaxRegFileLines) +
                                       " lines, the most a .reg file may have"));
    std::vector<String> lines;
    lines.reserve(ends + 1);
    std::size_t start = 0;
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

struct DecodedFile {
    std::vector<std::string> lines; // UTF-8, without line ends
    RegFormat format = RegFormat::Unicode;
};

const std::string kBadHeader =
    std::string("not a .reg file: the first line must be \"") + kUnicodeHeader + "\" or \"" + kAnsiHeader + "\"";

std::vector<std::string> Utf8Lines(const std::string& text, const std::string& hint = "") {
    auto lines = SplitLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (!regtext::Utf8ToUtf16(lines[i]))
            throw RegFileError(Located(static_cast<int>(i + 1), "the text is not valid UTF-8" + hint));
    }
    return lines;
}

DecodedFile Decode(const std::vector<std::uint8_t>& bytes) {
    DecodedFile file;
    const auto startsWith = [&bytes](std::initializer_list<std::uint8_t> mark) {
        return bytes.size() >= mark.size() && std::equal(mark.begin(), mark.end(), bytes.begin());
    };
    if (startsWith({0xFF, 0xFE})) {
        std::u16string units = regtext::FromLittleEndianBytes(bytes.data() + 2, bytes.size() - 2);
        // Line ends are the same units in both forms: the whole text is converted at once, and only a text that
        // fails is looked at line by line, to name the line.
        if (auto text = regtext::Utf16ToUtf8(units)) {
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

class Parser {
public:
    explicit Parser(DecodedFile file) : file_(std::move(file)) {}

    std::vector<RegChange> Parse() {
        changes_.reserve(file_.lines.size()); // at most one a line: the vector never grows, nor holds twice its size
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
    [[noreturn]] void Fail(const std::string& message) const { throw RegFileError(Located(LineNumber(), message)); }

    void KeyLine(const std::string& line, std::size_t pos) {
        const std::size_t close = line.rfind(']');
        if (close == std::string::npos || close < pos)
            Fail("the key line has no closing ']'");
        if (SkipBlanks(line, close + 1) != line.size())
            Fail("unexpected text after the key's closing ']'");
        std::string inner = line.substr(pos + 1, close - pos - 1);
        const bool deletion = !inner.empty() && inner[0] == '-';
        if (deletion)
            inner.erase(0, 1);
        RegChange change;
        change.kind = deletion ? RegChange::Kind::DeleteKey : RegChange::Kind::CreateKey;
        change.path = KeyPath(inner);
        change.line = LineNumber();
        section_ = change.path;
        sectionDeleted_ = deletion;
        changes_.push_back(std::move(change));
    }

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

    void ExpectEnd(const std::string& line, std::size_t pos, const std::string& after) const {
        pos = SkipBlanks(line, pos);
        if (pos != line.size() && line[pos] != ';')
            Fail("unexpected text after " + after + ": \"" + Excerpt(line.substr(pos)) + "\"");
    }

    void ValueLine(const std::string& line, std::size_t pos) {
        if (!section_)
            Fail("a value comes before any [key] line");
        if (sectionDeleted_)
            Fail("a value under a key that the file deletes ([-...])");
        RegChange change;
        change.path = *section_;
        change.line = LineNumber();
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
            change.value = HexValue(line, pos + 3);
        } else {
            Fail("unknown value data \"" + Excerpt(std::string(data)) +
                 "\"; expected a string in quotes, dword:, hex:, hex(N): or - to delete the value");
        }
        changes_.push_back(std::move(change));
    }

    // hex: or hex(N): from pos (just past "hex"), with its bytes over as many continued lines as it takes.
    Value HexValue(const std::string& line, std::size_t pos) {
        const int firstLine = LineNumber();
        Value value{ValueType::Binary, {}};
        if (pos < line.size() && line[pos] == '(') {
            const std::size_t close = line.find(')', pos);
            const auto type =
                close == std::string::npos ? std::nullopt : ParseHexNumber(line.substr(pos + 1, close - pos - 1));
            if (!type)
                Fail("bad hex(N): type; N must be 1 to 8 hexadecimal digits");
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
                const int at = start < lineOf.size() ? lineOf[start] : lineOf.back();
                if (token.empty())
                    throw RegFileError(Located(at, comma == std::string::npos
                                                       ? "the hex data ends in ','; a line that goes on "
                                                         "must end in '\\'"
                                                       : "expected a hex byte between two ','"));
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
    std::size_t index_ = 0;
    std::optional<std::vector<std::string>> section_;
    bool sectionDeleted_ = false;
    std::vector<RegChange> changes_;
};

} // namespace

std::vector<RegChange> ReadRegFile(const std::vector<std::uint8_t>& bytes) {
    return Parser(Decode(bytes)).Parse();
}

} // namespace runbolt
