// SPDX-License-Identifier: GPL-3.0-or-later
// Windows ends no program for a file's size: a write it cannot take just fails.
#include "store/FileSizeLimit.h"

namespace runbolt {

void FailWritesPastTheFileSizeLimit() {}

} // namespace runbolt
