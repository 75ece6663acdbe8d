// One read of a folder: its subfolders for the folder list and its program files for the file list.
#include "forms/widgets/FolderListing.h"

#include "forms/widgets/ProgramFileRule.h"
#include "text/GroupOrder.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace runbolt {

namespace {

// A mask part: "*.exe" and the like by their ending, which is most of the time; anything else by wildcard.
class Pattern {
public:
    explicit Pattern(const QString& pattern) {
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

class Mask {
public:
    explicit Mask(const QString& mask) {
        for (const QString& part : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            if (!part.trimmed().isEmpty())
                patterns_.emplace_back(part.trimmed());
        }
    }
    bool OffersFiles() const { return !patterns_.empty(); }
    bool Matches(const QString& name) const {
        return std::any_of(patterns_.begin(), patterns_.end(), [&](const Pattern& p) { return p.Matches(name); });
    }
    // Matches of a file name as the folder gives it: an ASCII name is matched from its bytes where the patterns
    // allow, which spares decoding the many names no pattern takes.
    bool MatchesRaw(const char* raw) const {
        const std::string_view name(raw);
        const bool ascii = std::all_of(name.begin(), name.end(), [](char c) { return (c & 0x80) == 0; });
        bool undecided = !ascii;
        for (const Pattern& pattern : patterns_) {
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
    std::vector<Pattern> patterns_;
};

// In the user's collation, case ignored, as the Groups list is ordered ("ä.exe" with the a's, not after "Z");
// names it cannot tell apart keep a fixed order by their code units. One key per name, made once.
void SortNames(QStringList& names) {
    const GroupCollator collator;
    std::vector<std::pair<std::string, QString>> keyed;
    keyed.reserve(static_cast<std::size_t>(names.size()));
    for (QString& name : names)
        keyed.emplace_back(collator.Key(std::u16string_view(reinterpret_cast<const char16_t*>(name.utf16()),
                                                            static_cast<std::size_t>(name.size()))),
                           std::move(name));
    std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : a.second < b.second;
    });
    for (qsizetype i = 0; i < names.size(); ++i)
        names[i] = std::move(keyed[static_cast<std::size_t>(i)].second);
}

#ifdef Q_OS_UNIX
// Which of names, files of the folder open as fd, the file list offers though the mask does not match them. Each
// needs a look at its file, which for a folder not in the cache means reading the disk: a long list is shared among
// threads (about four times as fast with the cache dropped, twice as fast warm). They end before this returns.
std::vector<char> ListedByPermission(int fd, const std::vector<std::string>& names) {
    std::vector<char> listed(names.size(), 0);
    const auto check = [&](std::size_t from, std::size_t to) {
        for (std::size_t i = from; i < to; ++i) {
            const char* name = names[i].c_str();
            listed[i] = IsListedFile(false, [&] { return faccessat(fd, name, X_OK, AT_EACCESS) == 0; });
        }
    };
    constexpr std::size_t kPerThread = 2048;
    constexpr std::size_t kMostThreads = 8; // more gained nothing, cached or not
    const std::size_t threads = std::min<std::size_t>(
        {names.size() / kPerThread, std::max(1u, std::thread::hardware_concurrency()), kMostThreads});
    if (threads < 2) {
        check(0, names.size());
        return listed;
    }
    std::vector<std::thread> helpers;
    const std::size_t share = (names.size() + threads - 1) / threads;
    std::size_t from = share;
    try {
        for (; from < names.size(); from += share)
            helpers.emplace_back(check, from, std::min(names.size(), from + share));
    } catch (const std::system_error&) { // no thread to be had: the rest is done here
        check(from, names.size());
    }
    check(0, std::min(names.size(), share));
    for (std::thread& helper : helpers)
        helper.join();
    return listed;
}

// Reads the folder itself rather than through QDir, which looks up every entry and takes several times as long on a
// folder of 100,000 files: the entry's type comes with its name, so only links and files the mask does not match
// need a look at the file.
void ReadEntries(FolderListing& listing, const Mask& mask) {
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(listing.folder).constData()), closedir);
    if (!dir) // unreadable, vanished, or no folder at all
        return;
    const int fd = dirfd(dir.get());
    const bool byPermission = HostProgramMark() == ProgramMark::ExecutePermission;
    std::vector<std::string> unmatched; // regular files the mask does not match
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.') // hidden, and "." and ".."
            continue;
        unsigned char type = entry->d_type;
        if (type == DT_LNK || type == DT_UNKNOWN) {
            struct stat info;
            if (fstatat(fd, entry->d_name, &info, 0) != 0) // a broken link
                continue;
            type = S_ISDIR(info.st_mode) ? DT_DIR : S_ISREG(info.st_mode) ? DT_REG : DT_UNKNOWN;
        }
        if (type == DT_DIR) {
            listing.subfolders << QFile::decodeName(entry->d_name);
        } else if (type == DT_REG && mask.OffersFiles()) {
            if (mask.MatchesRaw(entry->d_name))
                listing.files << QFile::decodeName(entry->d_name);
            else if (byPermission)
                unmatched.emplace_back(entry->d_name);
        }
    }
    const std::vector<char> listed = ListedByPermission(fd, unmatched);
    for (std::size_t i = 0; i < unmatched.size(); ++i) {
        if (listed[i])
            listing.files << QFile::decodeName(unmatched[i].c_str());
    }
}
#else
void ReadEntries(FolderListing& listing, const Mask& mask) {
    // QDir::Dirs leaves out broken links; hidden entries are left out unless asked for.
    const QFileInfoList entries =
        QDir(listing.folder).entryInfoList(QDir::Dirs | QDir::Files | QDir::NoDotAndDotDot, QDir::Unsorted);
    for (const QFileInfo& entry : entries) {
        if (entry.isDir())
            listing.subfolders << entry.fileName();
        else if (mask.OffersFiles() &&
                 IsListedFile(mask.Matches(entry.fileName()), [&] { return entry.isExecutable(); }))
            listing.files << entry.fileName();
    }
}
#endif

} // namespace

FolderListing ReadFolder(const QString& folder, const QString& mask) {
    FolderListing listing{folder, mask, {}, {}};
    if (folder.isEmpty())
        return listing;
    ReadEntries(listing, Mask(mask));
    SortNames(listing.subfolders);
    SortNames(listing.files);
    return listing;
}

} // namespace runbolt
