// What both platforms' import reads share: the size limit and reading to the end without passing it.
#include "cli/ImportFile.h"

#include <algorithm>
#include <stdexcept>

namespace runbolt {

std::runtime_error ImportFileTooLarge(const std::string& file) {
    return std::runtime_error("cannot import " + file + ": it is larger than " +
                              std::to_string(kMaxImportFileBytes / (1024 * 1024)) +
                              " MiB, the most runbolt-groups imports");
}

std::vector<std::uint8_t> ReadToEnd(const std::string& file, std::uint64_t sizeSeen,
                                    const std::function<std::size_t(std::uint8_t*, std::size_t)>& readSome) {
    if (sizeSeen > kMaxImportFileBytes)
        throw ImportFileTooLarge(file);
    // Read to the end rather than to the size seen, and stop past the limit, should the file grow meanwhile.
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(sizeSeen) + 1);
    std::size_t used = 0;
    while (true) {
        if (used == bytes.size()) {
            if (bytes.size() > kMaxImportFileBytes)
                throw ImportFileTooLarge(file);
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxImportFileBytes + 1));
        }
        const std::size_t n = readSome(bytes.data() + used, bytes.size() - used);
        if (n == 0)
            break;
        used += n;
    }
    bytes.resize(used);
    return bytes;
}

} // namespace runbolt
