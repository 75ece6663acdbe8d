// Reading the .reg file an import names: a regular file of bounded size, so that neither a FIFO nor a device can
// hold the command up or fill memory.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

namespace runbolt {

// The largest file import reads. A Unicode export of 100,000 groups of 10 entries is under 100 MiB, and reading a
// file takes several times its size in memory.
constexpr std::uint64_t kMaxImportFileBytes = 256ull * 1024 * 1024;

// The whole of file. Throws std::runtime_error with the message the user reads when it cannot be read, is not a
// regular file (a folder, a FIFO, a device, a socket), or holds more than kMaxImportFileBytes.
std::vector<std::uint8_t> ReadImportFile(const std::string& file);

// The pieces each platform's ReadImportFile is built from.
// The failure for a file over kMaxImportFileBytes.
std::runtime_error ImportFileTooLarge(const std::string& file);
// The whole file, whose size was seen as sizeSeen, through readSome (the bytes it read into the buffer of the given
// size, 0 at the end; it throws on a failure), refused past kMaxImportFileBytes however much it grew meanwhile.
std::vector<std::uint8_t> ReadToEnd(const std::string& file, std::uint64_t sizeSeen,
                                    const std::function<std::size_t(std::uint8_t*, std::size_t)>& readSome);

} // namespace runbolt
