// SPDX-License-Identifier: GPL-3.0-or-later
// Reading a .reg file as Registry Editor reads one: its encoding, its lines and the changes they ask for, as the
// store's UTF-8.
#include "regfile/RegFile.h"

#include "regfile/RegFileText.h"
#include "regfile/TextCodec.h"

#include "store/KeyStore.h"

#include <algorithm>
#include <optional>
#include <string_view>

namespace runbolt {

using namespace regfile;

namespace {

// Turns the bytes of a .reg file into a stream of RegChange records. RawInput pulls pieces from
// the source and hashes them, LineScanner cuts them into lines, LineSource settles the encoding
// and gives each line as UTF-8, and Parser turns lines into changes and passes them to the
// caller's callback. The layers hold references to one another and share one read position, so
// they must be built in that order and outlive the parse. The first line is consumed while
// LineSource is built, before Parser sees anything. A fault ends the reading with a RegFileError,
// after earlier changes have already been handed over.
constexpr const char* kRootNames[] = {"HKEY_CURRENT_USER", "Software", "PLW"};

// Only space and tab count as blank, so a stray CR left inside a line is text and is not skipped.
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

// Used on the first line before it is compared with the two headers, and on hex lines, where a '\'
// followed by blanks must still count as the last character.
std::string TrimmedRight(const std::string& text) {
    std::size_t end = text.size();
    while (end > 0 && IsBlank(text[end - 1]))
        --end;
    return text.substr(0, end);
}

// Returns text.size() when nothing but blanks is left, so callers compare the result with the size
// before they index.
std::size_t SkipBlanks(const std::string& text, std::size_t pos) {
    while (pos < text.size() && IsBlank(text[pos]))
        ++pos;
    return pos;
}

// The sizes are compared first because std::equal reads as many characters from b as a has.
// Letters are folded with AsciiLower, one byte at a time.
bool EqualsIgnoringAsciiCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

// Eight digits at most, so the number fits 32 bits and the multiplication cannot overflow. "1F"
// gives 1 * 16 + 15 = 31; an empty string, a blank or a "0x" prefix gives nothing.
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

// The file's bytes as they come from its source, with a fingerprint of every byte read, so that a second pass can
// tell that it read the same file.
class RawInput {
public:
    // The source is kept by reference, so it must outlive this object. The buffer starts at full
    // size but holds no bytes until the first Peek or Take.
    explicit RawInput(const RegSource& source) : source_(source), buffer_(kChunk) {}

    // At least count bytes at the read position, unless the file ends first; how many there are.
    std::size_t Peek(std::size_t count) {
        // A source may give fewer bytes than asked for, so one Fill may not be enough. Nothing is
        // consumed here: the same bytes are still there for Skip or Take.
        while (end_ - at_ < count && !ended_)
            Fill();
        return std::min(count, end_ - at_);
    }
    const std::uint8_t* Here() const { return buffer_.data() + at_; }
    // Does no check of its own: count must not exceed what the last Peek reported.
    void Skip(std::size_t count) { at_ += count; }
    // Everything from the read position to the end of what is held, after filling when nothing is: empty at the end.
    std::pair<const std::uint8_t*, std::size_t> Take() {
        // The pointer returned leads into buffer_, which the next Fill overwrites, so a caller
        // must use up or copy the piece before it asks for another.
        if (at_ == end_ && !ended_)
            Fill();
        const std::pair<const std::uint8_t*, std::size_t> piece{buffer_.data() + at_, end_ - at_};
        at_ = end_;
        return piece;
    }
    std::uint64_t Fingerprint() const { return fingerprint_; }

private:
    static constexpr std::size_t kChunk = 1 << 20;

    void Fill() {
        // Moves the bytes not yet taken to the front, so that the room already used is free again.
        // After a Take nothing is left to move, and the buffer is filled from its start.
        if (at_ > 0) {
            std::copy(buffer_.begin() + static_cast<std::ptrdiff_t>(at_),
                      buffer_.begin() + static_cast<std::ptrdiff_t>(end_), buffer_.begin());
            end_ -= at_;
            at_ = 0;
        }
        // There must be room left for the read: a source asked for 0 bytes would return 0, and
        // that would be taken for the end of the file.
        if (end_ == buffer_.size())
            buffer_.resize(buffer_.size() * 2);
        const std::size_t n = source_(buffer_.data() + end_, buffer_.size() - end_);
        // Once set, ended_ keeps Peek and Take from calling the source again.
        if (n == 0) {
            ended_ = true;
            return;
        }
        // FNV-1a, a byte at a time: a second pass over a file changed meanwhile differs here.
        for (std::size_t i = end_; i < end_ + n; ++i)
            fingerprint_ = (fingerprint_ ^ buffer_[i]) * 0x100000001b3ull;
        end_ += n;
    }

    const RegSource& source_;
    std::vector<std::uint8_t> buffer_;
    // The bytes in buffer_ from at_ up to end_ are read but not yet taken; at_ never passes end_
    // as long as Skip stays within what Peek reported.
    std::size_t at_ = 0, end_ = 0;
    bool ended_ = false;
    // The starting value of 64-bit FNV-1a. Bytes are hashed once, as they enter the buffer, so the
    // result depends on the bytes and their order, not on how the source cut them into pieces, and
    // a skipped byte-order mark counts too.
    std::uint64_t fingerprint_ = 0xcbf29ce484222325ull;
};

// The code units of a file in one encoding, and the lines they make.
// A line ends at LF or CRLF; a file whose first line ends in CR alone, as some editors save, ends every line so,
// and an LF in it is a fault. A CR inside a line of an LF file is left as it is. No line is held past
// kMaxRegLineLength units.
template <typename Unit> class LineScanner {
public:
    using Text = std::basic_string<Unit>;

    // Takes nothing from input yet. LineSource makes two scanners over one input and relies on
    // this: only the one that fits the encoding may ever read.
    explicit LineScanner(RawInput& input) : input_(input) {}

    // The next line, without its end; false when the file has ended. number is the line's, from 1. A final line end
    // closes the last line rather than opening another.
    bool Next(Text& line, std::size_t number) {
        line.clear();
        while (true) {
            // The file has ended. What line holds is a last line without a line end; if it is
            // empty, the previous line end was the last thing in the file and there is no further
            // line.
            if (at_ == units_.size() && !Refill()) {
                if (line.size() > kMaxRegLineLength)
                    TooLong(number);
                return !line.empty();
            }
            const std::size_t from = at_;
            std::size_t stop = from;
            const Unit* data = units_.data();
            const std::size_t size = units_.size();
            // Once LF is the line end, a CR is ordinary text while scanning; the one directly
            // before the LF is removed below. Until then, and in a CR file, either character stops
            // the scan.
            if (mode_ == Mode::Lf) {
                while (stop < size && data[stop] != Unit('\n'))
                    ++stop;
            } else {
                while (stop < size && data[stop] != Unit('\n') && data[stop] != Unit('\r'))
                    ++stop;
            }
            // A line may be spread over several pieces, so the part found is added to what earlier
            // turns of the loop gathered.
            line.append(data + from, stop - from);
            at_ = stop;
            // One unit more than the most while the line is read: its CR, in a CRLF file; the line is measured
            // again once it is whole.
            if (line.size() > kMaxRegLineLength + 1)
                TooLong(number);
            // The piece ran out before a line end: go round again for the next piece.
            if (stop == size)
                continue;
            const Unit end = data[stop];
            ++at_;
            // Looks at line and not at units_, since the CR may have come with an earlier piece.
            // Only one is removed: "a\r\r\n" gives "a\r".
            if (mode_ == Mode::Lf && !line.empty() && line.back() == Unit('\r'))
                line.pop_back();
            if (line.size() > kMaxRegLineLength)
                TooLong(number);
            if (mode_ == Mode::Lf)
                return true;
            if (mode_ == Mode::Cr) {
                if (end == Unit('\n'))
                    throw RegFileError("line " + std::to_string(number) +
                                       ": the line ends in LF, but the file's first line ended in CR alone; a .reg "
                                       "file ends its lines one way");
                return true;
            }
            // The first line's end decides.
            if (end == Unit('\n')) {
                mode_ = Mode::Lf;
                return true;
            }
            // The first line ended in CR as the last unit held. The next unit must be seen to tell
            // CRLF from CR alone; otherwise a CRLF split between two pieces would set Cr, and its
            // LF would then be refused.
            if (at_ == units_.size())
                Refill();
            if (at_ < units_.size() && units_[at_] == Unit('\n')) {
                ++at_;
                mode_ = Mode::Lf;
            } else {
                mode_ = Mode::Cr;
            }
            return true;
        }
    }

    // Whether the file ended in the middle of a UTF-16 character; known once the last line has been given.
    bool CutShort() const { return ended_ && odd_; }

private:
    // Undecided lasts until the first line end is found; the mode is then fixed for the rest of
    // the file.
    enum class Mode { Undecided, Lf, Cr };

    [[noreturn]] static void TooLong(std::size_t number) {
        throw RegFileError("line " + std::to_string(number) + ": the line is longer than " +
                           std::to_string(kMaxRegLineLength) + " characters, the most a line of a .reg file may hold");
    }

    // Drops the units already scanned and appends the next piece, so at_ starts at 0 again. The
    // piece is copied or converted at once, as its bytes do not survive the next read of input_.
    bool Refill() {
        units_.erase(0, at_);
        at_ = 0;
        const auto [bytes, size] = input_.Take();
        if (size == 0) {
            ended_ = true;
            return false;
        }
        if constexpr (sizeof(Unit) == 1) {
            units_.append(reinterpret_cast<const Unit*>(bytes), size);
        } else {
            std::size_t i = 0;
            // A piece may end between the two bytes of a unit. With pieces 41 00 42 and 00, the
            // first gives U+0041 and holds back 42; the second completes it to U+0042.
            if (odd_) {
                units_.push_back(static_cast<Unit>(oddByte_ | (bytes[0] << 8)));
                odd_ = false;
                i = 1;
            }
            const std::size_t start = units_.size();
            // Sized for whole pairs only: 5 bytes with the first used above leave 4, so 2 units; 4
            // bytes leave 3, so 1 unit and a byte held back.
            units_.resize(start + (size - i) / 2);
            Unit* out = units_.data() + start;
            for (; i + 1 < size; i += 2)
                *out++ = static_cast<Unit>(bytes[i] | (bytes[i + 1] << 8));
            if (i < size) {
                odd_ = true;
                oddByte_ = bytes[i];
            }
        }
        return true;
    }

    RawInput& input_;
    // Units read but not yet scanned start at at_; those before it are dropped at the next Refill.
    Text units_;
    std::size_t at_ = 0;
    Mode mode_ = Mode::Undecided;
    bool ended_ = false;
    bool odd_ = false;
    std::uint8_t oddByte_ = 0;
};

const std::string kBadHeader =
    std::string("not a .reg file: the first line must be \"") + kUnicodeHeader + "\" or \"" + kAnsiHeader + "\"";

std::string Located(std::size_t line, const std::string& message) {
    return "line " + std::to_string(line) + ": " + message;
}

// UTF-16 as UTF-8, or false at an unpaired surrogate.
bool AppendUtf8(const std::u16string& units, std::string& out) {
    // Despite the name, out is replaced and not added to; its memory is kept for the next line.
    out.clear();
    out.reserve(units.size());
    for (std::size_t i = 0; i < units.size(); ++i) {
        std::uint32_t point = units[i];
        if (point < 0x80) {
            out.push_back(static_cast<char>(point));
            continue;
        }
        if (point >= 0xD800 && point <= 0xDFFF) {
            // Refuses a low surrogate that comes first, a high one at the end of the line, and a
            // high one not followed by a low one.
            if (point > 0xDBFF || i + 1 == units.size() || units[i + 1] < 0xDC00 || units[i + 1] > 0xDFFF)
                return false;
            // Joins the pair and steps over its second half: D83D DE00 gives 0x10000 + (0x3D <<
            // 10) + 0x200 = 0x1F600, written below as F0 9F 98 80.
            point = 0x10000 + ((point - 0xD800) << 10) + (units[++i] - 0xDC00);
        }
        if (point < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (point >> 6)));
        } else if (point < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (point >> 12)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (point >> 18)));
            out.push_back(static_cast<char>(0x80 | ((point >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((point >> 6) & 0x3F)));
        }
        out.push_back(static_cast<char>(0x80 | (point & 0x3F)));
    }
    return true;
}

// The lines of a .reg file as the store's UTF-8, one at a time: its encoding is told by the byte-order mark and
// the first line.
class LineSource {
public:
    explicit LineSource(RawInput& input) : input_(input), bytes_(input), units_(input) {
        // Peek leaves the bytes in place, so a file without a mark loses nothing. A mark that is
        // found has to be skipped, or it would become part of the first line and the header would
        // not match.
        const std::size_t held = input_.Peek(3);
        const std::uint8_t* head = input_.Here();
        if (held >= 2 && head[0] == 0xFF && head[1] == 0xFE) {
            input_.Skip(2);
            encoding_ = Encoding::Utf16;
        } else if (held >= 3 && head[0] == 0xEF && head[1] == 0xBB && head[2] == 0xBF) {
            input_.Skip(3);
            encoding_ = Encoding::Utf8;
        } else if (held >= 2 && head[0] == 0xFE && head[1] == 0xFF) {
            throw RegFileError(
                Located(1, kBadHeader + " (this file is UTF-16 big-endian; Registry Editor writes little-endian)"));
        } else {
            encoding_ = Encoding::Undecided;
        }
        std::string header;
        if (!Next(header))
            throw RegFileError(Located(1, kBadHeader));
        // Blanks after the header are tolerated, those before it are not. The header sets format_,
        // which is separate from encoding_: the encoding tells how lines are read, the format how
        // the bytes of hex text data are decoded.
        header = TrimmedRight(header);
        if (header == kUnicodeHeader)
            format_ = RegFormat::Unicode;
        else if (header == kAnsiHeader)
            format_ = RegFormat::Ansi;
        else
            throw RegFileError(Located(1, kBadHeader));
    }

    // The next line, without its end; false after the last.
    bool Next(std::string& line) {
        const std::size_t number = number_ + 1;
        if (encoding_ == Encoding::Utf16) {
            if (!units_.Next(wide_, number)) {
                // There is no further line, but a single byte was left over after the last line
                // end; the error names the last line that was given.
                if (units_.CutShort())
                    throw RegFileError(
                        Located(number_, "the file ends in the middle of a UTF-16 character; it looks cut short"));
                return false;
            }
            if (units_.CutShort())
                throw RegFileError(
                    Located(number, "the file ends in the middle of a UTF-16 character; it looks cut short"));
            if (!AppendUtf8(wide_, line))
                throw RegFileError(Located(number, "the text is not valid UTF-16 (a surrogate without its pair)"));
        } else {
            if (!bytes_.Next(narrow_, number))
                return false;
            if (encoding_ == Encoding::Undecided) {
                // No byte-order mark: REGEDIT4 is Windows-1252; a Unicode header saved as plain text is taken as
                // UTF-8.
                encoding_ = TrimmedRight(narrow_) == kAnsiHeader ? Encoding::Cp1252 : Encoding::Utf8;
                plainUnicode_ = encoding_ == Encoding::Utf8;
            }
            if (encoding_ == Encoding::Cp1252) {
                line = regtext::Cp1252ToUtf8(narrow_);
            } else {
                if (!IsUtf8(narrow_))
                    throw RegFileError(
                        Located(number, "the text is not valid UTF-8" +
                                            std::string(plainUnicode_ ? " (a file without a byte-order mark is read as "
                                                                        "UTF-8 unless its first line is " +
                                                                            std::string(kAnsiHeader) + ")"
                                                                      : "")));
                // Hands the text over without copying it. narrow_ gets the caller's old line,
                // which the scanner clears before it reads the next one.
                line.swap(narrow_);
            }
        }
        number_ = number;
        // Checked after decoding, so it covers all encodings alike. Text written as hex data is
        // not affected, since its bytes are only digits here.
        if (line.find('\0') != std::string::npos)
            throw RegFileError(Located(number, "the line holds a NUL character"));
        return true;
    }

    std::size_t Number() const { return number_; }
    RegFormat Format() const { return format_; }

private:
    enum class Encoding { Undecided, Utf16, Utf8, Cp1252 };

    RawInput& input_;
    LineScanner<char> bytes_;
    LineScanner<char16_t> units_;
    Encoding encoding_ = Encoding::Undecided;
    // Affects only the wording of the error for invalid UTF-8, which then explains why the file
    // was read as UTF-8.
    bool plainUnicode_ = false;
    RegFormat format_ = RegFormat::Unicode;
    std::size_t number_ = 0;
    std::string narrow_;
    std::u16string wide_;
};

class Parser {
public:
    // Both are kept by reference. lines must already have consumed the header, as its constructor
    // does.
    Parser(LineSource& lines, const std::function<void(RegChange&& change)>& take) : lines_(lines), take_(take) {}

    void Parse() {
        while (lines_.Next(line_)) {
            // An alias of line_, not a copy. HexValue reads its continued lines into line_ as
            // well, so after it has run this refers to the last line it read.
            const std::string& line = line_;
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
    }

private:
    // The line read last. Within a value continued over several lines, this is the current one and
    // not the one where the value began.
    std::size_t LineNumber() const { return lines_.Number(); }
    [[noreturn]] void Fail(const std::string& message) const { throw RegFileError(Located(LineNumber(), message)); }

    void KeyLine(const std::string& line, std::size_t pos) {
        // The last ']' closes the key, so a name may contain one: "[...\a]b]" names the key "a]b".
        const std::size_t close = line.rfind(']');
        if (close == std::string::npos || close < pos)
            Fail("the key line has no closing ']'");
        // Only blanks may follow the ']'. Unlike after a value, a ';' comment is refused here.
        if (SkipBlanks(line, close + 1) != line.size())
            Fail("unexpected text after the key's closing ']'");
        std::string inner = line.substr(pos + 1, close - pos - 1);
        // The '-' must come directly after the '['. After a blank it would be part of the first
        // name, which then does not match the root key.
        const bool deletion = !inner.empty() && inner[0] == '-';
        if (deletion)
            inner.erase(0, 1);
        RegChange change;
        change.kind = deletion ? RegChange::Kind::DeleteKey : RegChange::Kind::CreateKey;
        change.path = KeyPath(inner);
        change.line = LineNumber();
        // The path is copied before change is moved away. Value lines carry no key of their own
        // and take it from section_ until the next key line.
        section_ = change.path;
        sectionDeleted_ = deletion;
        take_(std::move(change));
    }

    // Splits at '\', checks the first three names against the root key and returns the rest:
    // "HKEY_CURRENT_USER\Software\PLW\Games\Old" gives "Games" and "Old", and the root key itself
    // gives an empty list. The names returned keep their case as written.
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
        // The count is tested first so that the loop cannot index past the end of a short path
        // such as "HKEY_CURRENT_USER".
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
            // A '\' at the end of the path leaves an empty last name, so it is refused here too.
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

    // Names are held as UTF-8 but limited in UTF-16 units: "é" is two bytes and one unit, an emoji
    // four bytes and two units. Text that did not convert would count as 0, but LineSource lets
    // only valid UTF-8 through.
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
                // A lone backslash as the last character has nothing to escape; leaving the loop
                // reports the string as unterminated.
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

    // A value may be followed by blanks and a ';' comment; anything else is an error. after names
    // the part that came before, for the message.
    void ExpectEnd(const std::string& line, std::size_t pos, const std::string& after) const {
        pos = SkipBlanks(line, pos);
        if (pos != line.size() && line[pos] != ';')
            Fail("unexpected text after " + after + ": \"" + Excerpt(line.substr(pos)) + "\"");
    }

    void ValueLine(const std::string& line, std::size_t pos) {
        if (!section_)
            Fail("a value comes before any [key] line");
        // After a deletion section_ is still set, so this flag is what stops values from being
        // added to the key just deleted.
        if (sectionDeleted_)
            Fail("a value under a key that the file deletes ([-...])");
        RegChange change;
        change.path = *section_;
        // Taken now because HexValue may read further lines; the change has to name the line where
        // the value begins.
        change.line = LineNumber();
        // For @ the name stays empty, which is how RegChange marks the default value. A name
        // written as "" is therefore refused below, so that it cannot be mistaken for it.
        if (line[pos] == '@') {
            ++pos;
        } else {
            // Required by QuotedString but not used: escapedLineBreak tells of line breaks in the
            // data, not in the name.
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
        // The kind of data is recognised in any case, so "DWORD:" works like "dword:".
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
            // The limit on a line does not cover this: a line may hold 10000000 units, a value
            // only 4194304 bytes.
            if (change.value.data.size() > kMaxRegValueBytes)
                Fail("the value holds more than " + std::to_string(kMaxRegValueBytes) +
                     " bytes, the most a value may hold");
            ExpectEnd(line, pos, "the closing '\"'");
        } else if (startsWith("dword:")) {
            change.kind = RegChange::Kind::SetValue;
            const std::size_t start = pos + 6;
            std::size_t end = start;
            // The number ends at a blank or a ';': "dword:0000000a;x" gives 10. A blank directly
            // after the colon leaves no digits and is refused.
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
            // HexValue may overwrite the text that line and data refer to, so neither may be read
            // after this call.
            change.value = HexValue(line, pos + 3);
        } else {
            Fail("unknown value data \"" + Excerpt(std::string(data)) +
                 "\"; expected a string in quotes, dword:, hex:, hex(N): or - to delete the value");
        }
        // Reached only once the whole value has been checked; a fault above hands over nothing for
        // this line.
        take_(std::move(change));
    }

    // hex: or hex(N): from pos (just past "hex"), with its bytes over as many continued lines as it takes, read one
    // line at a time: a byte's digits may go on over the line's end, as the lines are joined.
    Value HexValue(const std::string& first, std::size_t pos) {
        const std::size_t firstLine = LineNumber();
        Value value{ValueType::Binary, {}};
        if (pos < first.size() && first[pos] == '(') {
            const std::size_t close = first.find(')', pos);
            // N is hexadecimal, so hex(10) means type 16. A missing ')' is reported in the same
            // way as a bad number.
            const auto type =
                close == std::string::npos ? std::nullopt : ParseHexNumber(first.substr(pos + 1, close - pos - 1));
            if (!type)
                Fail("bad hex(N): type; N must be 1 to 8 hexadecimal digits");
            value.type = static_cast<ValueType>(*type);
            pos = close + 1;
        }
        if (pos >= first.size() || first[pos] != ':')
            Fail("expected ':' after hex");
        ++pos;

        std::string token;         // the byte being read, perhaps begun on an earlier line
        std::size_t tokenLine = 0; // where it began
        bool any = false;          // any text but blanks at all
        // A copy, because first refers to line_, which the loop overwrites with the continued
        // lines.
        std::string text = first.substr(pos);
        while (true) {
            text = TrimmedRight(text);
            const bool continued = !text.empty() && text.back() == '\\';
            if (continued)
                text.pop_back();
            // Only a comma ends a byte, so "0\" followed by "1,02" gives 01 and 02. A ';' is no
            // comment here: it becomes part of the token and is refused as a bad byte.
            for (const char c : text) {
                if (c != ',') {
                    if (token.empty())
                        tokenLine = LineNumber();
                    token.push_back(c);
                    any = any || !IsBlank(c);
                    continue;
                }
                // tokenLine is 0 when nothing stood before the comma; the current line is then
                // named instead.
                HexByte(token, tokenLine ? tokenLine : LineNumber(), true, value);
                token.clear();
                tokenLine = 0;
            }
            if (!continued)
                break;
            if (!lines_.Next(line_))
                Fail("the value goes on with '\\' but the file ends");
            // Drops the indent of a continued line, so that it does not come between two digits of
            // one byte.
            text = line_.substr(SkipBlanks(line_, 0));
        }
        // The last byte has no comma after it. "hex:" with nothing behind it is a valid empty
        // value and skips this, while "hex:01," arrives with an empty token and is refused.
        if (any || !value.data.empty())
            HexByte(token, tokenLine ? tokenLine : LineNumber(), false, value);
        // Only now are all bytes present: a character may be spread over several bytes and even
        // lines. Errors name the first line, as no single later line is at fault.
        if (IsTextType(value.type))
            value.data = DecodedText(value, firstLine);
        return value;
    }

    // One byte of hex data, its digits between blanks; beforeComma when a ',' follows it.
    void HexByte(const std::string& token, std::size_t at, bool beforeComma, Value& value) const {
        // Blanks around a byte are allowed, those inside are not: "0 1" is three characters long
        // and fails the length test below. A single digit is enough, "1" being 01.
        std::size_t first = SkipBlanks(token, 0);
        std::size_t last = token.size();
        while (last > first && IsBlank(token[last - 1]))
            --last;
        const std::string digits = token.substr(first, last - first);
        if (digits.empty())
            throw RegFileError(Located(at, beforeComma
                                               ? "expected a hex byte between two ','"
                                               : "the hex data ends in ','; a line that goes on must end in '\\'"));
        const auto byte = digits.size() <= 2 ? ParseHexNumber(digits) : std::nullopt;
        if (!byte)
            throw RegFileError(Located(at, "bad hex byte \"" + Excerpt(digits) + "\""));
        // Tested before adding, so a value of exactly kMaxRegValueBytes passes and the next byte
        // is refused.
        if (value.data.size() == kMaxRegValueBytes)
            throw RegFileError(Located(at, "the value holds more than " + std::to_string(kMaxRegValueBytes) +
                                               " bytes, the most a value may hold"));
        value.data.push_back(static_cast<std::uint8_t>(*byte));
    }

    // Text data in the file's encoding, as the store's UTF-8.
    std::vector<std::uint8_t> DecodedText(const Value& value, std::size_t line) const {
        const std::string kind = "hex(" + HexDigits(static_cast<std::uint32_t>(value.type), 1) + ")";
        std::string text;
        // The header decides here, not the encoding of the lines. In a Unicode file the bytes
        // 41,00,e9,00 are "Aé"; in an Ansi file 41,e9 are the same text. Both are stored as 41 c3
        // a9.
        if (lines_.Format() == RegFormat::Ansi) {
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

    LineSource& lines_;
    const std::function<void(RegChange&& change)>& take_;
    std::string line_;
    // No value until the first key line; an empty path, by contrast, stands for the root key
    // itself, under which values are allowed.
    std::optional<std::vector<std::string>> section_;
    bool sectionDeleted_ = false;
};

} // namespace

// Parse returns only when the source has reported its end, so the fingerprint covers the whole
// file, header and comments included. If a fault is thrown there is no fingerprint, and take has
// already received the changes before it.
std::uint64_t ReadRegFile(const RegSource& source, const std::function<void(RegChange&& change)>& take) {
    RawInput input(source);
    LineSource lines(input);
    Parser(lines, take).Parse();
    return input.Fingerprint();
}

// Either every change is returned or none: a fault leaves through the exception, and the changes
// gathered so far are dropped.
std::vector<RegChange> ReadRegFile(const std::vector<std::uint8_t>& bytes) {
    std::vector<RegChange> changes;
    ReadRegFile(MemorySource(bytes), [&changes](RegChange&& change) { changes.push_back(std::move(change)); });
    return changes;
}

RegSource MemorySource(const std::vector<std::uint8_t>& bytes) {
    // The position belongs to the returned function, so each call of MemorySource starts again at
    // the first byte. Once at has reached the size, n is 0, which signals the end.
    return [&bytes, at = std::size_t(0)](std::uint8_t* buffer, std::size_t size) mutable {
        const std::size_t n = std::min(size, bytes.size() - at);
        std::copy(bytes.begin() + static_cast<std::ptrdiff_t>(at), bytes.begin() + static_cast<std::ptrdiff_t>(at + n),
                  buffer);
        at += n;
        return n;
    };
}

} // namespace runbolt
