// SPDX-License-Identifier: GPL-3.0-or-later
// Writing an export's file: whole or not at all, and never over what must not be replaced.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace runbolt {

// Why the file could not be written; the message is what the user reads.
class ExportFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Where an export's bytes go, a piece at a time.
using ExportWrite = std::function<void(const std::uint8_t* bytes, std::size_t size)>;

// Writes to file what produce hands to the write it is given, as it comes, into a temporary file beside file that
// is synced and renamed over it once produce returns, so a failure part-way (produce's own exceptions included)
// leaves what was there. Refuses a target that exists and is not a regular file (the rename would put a file in
// place of a device or a pipe), and one that is an SQLite database, which may be someone's group store, before
// produce is called.
void WriteExportFile(const std::string& file, const std::function<void(const ExportWrite& write)>& produce);
// The same for bytes made already.
void WriteExportFile(const std::string& file, const std::vector<std::uint8_t>& bytes);

namespace exportfile {

// What is at the target now; the one platform-specific look at it.
enum class TargetKind { Absent, Regular, Folder, Other };
struct Target {
    TargetKind kind = TargetKind::Absent;
    std::string head; // the first bytes of a regular file, enough to tell its format
};
constexpr std::size_t kHeadSize = 16;

// The target's folder, opened once: the look at the target, the temporary file and the rename all happen in this
// folder, whatever its path comes to name meanwhile (a link switched to another folder halfway changes nothing).
class TargetFolder {
public:
    explicit TargetFolder(const std::string& file); // throws ExportFileError when the folder cannot be opened
    ~TargetFolder();
    TargetFolder(const TargetFolder&) = delete;
    TargetFolder& operator=(const TargetFolder&) = delete;

    Target Inspect();
    // The temporary file, what produce writes into it, and the rename, by the platform's own calls.
    void ReplaceWhole(const std::function<void(const ExportWrite& write)>& produce);

private:
    struct Held;
    std::string file_;
    std::unique_ptr<Held> held_;
};

} // namespace exportfile
} // namespace runbolt
