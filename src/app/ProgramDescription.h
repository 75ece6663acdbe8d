// SPDX-License-Identifier: GPL-3.0-or-later
// What runbolt --help says differently on each platform: where the groups are, and whether --store is offered.
#pragma once

#include <QString>

namespace runbolt {

// The lines under the usage line: what Runbolt keeps, where, and its command-line companion.
QString ProgramDescription();
// Whether --help lists --store: only where a store is a file that another can replace.
bool OffersStoreOption();

} // namespace runbolt
