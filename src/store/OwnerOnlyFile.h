// The store's file and the folders above it are made readable and writable by their owner only; whether the file
// can be written at all.
#pragma once

#include <string>

namespace runbolt::sqlite {

// Creates each missing folder above file (mode 0700) and the file itself when it is absent (mode 0600, whatever the
// umask); an existing file is left exactly as it is. Throws KeyStoreError(IoError) naming file and the cause.
void CreateOwnerOnly(const std::string& file);

// Why the existing store at file cannot be written where it lies (a read-only file or mount, an immutable file, a
// folder where its log cannot be made), as a person reads it; "" when it can.
std::string WhyNotWritable(const std::string& file);

} // namespace runbolt::sqlite
