// SPDX-License-Identifier: GPL-3.0-or-later
// What an export may write over, decided the same way on every platform.
#include "cli/ExportFile.h"

namespace runbolt {

namespace {

// A database, a write-ahead log (either byte order) or a rollback journal of SQLite: any may be a group store's.
bool IsSqliteFile(const std::string& head) {
    static const std::string kMagics[] = {
        std::string("SQLite format 3\0", 16),
        std::string("\x37\x7f\x06\x82", 4),
        std::string("\x37\x7f\x06\x83", 4),
        std::string("\xd9\xd5\x05\xf9\x20\xa1\x63\xd7", 8),
    };
    for (const auto& magic : kMagics)
        if (head.compare(0, magic.size(), magic) == 0)
            return true;
    return false;
}

} // namespace

void WriteExportFile(const std::string& file, const std::function<void(const ExportWrite& write)>& produce) {
    exportfile::TargetFolder folder(file);
    const auto target = folder.Inspect();
    switch (target.kind) {
    case exportfile::TargetKind::Folder:
        throw ExportFileError("cannot write " + file + ": it names a folder, not a file");
    case exportfile::TargetKind::Other:
        throw ExportFileError("cannot export to " + file +
                              ": it is not a regular file (a device, a pipe or a socket), and would be replaced");
    case exportfile::TargetKind::Regular:
        if (IsSqliteFile(target.head))
            throw ExportFileError("cannot export to " + file +
                                  ": it is an SQLite database, perhaps a group store; choose another file");
        break;
    case exportfile::TargetKind::Absent:
        break;
    }
    folder.ReplaceWhole(produce);
}

void WriteExportFile(const std::string& file, const std::vector<std::uint8_t>& bytes) {
    WriteExportFile(file, [&bytes](const ExportWrite& write) { write(bytes.data(), bytes.size()); });
}

} // namespace runbolt
