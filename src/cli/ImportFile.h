// SPDX-License-Identifier: GPL-3.0-or-later
// The .reg file an import names: a regular file, read from its first byte for each pass of the import through one
// handle, so that neither a FIFO nor a device can hold the command up, and the file cannot be swapped meanwhile.
#pragma once

#include "regfile/RegFile.h"

#include <memory>
#include <string>

namespace runbolt {

class ImportFile {
public:
    // Opens file. Throws std::runtime_error with the message the user reads when it cannot be opened or is not a
    // regular file (a folder, a FIFO, a device, a socket). Its size is bounded by nothing: it is read a piece at a
    // time.
    explicit ImportFile(const std::string& file);
    ~ImportFile();
    ImportFile(const ImportFile&) = delete;
    ImportFile& operator=(const ImportFile&) = delete;

    // The file from its first byte; reading it throws std::runtime_error when the system cannot read it. The
    // ImportFile must outlive it.
    RegSource FromStart();

private:
    struct Held;
    std::string file_;
    std::unique_ptr<Held> held_;
};

} // namespace runbolt
