// Writing an export's file: whole or not at all, and never over what must not be replaced.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace runbolt {

// Why the file could not be written; the message is what the user reads.
class ExportFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes bytes to file through a temporary file beside it renamed over it, so a failure part-way leaves what was
// there. Refuses a target that exists and is not a regular file (the rename would put a file in place of a device
// or a pipe), and one that is an SQLite database, which may be someone's group store.
void WriteExportFile(const std::string& file, const std::vector<std::uint8_t>& bytes);

namespace exportfile {

// What is at the target path now; the one platform-specific look at it.
enum class TargetKind { Absent, Regular, Folder, Other };
struct Target {
    TargetKind kind = TargetKind::Absent;
    std::string head; // the first bytes of a regular file, enough to tell its format
};
constexpr std::size_t kHeadSize = 16;
Target InspectTarget(const std::string& file);

// The temporary file and the rename, by the platform's own calls.
void ReplaceWhole(const std::string& file, const std::vector<std::uint8_t>& bytes);

} // namespace exportfile
} // namespace runbolt
