// SPDX-License-Identifier: GPL-3.0-or-later
// SIGXFSZ ignored: the write that passes the limit then fails with EFBIG.
#include "store/FileSizeLimit.h"

#include <csignal>

namespace runbolt {

void FailWritesPastTheFileSizeLimit() {
    std::signal(SIGXFSZ, SIG_IGN);
}

} // namespace runbolt
