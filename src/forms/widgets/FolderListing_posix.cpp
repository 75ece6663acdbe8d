// SPDX-License-Identifier: GPL-3.0-or-later
// A folder's entries on POSIX systems, read with readdir: the entry's type comes with its name.
#include "forms/widgets/FileMask.h"
#include "forms/widgets/FolderListing.h"
#include "forms/widgets/ProgramFileRule.h"

#include <QFile>
#include <algorithm>
#include <memory>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace runbolt {

namespace {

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

} // namespace

// Reads the folder itself rather than through QDir, which looks up every entry and takes several times as long on a
// folder of 100,000 files: the entry's type comes with its name, so only links and files the mask does not match
// need a look at the file.
void ReadHostEntries(FolderListing& listing, const FileMask& mask) {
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

} // namespace runbolt
