// The store's file and the folders above it are made readable and writable by their owner only.
#pragma once

#include <string>

namespace runbolt::sqlite {

// Creates each missing folder above file (mode 0700) and the file itself when it is absent (mode 0600, whatever the
// umask); an existing file is left exactly as it is. Throws KeyStoreError(IoError) naming file and the cause.
void CreateOwnerOnly(const std::string& file);

} // namespace runbolt::sqlite
