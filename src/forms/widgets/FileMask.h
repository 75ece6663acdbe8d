// SPDX-License-Identifier: GPL-3.0-or-later
// The file list's mask: patterns separated by ";", matched without regard to case, "*.exe" and the like by their
// ending from a name's bytes where they can be.
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace runbolt {

// A mask part: "*.exe" and the like by their ending, which is most of the time; anything else by wildcard.
class MaskPattern {
public:
    explicit MaskPattern(const QString& pattern) {
        const QString rest = pattern.mid(1);
        if (pattern.startsWith(QLatin1Char('*')) && !rest.contains(QLatin1Char('*')) &&
            !rest.contains(QLatin1Char('?')) && !rest.contains(QLatin1Char('['))) {
            ending_ = rest;
            const bool ascii = std::all_of(rest.begin(), rest.end(), [](QChar c) { return c.unicode() < 0x80; });
            if (ascii)
                asciiEnding_ = rest.toStdString();
        } else
            wildcard_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                           QRegularExpression::CaseInsensitiveOption);
    }
    bool Matches(const QString& name) const {
        return wildcard_.pattern().isEmpty() ? name.endsWith(ending_, Qt::CaseInsensitive)
                                             : wildcard_.match(name).hasMatch();
    }
    // The same for a name all in ASCII, from its bytes: nothing when only the decoded name can tell.
    std::optional<bool> MatchesAscii(const std::string_view name) const {
        if (!wildcard_.pattern().isEmpty() || !asciiEnding_)
            return std::nullopt;
        const std::string_view ending = *asciiEnding_;
        if (name.size() < ending.size())
            return false;
        const std::string_view tail = name.substr(name.size() - ending.size());
        const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        return std::equal(tail.begin(), tail.end(), ending.begin(),
                          [&](char a, char b) { return lower(a) == lower(b); });
    }

private:
    QString ending_;
    std::optional<std::string> asciiEnding_;
    QRegularExpression wildcard_;
};

class FileMask {
public:
    explicit FileMask(const QString& mask) {
        for (const QString& part : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!part.trimmed().isEmpty())
                patterns_.emplace_back(part.trimmed());
        }
    }
    bool OffersFiles() const { return !patterns_.empty(); }
    bool Matches(const QString& name) const {
        return std::any_of(patterns_.begin(), patterns_.end(), [&](const MaskPattern& p) { return p.Matches(name); });
    }
    // Matches of a file name as the folder gives it: an ASCII name is matched from its bytes where the patterns
    // allow, which spares decoding the many names no pattern takes.
    bool MatchesRaw(const char* raw) const {
        const std::string_view name(raw);
        const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
        bool undecided = !ascii;
        for (const MaskPattern& pattern : patterns_) {
            if (!ascii)
                break;
            const std::optional<bool> matched = pattern.MatchesAscii(name);
            if (matched == true)
                return true;
            undecided = undecided || !matched;
        }
        return undecided && Matches(QFile::decodeName(raw));
    }

private:
    std::vector<MaskPattern> patterns_;
};

} // namespace runbolt
