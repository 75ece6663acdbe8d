// The list of one folder's files that match a mask.
#include "FileListBox.h"

#include "ListItemDelegate.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <memory>
#include <vector>

#ifdef Q_OS_UNIX
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#endif

namespace runbolt {

FileListBox::FileListBox(QWidget* parent) : QListWidget(parent), mask_(QStringLiteral("*.exe;*.com")) {
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setSortingEnabled(false); // the names arrive sorted; the list's own sort is slow and case-sensitive
    setItemDelegate(new ListItemDelegate(kItemHeight, 0, this));
}

void FileListBox::SetMask(const QString& mask) {
    mask_ = mask;
    Fill();
}

void FileListBox::SetDirectory(const QString& folder) {
    directory_ = folder;
    Fill();
}

QString FileListBox::FileName() const {
    const QList<QListWidgetItem*> selected = selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}

namespace {

// A mask part: "*.exe" and the like by their ending, which is most of the time; anything else by wildcard.
class Pattern {
public:
    explicit Pattern(const QString& pattern) {
        const QString rest = pattern.mid(1);
        if (pattern.startsWith(QLatin1Char('*')) && !rest.contains(QLatin1Char('*')) &&
            !rest.contains(QLatin1Char('?')) && !rest.contains(QLatin1Char('[')))
            ending_ = rest;
        else
            wildcard_ = QRegularExpression(QRegularExpression::wildcardToRegularExpression(pattern),
                                           QRegularExpression::CaseInsensitiveOption);
    }
    bool Matches(const QString& name) const {
        return wildcard_.pattern().isEmpty() ? name.endsWith(ending_, Qt::CaseInsensitive)
                                             : wildcard_.match(name).hasMatch();
    }

private:
    QString ending_;
    QRegularExpression wildcard_;
};

bool MatchesAny(const std::vector<Pattern>& patterns, const QString& name) {
    return std::any_of(patterns.begin(), patterns.end(), [&](const Pattern& p) { return p.Matches(name); });
}

#ifdef Q_OS_UNIX
// The names of the folder's regular files (links followed), hidden ones left out. Reads the folder itself rather
// than through QDir, which looks up every entry and takes several times as long on a folder of 100,000 files.
QStringList ProgramFiles(const QString& folder, const std::vector<Pattern>& patterns) {
    QStringList names;
    const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(QFile::encodeName(folder).constData()), closedir);
    if (!dir) // unreadable, vanished, or no folder at all
        return names;
    const int fd = dirfd(dir.get());
    while (const dirent* entry = readdir(dir.get())) {
        if (entry->d_name[0] == '.')
            continue;
        bool regular = entry->d_type == DT_REG;
        if (entry->d_type == DT_LNK || entry->d_type == DT_UNKNOWN) {
            struct stat info;
            regular = fstatat(fd, entry->d_name, &info, 0) == 0 && S_ISREG(info.st_mode); // a broken link fails
        }
        if (!regular)
            continue;
        const QString name = QFile::decodeName(entry->d_name);
        if (MatchesAny(patterns, name))
            names << name;
    }
    return names;
}
#else
QStringList ProgramFiles(const QString& folder, const std::vector<Pattern>& patterns) {
    QStringList names;
    for (const QString& name : QDir(folder).entryList(QDir::Files, QDir::Unsorted)) {
        if (MatchesAny(patterns, name))
            names << name;
    }
    return names;
}
#endif

} // namespace

QStringList FileListBox::MatchingFiles(const QString& folder, const QString& mask) {
    if (folder.isEmpty())
        return {};
    std::vector<Pattern> patterns;
    for (const QString& part : mask.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
        if (!part.trimmed().isEmpty())
            patterns.emplace_back(part.trimmed());
    }
    if (patterns.empty())
        return {};
    QStringList names = ProgramFiles(folder, patterns);
    // Without regard to case, as the system the groups come from sorts; names that differ only in case in a fixed
    // order.
    std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
        const int order = a.compare(b, Qt::CaseInsensitive);
        return order != 0 ? order < 0 : a < b;
    });
    return names;
}

void FileListBox::Fill() {
    const QStringList names = MatchingFiles(directory_, mask_);
    clear();
    addItems(names);
}

} // namespace runbolt
